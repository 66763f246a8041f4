// Small conversions the data readers share.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// Upper-cased copy: the letters a-z only, every other byte unchanged.
std::string Maiuscolo(std::string_view testo);

// The nearest whole number, a half going to the even one (2.5 -> 2, 3.5 -> 4), as a double so
// that values outside any integer range compare safely.
double InteroPari(double valore);

}  // namespace qx
