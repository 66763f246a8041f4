#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

// The product is built in a temporary and copied into C at the end, so C may be A or B.
void ProdottoMat(const Matrice& A, const Matrice& B, Matrice& C) {
  const Forma fa = FormaDi(A), fb = FormaDi(B), fc = FormaDi(C);
  const char* r = "ProdottoMat";
  if (!fa.LimitiOk() || !fb.LimitiOk() || !fc.LimitiOk())
    Errore(1, r, "limiti inferiori di A, B o C maggiori di 1");
  if (fb.Righe() != fa.Colonne() || fc.Righe() != fa.Righe() || fc.Colonne() != fb.Colonne())
    Errore(2, r, "numero di righe e colonne di A, B e C non compatibili tra loro");
  const int n = fa.Righe(), m = fa.Colonne(), p = fb.Colonne();
  if (n <= 0 || p <= 0) return;  // an empty result
  if (fa.NDim == 2 && fb.NDim == 1) {
    Vettore T(0, n);
    for (int i = 1; i <= n; ++i) {
      double s = 0.0;
      for (int j = 1; j <= m; ++j) s += A(i, j) * V(B, j);
      T(i) = s;
    }
    DuplicaMat(T, C);
  } else if (fa.NDim == 2) {
    Matrice T(0, n, 0, p);
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= p; ++k) {
        double s = 0.0;
        for (int j = 1; j <= m; ++j) s += A(i, j) * B(j, k);
        T(i, k) = s;
      }
    DuplicaMat(T, C);
  } else if (fb.NDim == 2) {
    // n x 1 by 1 x p: the outer product.
    Matrice T(0, n, 0, p);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= p; ++j) T(i, j) = V(A, i) * B(1, j);
    DuplicaMat(T, C);
  } else {
    // n x 1 by a vector of one element.
    Vettore T(0, n);
    for (int i = 1; i <= n; ++i) T(i) = V(A, i) * V(B, 1);
    DuplicaMat(T, C);
  }
}

}  // namespace qx
