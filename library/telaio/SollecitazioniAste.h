// Member end forces and nodal residuals of a solved frame.
#pragma once

#include <string>

#include "library/base/Matrice.h"

namespace qx {

// For every member but "Q8": forms its stiffness again (as assembled), takes its end
// displacements from Spost through Gdl (0 where restrained), adds its fixed-end forces when
// it carries a member load, and writes the internal forces at its ends in the beam
// convention: N positive in tension, M positive when it stretches the fibre on the negative
// local y side, V = dM/dx:
//   N1 = -f1, V1 = f2, M1 = -f3, N2 = f4, V2 = -f5, M2 = f6   (f the local end forces).
// The end forces in global axes are subtracted from CarNodi, which then holds the nodal
// residuals: support actions at restrained components, equilibrium errors at free ones
// (spring forces are left in).
// X, Y by node; A, AChi, I by section; EAsta, GAsta, Kw, Bw, SezAsta, TipoAsta by member;
// Estremi (member, 1..2); Tratti (member, 1..2), used only when AsteTrattiRigidi is not 0;
// CarAste (member, 1..2) = px, py; CarNodi (node, 1..3); N1..M2 sized by the caller.
// Node, section or equation numbers outside their tables end the program (ErroreFatale).
void SollecitazioniAste(bool DefTag, int AsteTrattiRigidi, int NAste, const Vettore& X,
                        const Vettore& Y, const Vettore& A, const Vettore& AChi, const Vettore& I,
                        const Vettore& EAsta, const Vettore& GAsta,
                        const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                        const Array<int>& SezAsta, const Vettore& Kw, const Vettore& Bw,
                        const Matrice& Tratti, const Array<int>& Gdl, const Matrice& CarAste,
                        Matrice& CarNodi, const Vettore& Spost, Vettore& N1, Vettore& V1,
                        Vettore& M1, Vettore& N2, Vettore& V2, Vettore& M2);

}  // namespace qx
