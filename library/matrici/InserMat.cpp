/*
 * Copies A into the block of B that starts at (Riga, Colonna), leaving the rest of B as it was.
 * The checks all come before the first write, so a refused call changes nothing.
 */
#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

void InserMat(const Matrice& A, Matrice& B, int Riga, int Colonna) {
  const Forma fa = FormaDi(A), fb = FormaDi(B);
  const char* r = "InserMat";
  if (!fa.LimitiOk() || !fb.LimitiOk()) Errore(1, r, "limiti inferiori di A o B maggiori di 1");
  if (fa.NDim == 2 && fb.NDim == 1) Errore(2, r, "array di dimensioni incompatibili");
  // With 5 rows in B and Riga 4, 5 - 4 + 1 = 2 rows are left, so an A of 3 rows is refused.
  if (fb.Righe() - Riga + 1 < fa.Righe()) Errore(3, r, "sottoarray non inseribile");
  if (fb.NDim == 2 && fb.Colonne() - Colonna + 1 < fa.Colonne())
    Errore(3, r, "sottoarray non inseribile");
  if (Riga < 1 || (fb.NDim == 2 && Colonna < 1))
    Errore(4, r, "riga o colonna iniziale minore di 1");
  const int n = fa.Righe(), m = fa.Colonne();
  if (fa.NDim == 1 && fb.NDim == 1) {
    for (int i = 1; i <= n; ++i) V(B, Riga - 1 + i) = V(A, i);
  } else if (fa.NDim == 1) {
    for (int i = 1; i <= n; ++i) B(Riga - 1 + i, Colonna) = V(A, i);
  } else {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) B(Riga - 1 + i, Colonna - 1 + j) = A(i, j);
  }
}

}  // namespace qx
