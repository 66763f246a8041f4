// Array utilities: bounds of an array, the largest element of a vector, exchange of two values.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// Bounds of A. A one-dimensional array (and a two-dimensional one whose second dimension
// runs 0..0) reads as a UB1 x 1 column: NDim 1, LB2 0, UB2 1.
void LimitiMat(const Matrice& A, int& NDim, int& LB1, int& LB2, int& UB1, int& UB2);

// The largest element of A, scanned from A's own lower bound (element 0 takes part in a
// from-0 vector).
double MassimoVett(const Vettore& A);

// Exchanges the two values (also two elements of one array).
template <typename T>
inline void Scambia(T& A, T& B) {
  T temp = A;
  A = B;
  B = temp;
}

}  // namespace qx
