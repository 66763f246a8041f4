/*
 * Sets a matrix or vector to zero from index 1 to its upper bounds; the bounds check throws before
 * anything is written.
 */
#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

void AzzeraMat(Matrice& A) {
  const Forma fa = FormaDi(A);
  if (!fa.LimitiOk()) Errore(1, "AzzeraMat", "limiti inferiori di A maggiori di 1");
  if (fa.NDim == 1) {
    for (int i = 1; i <= fa.Righe(); ++i) V(A, i) = 0.0;
  } else {
    for (int i = 1; i <= fa.Righe(); ++i)
      for (int j = 1; j <= fa.Colonne(); ++j) A(i, j) = 0.0;
  }
}

}  // namespace qx
