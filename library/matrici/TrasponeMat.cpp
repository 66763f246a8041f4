#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

// The transpose is built in a temporary and copied into B, so B may be A.
void TrasponeMat(const Matrice& A, Matrice& B) {
  const Forma fa = FormaDi(A), fb = FormaDi(B);
  const char* r = "TrasponeMat";
  if (!fa.LimitiOk() || !fb.LimitiOk()) Errore(1, r, "limiti inferiori di A o B maggiori di 1");
  if (fb.Righe() != fa.Colonne() || fb.Colonne() != fa.Righe())
    Errore(2, r, "numero di righe e colonne di A e B non compatibili tra loro");
  const int n = fa.Righe(), m = fa.Colonne();
  if (n <= 0 || m <= 0) return;  // an empty result
  Matrice T(0, m, 0, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) T(j, i) = E(A, fa.NDim == 1, i, j);
  DuplicaMat(T, B);
}

}  // namespace qx
