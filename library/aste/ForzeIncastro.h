// Fixed-end forces of a member under a uniform load over its whole length L (rigid end
// segments included): qa along local x, qt along local y, per unit length. F is a 6 x 1
// Matrice F(1..6, 1) of local end forces (forces of the nodes on the member) that hold both
// ends fixed; with the ends displaced by d the local end forces are Kloc · d + F.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// Plain beam (with or without shear deformability): ∓qt·L/2, ∓qt·L²/12.
void SlIncQunifTrave(double qt, double qa, double L, Matrice& F);
// Hinged forms, TipoCerniere 1 (C1), 2 (C2) or 3 (P).
void SlIncQunifCerniere(int TipoCerniere, double qt, double qa, double L, Matrice& F);
// Beam with rigid segments a·L and b·L: the load on each segment goes straight to its node.
void SlIncQunifTrattiRigidi(double qt, double qa, double L, double a, double b, Matrice& F);
// Beam on Winkler soil (W, WR): the end forces that undo the uniform settlement qt / (k·Bw),
// through the member's local stiffness Kloc (6 x 6).
void SlIncQunifWinkler(double qt, double qa, double L, double k, double Bw, const Matrice& Kloc,
                       Matrice& F);

}  // namespace qx
