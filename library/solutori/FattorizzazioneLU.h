// Full, square linear systems by Gaussian elimination with partial pivoting.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// Factorises A in place (U on and above the diagonal, the multipliers below it) and records
// the row exchange of step k in IPVT(k), k = 1..N - 1. Ends the program on a zero pivot.
void Triang(Matrice& A, Vettore& IPVT);
// Solves for one right-hand side B(1..N) with the factors of Triang; A and IPVT unchanged.
void Risolve(const Matrice& A, Vettore& B, const Vettore& IPVT);

}  // namespace qx
