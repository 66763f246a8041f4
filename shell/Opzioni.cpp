/*
 * Overwrites all six options with fixed values, whatever they held before.
 */
#include "shell/Opzioni.h"

namespace qx {

void OpzioniDefault(OpzioniCalcolo& Opzioni) {
  Opzioni.OutRid = false;
  Opzioni.CalcRig = true;
  Opzioni.SovrCQC = false;
  Opzioni.DefEst = true;
  Opzioni.DefTag = false;
  Opzioni.SistInt = true;
}

}  // namespace qx
