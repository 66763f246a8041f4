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
  if (fa.NDim == 2 && fb.NDim == 2) {
    // Straight into C, each element read before it is written (C may be A or B).
    if (fc.NDim == 2) {
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) C(i, j) = A(i, j) + B(i, j);
    } else {
      for (int i = 1; i <= n; ++i) V(C, i) = A(i, 1) + B(i, 1);
    }
    return;
  }
  // A vector operand: both operands as vectors, the sum built in a temporary.
  Vettore TA, TB;
  const Matrice* a = &A;
  const Matrice* b = &B;
  if (fa.NDim == 2) {
    TA.Ridimensiona(0, n);
    DuplicaMat(A, TA);
    a = &TA;
  }
  if (fb.NDim == 2) {
    TB.Ridimensiona(0, n);
    DuplicaMat(B, TB);
    b = &TB;
  }
  Vettore T(0, n);
  for (int i = 1; i <= n; ++i) T(i) = V(*a, i) + V(*b, i);
  DuplicaMat(T, C);
}

}  // namespace qx
