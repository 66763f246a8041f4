// The run options of the shell: defaults, then the ini file, then the command line.
#pragma once

#include "library/base/OpzioniCalcolo.h"

namespace qx {

// Sets the six options to their defaults: reduced output off, storey stiffness on, CQC off,
// axial deformability on, shear deformability off, international units on.
void OpzioniDefault(OpzioniCalcolo& Opzioni);

}  // namespace qx
