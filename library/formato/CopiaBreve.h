// The copy of a short text (a picture, a label, a piece of a report line) written in place by
// a few stores of a fixed width, which overlap when its length is not a power of two, rather
// than by a call to the C library: the lines of the report are assembled from millions of
// such pieces.
#pragma once

#include <cstring>
#include <string_view>

namespace qx {

inline void CopiaBreve(char* p, std::string_view t) {
  const char* c = t.data();
  const std::size_t n = t.size();
  if (n >= 8) {
    if (n > 32) {
      std::memcpy(p, c, n);
    } else if (n > 16) {
      std::memcpy(p, c, 16);
      std::memcpy(p + n - 16, c + n - 16, 16);
    } else {
      std::memcpy(p, c, 8);
      std::memcpy(p + n - 8, c + n - 8, 8);
    }
  } else if (n >= 4) {
    std::memcpy(p, c, 4);
    std::memcpy(p + n - 4, c + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(p, c, 2);
    std::memcpy(p + n - 2, c + n - 2, 2);
  } else if (n == 1) {
    *p = *c;
  }
}

}  // namespace qx
