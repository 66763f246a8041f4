#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

// Element-by-element paths read each element before writing it, so B may be A.
void ProdottoCostMat(double k, const Matrice& A, Matrice& B) {
  const Forma fa = FormaDi(A), fb = FormaDi(B);
  const char* r = "ProdottoCostMat";
  if (!fa.LimitiOk() || !fb.LimitiOk()) Errore(1, r, "limiti inferiori di A o B maggiori di 1");
  if (!StessaForma(fa, fb))
    Errore(2, r, "numero di righe e colonne di A e B non compatibili tra loro");
  const int n = fa.Righe(), m = fa.Colonne();
  if (fa.NDim == 2 && fb.NDim == 2) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) B(i, j) = k * A(i, j);
  } else {
    // A vector operand: one column.
    for (int i = 1; i <= n; ++i) E(B, fb.NDim == 1, i, 1) = k * E(A, fa.NDim == 1, i, 1);
  }
}

}  // namespace qx
