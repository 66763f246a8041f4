// Decimal digits of whole numbers, written backwards into a caller's buffer: no allocation.
#pragma once

#include <cstdint>

namespace qx {

// The two digits of 0..99: those of d at kCoppie[2 d] and kCoppie[2 d + 1].
inline constexpr char kCoppie[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Room for the digits of any whole number a double can hold (at most 309).
inline constexpr int kMaxCifreDouble = 320;

// Writes the digits of n (no leading zeros; "0" for 0) so that they end just before `fine`;
// returns the first digit.
char* CifreIntero(std::uint64_t n, char* fine);

// The same for a whole number held in a double, exactly, however large (a finite value >= 0).
// The buffer before `fine` must hold kMaxCifreDouble characters.
char* CifreInteroDouble(double a, char* fine);

}  // namespace qx
