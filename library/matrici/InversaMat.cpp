#include <cmath>
#include <vector>

#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

// In-place Gauss-Jordan inversion with full pivoting. Columns are exchanged to bring each
// pivot onto the diagonal; the marks M record the exchanges, undone on the rows at the end.
void InversaMat(Matrice& A) {
  const Forma fa = FormaDi(A);
  const char* r = "InversaMat";
  if (!fa.LimitiOk()) Errore(1, r, "limiti inferiori di A maggiori di 1");
  const int n = fa.Righe();
  if (fa.Colonne() != n) Errore(2, r, "matrice A non quadrata");
  const bool vet = fa.NDim == 1;

  // Work vectors on the stack for the small matrices of the member routines (no heap
  // allocation per member); on the heap for larger ones.
  constexpr int kPiccola = 16;
  int m_loc[kPiccola + 1];
  double w_loc[kPiccola + 1];
  std::vector<int> m_heap;
  std::vector<double> w_heap;
  int* M = m_loc;
  double* W = w_loc;
  if (n > kPiccola) {
    m_heap.resize(static_cast<std::size_t>(n) + 1);
    w_heap.resize(static_cast<std::size_t>(n) + 1);
    M = m_heap.data();
    W = w_heap.data();
  }
  for (int i = 1; i <= n; ++i) M[i] = -i;

  for (int passo = 1; passo <= n; ++passo) {
    double pivot = 0.0;
    int pr = 0, pc = 0;
    for (int i = 1; i <= n; ++i) {
      if (M[i] >= 0) continue;
      for (int j = 1; j <= n; ++j) {
        if (M[j] >= 0) continue;
        const double a = E(A, vet, i, j);
        if (std::fabs(a) > std::fabs(pivot)) {
          pivot = a;
          pr = i;
          pc = j;
        }
      }
    }
    if (std::fabs(pivot) < 1E-30) Errore(3, r, "matrice singolare");

    M[pc] = -M[pc];
    Scambia(M[pc], M[pr]);
    for (int i = 1; i <= n; ++i) {
      W[i] = E(A, vet, i, pc);
      Scambia(E(A, vet, i, pc), E(A, vet, i, pr));
    }
    for (int j = 1; j <= n; ++j)
      if (j != pr) E(A, vet, pr, j) = E(A, vet, pr, j) / pivot;
    for (int i = 1; i <= n; ++i) {
      if (i == pr) continue;
      for (int j = 1; j <= n; ++j)
        if (j != pr) E(A, vet, i, j) = E(A, vet, i, j) - E(A, vet, pr, j) * W[i];
    }
    W[pr] = -1.0;
    for (int i = 1; i <= n; ++i) E(A, vet, i, pr) = -W[i] / pivot;
  }

  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i) {
      if (M[i] != k) continue;
      Scambia(M[i], M[k]);
      for (int j = 1; j <= n; ++j) Scambia(E(A, vet, i, j), E(A, vet, k, j));
    }
}

}  // namespace qx
