/*
 * Copies A into B element by element from index 1. Bounds and shapes are checked first, so a
 * failed check leaves B unchanged.
 */
#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

void DuplicaMat(const Matrice& A, Matrice& B) {
  const Forma fa = FormaDi(A), fb = FormaDi(B);
  if (!fa.LimitiOk() || !fb.LimitiOk())
    Errore(1, "DuplicaMat", "limiti inferiori di A o B maggiori di 1");
  if (!StessaForma(fa, fb))
    Errore(2, "DuplicaMat", "numero di righe e colonne di A e B non compatibili tra loro");
  const int n = fa.Righe(), m = fa.Colonne();
  if (fa.NDim == 1 && fb.NDim == 1) {
    for (int i = 1; i <= n; ++i) V(B, i) = V(A, i);
  } else if (fa.NDim == 1) {
    // StessaForma has already required equal column counts, so column 1 of B takes the whole
    // vector.
    for (int i = 1; i <= n; ++i) B(i, 1) = V(A, i);
  } else if (fb.NDim == 1) {
    for (int i = 1; i <= n; ++i) V(B, i) = A(i, 1);
  } else {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) B(i, j) = A(i, j);
  }
}

}  // namespace qx
