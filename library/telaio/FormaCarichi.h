// Global load vector of one load scheme.
#pragma once

#include "library/base/Matrice.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// Spost(1..NGdl) = nodal loads CarNodi(n, 1..3) at the free equations M.Gdl(n, k), minus the
// fixed-end forces, turned into global axes, of every loaded member (CarAste(m, 1..2) = px,
// py along global X, Y per unit length) at its free end equations. "Q8" members are passed
// over. T.AsteTrattiRigidi: the rigid end lengths count for "TR" members ("WR" members always
// use them for their stiffness). Kw is as read (times 1000 here); the member's E is the modulus
// of the "W" and "WR" stiffness. A loaded member of zero length ends the program.
// Only M.Gdl and the work arrays of M are used.
void FormaCarichi(const TelaioGenerico& T, ModelloTelaio& M, const Matrice& CarAste,
                  const Matrice& CarNodi, Vettore& Spost);

}  // namespace qx
