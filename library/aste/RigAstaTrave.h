// Plain beam without shear deformability: global stiffness in closed form.
#pragma once

#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Matrice.h"

namespace qx {

// Forms the geometry itself from the ends' differences d.DX, d.DY (Geometria: L, Sen, Cos,
// RotAsta; a member of zero length ends the program) and writes all 36 terms of the 6 x 6
// KGlobAsta from EA/L, 12EI/L³, 6EI/L², 4EI/L and 2EI/L (E, A, I of d; the rest of d is not
// read). RotAsta and KGlobAsta have upper bounds 6, 6. Allocates nothing.
void RigAstaTrave(const DatiRigidezza& d, double& L, double& Sen, double& Cos, Matrice& RotAsta,
                  Matrice& KGlobAsta);

}  // namespace qx
