/*
 * Binds CalcolaRet to the common Calcolo signature, dropping the temporary folder, which that call
 * does not take.
 */
#include "plane_rect/CalcolaRet.h"
#include "tests/support/Programmi.h"

namespace qx::prova {

Calcolo CalcoloRet() {
  return [](const OpzioniCalcolo& o, const std::string& FI, const std::string& FO,
            const std::string& /*DirTemp*/,
            Messaggi& m) { return CalcolaRet(o, FI, FO, "RET", "0", '.', m); };
}

}  // namespace qx::prova
