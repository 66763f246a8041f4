/*
 * Adapts CalcolaGen to the Calcolo signature with fixed trailing arguments; the temporary folder
 * is accepted but ignored.
 */
#include "plane_generic/CalcolaGen.h"
#include "tests/support/Programmi.h"

namespace qx::prova {

Calcolo CalcoloGen() {
  return [](const OpzioniCalcolo& o, const std::string& FI, const std::string& FO,
            const std::string& /*DirTemp*/,
            Messaggi& m) { return CalcolaGen(o, FI, FO, "GEN", "0", '.', m); };
}

}  // namespace qx::prova
