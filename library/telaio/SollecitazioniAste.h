// Member end forces and nodal residuals of a solved frame.
#pragma once

#include "library/base/Matrice.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// For every member but "Q8": takes its stiffness as assembled (formed again, or held in
// M.Lavoro.Rigidezze for a member of the same kind), takes its end
// displacements from Spost through Gdl (0 where restrained), adds its fixed-end forces when
// it carries a member load, and writes the internal forces at its ends in the beam
// convention: N positive in tension, M positive when it stretches the fibre on the negative
// local y side, V = dM/dx:
//   N1 = -f1, V1 = f2, M1 = -f3, N2 = f4, V2 = -f5, M2 = f6   (f the local end forces).
// The end forces in global axes are subtracted from CarNodi, which then holds the nodal
// residuals: support actions at restrained components, equilibrium errors at free ones
// (spring forces are left in). Tratti count only when T.AsteTrattiRigidi.
// CarAste (member, 1..2) = px, py; CarNodi (node, 1..3); F sized by the caller to NAste.
// Only M.Gdl and the work arrays of M are used. Node, section or equation numbers outside
// their tables end the program (ErroreFatale).
void SollecitazioniAste(bool DefTag, const TelaioGenerico& T, ModelloTelaio& M,
                        const Matrice& CarAste, Matrice& CarNodi, const Vettore& Spost,
                        ForzeEstremita& F);

}  // namespace qx
