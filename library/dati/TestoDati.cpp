/*
 * Converts field text and numbers without using the locale or changing the input. TestoVisibile
 * walks the text one UTF-8 character at a time: Carattere measures it, Invisibile judges it and
 * Esadecimale writes out the bytes that cannot be shown.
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

namespace {

// The length of the whole UTF-8 character that starts at t[i], 0 when none starts there.
std::size_t Carattere(std::string_view t, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned char basso = 0x80, alto = 0xBF;  // range of the second byte
  // C0 and C1 are left out, as they could only begin overlong forms.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) basso = 0xA0;  // no overlong form
    if (c == 0xED) alto = 0x9F;   // no surrogate
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) basso = 0x90;
    if (c == 0xF4) alto = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // The length is tested first, so no byte past the end is read.
  if (i + n > t.size() || b(i + 1) < basso || b(i + 1) > alto) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

// Needs the n that Carattere gave, not 0: with n of 2 the byte after i is read.
bool Invisibile(std::string_view t, std::size_t i, std::size_t n) {
  const auto c = static_cast<unsigned char>(t[i]);
  if (n == 1) return c < 0x20 || c == 0x7F;
  // U+0080..U+009F, the C1 controls
  return n == 2 && c == 0xC2 && static_cast<unsigned char>(t[i + 1]) <= 0x9F;
}

void Esadecimale(std::string& out, unsigned char c) {
  static constexpr char kCifre[] = "0123456789ABCDEF";
  out += "<0x";
  out += kCifre[c >> 4];
  out += kCifre[c & 0xF];
  out += '>';
}

}  // namespace

std::string TestoVisibile(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  for (std::size_t i = 0; i < testo.size();) {
    const std::size_t n = Carattere(testo, i);
    if (n == 0 || Invisibile(testo, i, n)) {
      // A bad byte is passed alone, so the next one may still start a character: C3 41 gives
      // "<0xC3>A".
      const std::size_t fine = n == 0 ? i + 1 : i + n;
      for (; i < fine; ++i) Esadecimale(out, static_cast<unsigned char>(testo[i]));
      continue;
    }
    out.append(testo, i, n);
    i += n;
  }
  return out;
}

double InteroPari(double valore) {
  double r = std::round(valore);  // halves away from zero
  // 2.5 rounds to 3, which is odd, and steps back to 2; -2.5 goes from -3 to -2, and 3.5 stays at
  // 4.
  if (std::fabs(valore - std::trunc(valore)) == 0.5 && std::fmod(r, 2.0) != 0.0)
    r -= std::copysign(1.0, valore);
  return r;
}

}  // namespace qx
