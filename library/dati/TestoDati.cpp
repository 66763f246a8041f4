/*
 * Two independent helpers for the data readers, one upper-casing text and one rounding numbers,
 * with no shared state.
 */
#include "library/dati/TestoDati.h"

#include <cmath>

namespace qx {

std::string Maiuscolo(std::string_view testo) {
  std::string t(testo);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

double InteroPari(double valore) {
  double r = std::round(valore);  // halves away from zero
  // 2.5 rounds to 3, odd, and steps back to 2; -3.5 gives -4, even, and stays.
  if (std::fabs(valore - std::trunc(valore)) == 0.5 && std::fmod(r, 2.0) != 0.0)
    r -= std::copysign(1.0, valore);
  return r;
}

}  // namespace qx
