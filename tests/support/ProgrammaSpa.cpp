/*
 * Forwards a Calcolo call to CalcolaSpa, passing the temporary folder through along with the fixed
 * trailing arguments.
 */
#include "space/CalcolaSpa.h"
#include "tests/support/Programmi.h"

namespace qx::prova {

Calcolo CalcoloSpa() {
  return [](const OpzioniCalcolo& o, const std::string& FI, const std::string& FO,
            const std::string& DirTemp,
            Messaggi& m) { return CalcolaSpa(o, FI, FO, DirTemp, "SPA", "0", '.', m); };
}

}  // namespace qx::prova
