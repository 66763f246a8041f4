// Small conversions the data readers share.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// Upper-cased copy: the letters a-z only, every other byte unchanged.
std::string Maiuscolo(std::string_view testo);

// The text as a message shows it: every byte that cannot be seen there, a control character
// (NUL, a tab, the end-of-file byte 0x1A, DEL, the C1 controls) or a byte that is no part of a
// whole UTF-8 character (the first byte of a character cut off, a letter of an 8-bit
// encoding), written as "<0x1A>" (two capital hexadecimal digits); the rest unchanged.
std::string TestoVisibile(std::string_view testo);

// The nearest whole number, a half going to the even one (2.5 -> 2, 3.5 -> 4), as a double so
// that values outside any integer range compare safely.
double InteroPari(double valore);

}  // namespace qx
