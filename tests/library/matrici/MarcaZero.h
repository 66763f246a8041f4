// Row 0 and column 0 of a table (element 0 of a vector), where the array has them, marked with
// a NaN that must survive: the routines never touch them, and any use of them shows.
#pragma once

#include <cmath>
#include <limits>

#include "library/base/Matrice.h"

namespace qx::prova {

inline void Marca0(Matrice& A) {
  const double segno = std::numeric_limits<double>::quiet_NaN();
  if (A.NDim() == 1) {
    if (A.Lo1() == 0) A(0) = segno;
    return;
  }
  for (int j = A.Lo2(); j <= A.Hi2(); ++j)
    if (A.Lo1() == 0) A(0, j) = segno;
  for (int i = A.Lo1(); i <= A.Hi1(); ++i)
    if (A.Lo2() == 0) A(i, 0) = segno;
}

inline bool Intatto0(const Matrice& A) {
  if (A.NDim() == 1) return A.Lo1() != 0 || std::isnan(A(0));
  for (int j = A.Lo2(); j <= A.Hi2(); ++j)
    if (A.Lo1() == 0 && !std::isnan(A(0, j))) return false;
  for (int i = A.Lo1(); i <= A.Hi1(); ++i)
    if (A.Lo2() == 0 && !std::isnan(A(i, 0))) return false;
  return true;
}

}  // namespace qx::prova
