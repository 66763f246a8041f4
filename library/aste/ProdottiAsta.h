// Product and transpose of the member routines' small matrices without a heap temporary.
//
// A member's matrices are at most 6 x 6, and forming one is done for every member of every
// solution. For two-dimensional operands of at most 6 rows and columns these build the result
// in a fixed buffer, with exactly the arithmetic of ProdottoMat (every term summed from 0 in
// the order j = 1, 2, ..., m) and TrasponeMat, and then copy it, so the result may be one of
// the operands. Any other operands (vectors, larger arrays, bounds or shapes that the checks
// refuse) go to ProdottoMat and TrasponeMat themselves, which give their own results and
// messages.
#pragma once

#include "library/base/Matrice.h"
#include "library/matrici/Matrici.h"

namespace qx::dettaglio_aste {

constexpr int kMaxPiccola = 6;

inline bool Piccola(const Matrice& A) {
  return A.NDim() == 2 && A.Lo1() <= 1 && A.Lo2() <= 1 && A.Hi1() >= 1 && A.Hi2() >= 1 &&
         A.Hi1() <= kMaxPiccola && A.Hi2() <= kMaxPiccola;
}

// C = A · B.
inline void Prodotto(const Matrice& A, const Matrice& B, Matrice& C) {
  if (!Piccola(A) || !Piccola(B) || !Piccola(C) || B.Hi1() != A.Hi2() || C.Hi1() != A.Hi1() ||
      C.Hi2() != B.Hi2()) {
    ProdottoMat(A, B, C);
    return;
  }
  const int n = A.Hi1(), m = A.Hi2(), p = B.Hi2();
  double T[kMaxPiccola][kMaxPiccola];
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= p; ++k) {
      double s = 0.0;
      for (int j = 1; j <= m; ++j) s += A(i, j) * B(j, k);
      T[i - 1][k - 1] = s;
    }
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= p; ++k) C(i, k) = T[i - 1][k - 1];
}

// B = Aᵀ.
inline void Trasposta(const Matrice& A, Matrice& B) {
  if (!Piccola(A) || !Piccola(B) || B.Hi1() != A.Hi2() || B.Hi2() != A.Hi1()) {
    TrasponeMat(A, B);
    return;
  }
  const int n = A.Hi1(), m = A.Hi2();
  double T[kMaxPiccola][kMaxPiccola];
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) T[j - 1][i - 1] = A(i, j);
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= n; ++i) B(j, i) = T[j - 1][i - 1];
}

}  // namespace qx::dettaglio_aste
