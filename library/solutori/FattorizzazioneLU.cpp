// Gaussian elimination with partial pivoting on a full square matrix, and the solution for
// one right-hand side with its factors. Every exchange goes through Scambia.
#include <cmath>
#include <vector>

#include "library/matrici/FormaMat.h"
#include "library/matrici/UtilitaArray.h"
#include "library/solutori/FattorizzazioneLU.h"
#include "library/solutori/PivotNullo.h"

namespace qx {

using namespace dettaglio;

namespace {

// The row numbers are stored as doubles in IPVT, so each one is converted back to an integer
// before it serves as an index.
inline int Riga(const Vettore& IPVT, int k) {
  return static_cast<int>(V(IPVT, k));
}

}  // namespace

void Triang(Matrice& A, Vettore& IPVT) {
  const Forma fa = FormaDi(A), fp = FormaDi(IPVT);
  const char* r = "Triang";
  if (!fa.LimitiOk() || !fp.LimitiOk()) Errore(1, r, "limiti inferiori di A o IPVT maggiori di 1");
  const int n = fa.Righe();
  if (fa.Colonne() != n) Errore(2, r, "matrice dei coefficienti A non quadrata");
  // The last step has no row below to exchange with, so n - 1 entries are enough.
  if (fp.Righe() < n - 1) Errore(3, r, "array IPVT insufficiente");
  const bool vet = fa.NDim == 1;
  const auto singolare = [](int k) -> ErrorePivotNullo {
    return ErrorePivotNullo("ERRORE 4 in Triang - matrice dei coefficienti A singolare", k);
  };
  // The pivot of step k is judged against the largest term of column k as given.
  std::vector<double> iniziale(static_cast<std::size_t>(n) + 1, 0.0);
  // These maxima must be taken before the loop below overwrites A.
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) iniziale[j] = std::fmax(iniziale[j], std::fabs(E(A, vet, i, j)));

  for (int k = 1; k <= n - 1; ++k) {
    int p = k;
    // The comparison is strict, so equal magnitudes keep the upper row: for 2, -5, 5 the second is
    // chosen.
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(E(A, vet, i, k)) > std::fabs(E(A, vet, p, k))) p = i;
    V(IPVT, k) = p;
    // Only column k is exchanged here; the columns to its right follow one by one below, and the
    // multipliers already stored to its left stay where they are. Risolve therefore has to apply
    // the exchanges step by step.
    Scambia(E(A, vet, p, k), E(A, vet, k, k));
    const double akk = E(A, vet, k, k);
    if (PivotNullo(akk, iniziale[k])) throw singolare(k);
    for (int i = k + 1; i <= n; ++i) E(A, vet, i, k) = E(A, vet, i, k) / akk;
    for (int j = k + 1; j <= n; ++j) {
      // The exchange comes before the test for zero, because a column with nothing to subtract
      // must still have its rows swapped. For rows (1, 2) and (4, 6) the multiplier is 0.25,
      // column 2 becomes (6, 2), and the last pivot is 2 - 0.25 * 6 = 0.5.
      Scambia(E(A, vet, p, j), E(A, vet, k, j));
      const double akj = E(A, vet, k, j);
      if (akj == 0.0) continue;
      for (int i = k + 1; i <= n; ++i) E(A, vet, i, j) = E(A, vet, i, j) - E(A, vet, i, k) * akj;
    }
  }
  // The loop stops at n - 1, so the last pivot is judged here.
  if (n >= 1 && PivotNullo(E(A, vet, n, n), iniziale[n])) throw singolare(n);
}

void Risolve(const Matrice& A, Vettore& B, const Vettore& IPVT) {
  const Forma fa = FormaDi(A), fb = FormaDi(B), fp = FormaDi(IPVT);
  const char* r = "Risolve";
  if (!fa.LimitiOk() || !fb.LimitiOk() || !fp.LimitiOk())
    Errore(1, r, "limiti inferiori di A, B o IPVT maggiori di 1");
  const int n = fa.Righe();
  if (fa.Colonne() != n) Errore(2, r, "matrice dei coefficienti A non quadrata");
  if (fp.Righe() < n - 1 || fb.Righe() < n) Errore(3, r, "array B o IPVT insufficiente");
  const bool vet = fa.NDim == 1;

  for (int k = 1; k <= n - 1; ++k) {
    // Exchange k must directly precede elimination k, since the multipliers of column k are in the
    // row order reached at that step.
    Scambia(V(B, k), V(B, Riga(IPVT, k)));
    const double bk = V(B, k);
    for (int j = k + 1; j <= n; ++j) V(B, j) = V(B, j) - bk * E(A, vet, j, k);
  }
  // Each unknown, once divided by its pivot, is taken out of the rows above. With U rows (2, 1)
  // and (0, 4) and B = (4, 8), B(2) = 2, then B(1) = (4 - 2) / 2 = 1.
  for (int k = n; k >= 1; --k) {
    V(B, k) = V(B, k) / E(A, vet, k, k);
    const double bk = V(B, k);
    for (int j = 1; j < k; ++j) V(B, j) = V(B, j) - bk * E(A, vet, j, k);
  }
}

bool VettoreNullo(Matrice& F, Vettore& x) {
  Vettore ipvt(0, F.Hi1());
  int k = 0;
  try {
    Triang(F, ipvt);
    return false;
  } catch (const ErrorePivotNullo& e) {
    k = e.Equazione();
  }
  // Rows 1..k - 1 of U are complete when step k stops, column k above the diagonal too: the
  // exchange of step k moves only rows k and below.
  const int n = F.Hi1();
  x.Ridimensiona(0, n);
  x(k) = 1;
  for (int i = k - 1; i >= 1; --i) {
    double s = F(i, k);
    for (int j = i + 1; j < k; ++j) s += F(i, j) * x(j);
    x(i) = -s / F(i, i);
  }
  return true;
}

}  // namespace qx
