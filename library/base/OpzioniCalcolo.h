// The six run options, passed together to every driver.
#pragma once

namespace qx {

struct OpzioniCalcolo {
  bool OutRid = false;   // reduced output
  bool CalcRig = true;   // storey stiffness
  bool SovrCQC = false;  // CQC instead of SRSS modal combination
  bool DefEst = true;    // axial deformability
  bool DefTag = false;   // shear deformability
  bool SistInt = true;   // international instead of technical units
};

}  // namespace qx
