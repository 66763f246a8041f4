#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

void SommaMat(const Matrice& A, const Matrice& B, Matrice& C) {
  const Forma fa = FormaDi(A), fb = FormaDi(B), fc = FormaDi(C);
  const char* r = "SommaMat";
  if (!fa.LimitiOk() || !fb.LimitiOk() || !fc.LimitiOk())
    Errore(1, r, "limiti inferiori di A, B o C maggiori di 1");
  if (!StessaForma(fa, fb) || !StessaForma(fa, fc))
    Errore(2, r, "numero di righe e colonne di A, B e C non compatibili tra loro");
  const int n = fa.Righe(), m = fa.Colonne();
  // Straight into C, each element read before it is written (C may be A or B).
  if (fa.NDim == 2 && fb.NDim == 2 && fc.NDim == 2) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) C(i, j) = A(i, j) + B(i, j);
  } else {
    // A vector operand: one column.
    for (int i = 1; i <= n; ++i)
      E(C, fc.NDim == 1, i, 1) = E(A, fa.NDim == 1, i, 1) + E(B, fb.NDim == 1, i, 1);
  }
}

}  // namespace qx
