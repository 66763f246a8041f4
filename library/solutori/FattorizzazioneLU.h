// Full, square linear systems by Gaussian elimination with partial pivoting.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// Factorises A in place (U on and above the diagonal, the multipliers below it) and records
// the row exchange of step k in IPVT(k), k = 1..N - 1. Ends the program on a zero pivot.
void Triang(Matrice& A, Vettore& IPVT);
// Solves for one right-hand side B(1..N) with the factors of Triang; A and IPVT unchanged.
void Risolve(const Matrice& A, Vettore& B, const Vettore& IPVT);

// A vector that A takes to (nearly) zero, for a matrix whose factorisation by Triang meets a
// zero pivot: at that step k the whole remaining column k has vanished, so x(k) = 1, x(j) = 0
// for j > k and x(1..k - 1) from the rows of U already formed make A x = 0 up to round-off.
// x is sized 0..N. False, x untouched, when Triang finds no zero pivot. A is factorised in
// place, as far as Triang gets: pass a copy when A is still needed.
bool VettoreNullo(Matrice& A, Vettore& x);

}  // namespace qx
