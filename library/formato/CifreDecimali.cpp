#include "library/formato/CifreDecimali.h"

#include <cmath>
#include <cstring>

namespace qx {
namespace {

constexpr std::uint32_t kBase = 1000000000;  // a limb holds nine decimal digits

}  // namespace

char* CifreIntero(std::uint64_t n64, char* fine) {
  while (n64 > 0xFFFFFFFFu) {
    const unsigned q = static_cast<unsigned>(n64 % 100);
    n64 /= 100;
    fine -= 2;
    std::memcpy(fine, kCoppie + 2 * q, 2);
  }
  std::uint32_t n = static_cast<std::uint32_t>(n64);  // the common case: 32-bit arithmetic
  while (n >= 100) {
    const unsigned q = n % 100;
    n /= 100;
    fine -= 2;
    std::memcpy(fine, kCoppie + 2 * q, 2);
  }
  if (n >= 10) {
    fine -= 2;
    std::memcpy(fine, kCoppie + 2 * n, 2);
  } else {
    *--fine = static_cast<char>('0' + n);
  }
  return fine;
}

char* CifreInteroDouble(double a, char* fine) {
  if (a < 18446744073709551616.0) return CifreIntero(static_cast<std::uint64_t>(a), fine);
  // a = mantissa * 2^e with a 53-bit mantissa and e > 0: doubled in base 10^9 limbs.
  int e = 0;
  const double m = std::frexp(a, &e);
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
  e -= 53;
  std::uint32_t limb[40];  // little-endian; 10^360 > any double
  int n = 0;
  while (mantissa > 0) {
    limb[n++] = static_cast<std::uint32_t>(mantissa % kBase);
    mantissa /= kBase;
  }
  while (e > 0) {
    const int k = e < 28 ? e : 28;  // limb * 2^28 + carry stays within 64 bits
    e -= k;
    std::uint64_t riporto = 0;
    for (int i = 0; i < n; ++i) {
      const std::uint64_t x = (static_cast<std::uint64_t>(limb[i]) << k) + riporto;
      limb[i] = static_cast<std::uint32_t>(x % kBase);
      riporto = x / kBase;
    }
    while (riporto > 0) {
      limb[n++] = static_cast<std::uint32_t>(riporto % kBase);
      riporto /= kBase;
    }
  }
  for (int i = 0; i < n - 1; ++i) {  // lower limbs: nine digits each, leading zeros kept
    std::uint32_t x = limb[i];
    for (int j = 0; j < 9; ++j) {
      *--fine = static_cast<char>('0' + x % 10);
      x /= 10;
    }
  }
  return CifreIntero(limb[n - 1], fine);
}

}  // namespace qx
