// Global load vector of one load scheme.
#pragma once

#include <string>

#include "library/base/Matrice.h"

namespace qx {

// Spost(1..NGdl) = nodal loads CarNodi(n, 1..3) at the free equations Gdl(n, k), minus the
// fixed-end forces, turned into global axes, of every loaded member (CarAste(m, 1..2) = px, py
// along global X, Y per unit length) at its free end equations. Q8 members are passed over.
// AsteTrattiRigidi not 0: the rigid end lengths Tratti count for TR members (WR members always
// use them for their stiffness). Kw is as read (times 1000 here); ECalc is the modulus of the
// W and WR stiffness. A loaded member of zero length ends the program.
void FormaCarichi(int AsteTrattiRigidi, int NNodi, int NAste, const Vettore& X, const Vettore& Y,
                  const Vettore& A, const Vettore& I, double ECalc,
                  const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                  const Array<int>& SezAsta, const Vettore& Kw, const Vettore& Bw,
                  const Matrice& Tratti, const Array<int>& Gdl, const Matrice& CarAste,
                  const Matrice& CarNodi, Vettore& Spost);

}  // namespace qx
