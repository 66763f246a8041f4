// Generalized Jacobi eigen-solution of K·phi = omega²·M·phi for a symmetric stiffness K and a
// mass M that is either a vector of lumped masses or a full symmetric matrix.
//
// Simultaneous rotations of K and M in row-cyclic order, with a threshold that tightens from
// sweep to sweep; at the end each mode is mass-normalised and the modes are sorted by
// ascending omega². A pair that is not positive definite, or whose omega² or modes lie beyond
// the range of a double, ends the program (ErroreFatale with kMatriciNonDefinitePositive).
#pragma once

#include "library/base/Matrice.h"

namespace qx {

inline constexpr const char* kMatriciNonDefinitePositive =
    "ERRORE - le matrici non sono definite positive";

// All N eigenpairs. RTOL = 0 selects 1E-12 and NSMAX = 0 selects 15 sweeps (the iteration
// makes at most NSMAX + 1); the defaults are stored back into the arguments. Only indices
// 1..N of Autovettori (component, mode) and Omega2 are written; for N = 1 the single mode
// shape is 1. Only the diagonal and upper triangle of K and M are read.
void Jacobi(const Matrice& K, const Array<double>& M, int N, double& RTOL, int& NSMAX,
            Matrice& Autovettori, Vettore& Omega2);

// Fills the work matrices Ka and Mb (1..N x 1..N, zero) from K and M and requires every
// diagonal term of both to be a positive finite number.
void PreparaJacobi(const Matrice& K, const Array<double>& M, int N, Matrice& Ka, Matrice& Mb);
// Mb(i, i) = M(i), i = 1..N; nothing else is written.
void CopiaDiagonale(const Vettore& M, int N, Matrice& Mb);
// Mb(i, j) = M(i, j), i, j = 1..N.
void CopiaMatrice(const Matrice& M, int N, Matrice& Mb);

}  // namespace qx
