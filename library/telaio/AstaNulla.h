// Which member has zero length: the plain line that follows the fatal message of the member
// geometry, in the terms of the program that made the member.
#pragma once

#include <string>
#include <utility>

#include "library/aste/Geometria.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// The words before the member's name in that line.
inline constexpr const char* kAstaNulla = "Asta di lunghezza nulla: ";

// Member `asta` of the generic frame T by its number and end nodes; `Dove` follows the number
// where a program has several frames (" del telaio  2"): "Asta di lunghezza nulla: asta  3
// (estremi  2 e  5 nello stesso punto)".
std::string TestoAstaNullaGen(const TelaioGenerico& T, int asta, const std::string& Dove = "");

// Runs `passo`; a member of zero length met there ends the program with the geometry's message
// and, on the next line, `Nome(asta)`.
template <typename Passo, typename Nome>
void NominaAstaNulla(Passo&& passo, Nome&& nome) {
  try {
    std::forward<Passo>(passo)();
  } catch (const ErroreAstaNulla& e) {
    if (e.Asta() == 0) throw;
    throw ErroreFatale(e.Testo() + "\n" + std::forward<Nome>(nome)(e.Asta()));
  }
}

}  // namespace qx
