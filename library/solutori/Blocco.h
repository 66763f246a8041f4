// Raw access to a two-dimensional block for the solver loops: no index checks.
#pragma once

#include <cstddef>

#include "library/base/Matrice.h"

namespace qx::dettaglio {

template <typename T>
struct BloccoDi {
  T* p;
  std::ptrdiff_t s;
  int l1, l2;
  // Pointer to element (i, j).
  T* At(int i, int j) const {
    return p + static_cast<std::ptrdiff_t>(i - l1) * s + static_cast<std::ptrdiff_t>(j - l2);
  }
};

inline BloccoDi<double> Blocco(Matrice& A) {
  return {A.Dati(), A.Stride(), A.Lo1(), A.NDim() == 2 ? A.Lo2() : 0};
}
inline BloccoDi<const double> Blocco(const Matrice& A) {
  return {A.Dati(), A.Stride(), A.Lo1(), A.NDim() == 2 ? A.Lo2() : 0};
}

}  // namespace qx::dettaglio
