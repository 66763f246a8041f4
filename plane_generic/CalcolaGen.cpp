#include "plane_generic/CalcolaGen.h"

namespace qx {

bool CalcolaGen(OpzioniCalcolo&, const std::string&, const std::string&, const std::string&,
                const std::string&, Messaggi& msg) {
  msg.Avviso("qendrix", "Il programma per telai piani generici non è ancora disponibile");
  return false;
}

}  // namespace qx
