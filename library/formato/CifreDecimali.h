// Decimal digits of whole numbers, written backwards into a caller's buffer: no allocation.
#pragma once

#include <cstdint>

namespace qx {

// Room for the digits of any whole number a double can hold (at most 309).
inline constexpr int kMaxCifreDouble = 320;

// Writes the digits of n (no leading zeros; "0" for 0) so that they end just before `fine`;
// returns the first digit.
char* CifreIntero(std::uint64_t n, char* fine);

// The same for a whole number held in a double, exactly, however large (a finite value >= 0).
// The buffer before `fine` must hold kMaxCifreDouble characters.
char* CifreInteroDouble(double a, char* fine);

}  // namespace qx
