// Size checks of the frame routines' input tables, so that a table too small for the counts
// ends the program instead of being read out of bounds.
#pragma once

#include "library/base/Matrice.h"

namespace qx::dettaglio_telaio {

// The table is allocated and holds indices 1..n (of its first dimension).
template <typename T>
bool Copre(const Array<T>& a, int n) {
  return a.Allocato() && a.Lo1() <= 1 && a.Hi1() >= n;
}

// The two-dimensional table is allocated and holds (1..n, 1..c).
template <typename T>
bool Copre2(const Array<T>& a, int n, int c) {
  return a.Allocato() && a.NDim() == 2 && a.Lo1() <= 1 && a.Lo2() <= 1 && a.Hi1() >= n &&
         a.Hi2() >= c;
}

}  // namespace qx::dettaglio_telaio
