// Natural stiffness of the member forms: the stiffness between the member's deformations free
// of rigid-body motion and their natural forces.
//
//   beam (T with shear, TR)        θi, θj, e            Mi, Mj, N            3 x 3
//   hinge at end 1 (TipoCerniere 1) θj, e               Mj, N                2 x 2
//   hinge at end 2 (TipoCerniere 2) θi, e               Mi, N                2 x 2
//   hinges at both ends (3)         e                   N                    1 x 1
//   Winkler beam (W, WR)            vi, ψi, vj, ψj, e   Vi, Mi, Vj, Mj, N    5 x 5
//
// θ are end rotations from the chord, e the elongation, N the axial force (tension positive).
// The numbers of the form come in ParametriAsta (E, G, Chi, A, I, L; a, b the rigid end
// lengths as fractions of L; k, Bw the soil).
// Kb is sized by the caller (from index 0 or 1) with the upper bounds of the table; it is
// zeroed and written from index 1. The forms that need temporaries take them from the
// caller's LavoroAsta.
#pragma once

#include "library/aste/LavoroAsta.h"
#include "library/aste/ParametriAsta.h"
#include "library/base/Matrice.h"

namespace qx {

// Hinged member without shear deformability: 3EI/L at the end without hinge, EA/L.
void RigNatCerniere(int TipoCerniere, const ParametriAsta& p, Matrice& Kb);

// Hinged member with shear deformability: (3EI/L) / (1 + φ), EA/L; φ = 3EI·Chi / (GA·L²).
void RigNatCerniereTaglio(int TipoCerniere, const ParametriAsta& p, Matrice& Kb);

// Timoshenko beam: (4EI/L)(1 + φ)/(1 + 4φ), (2EI/L)(1 - 2φ)/(1 + 4φ), EA/L.
void RigNatTraveTaglio(const ParametriAsta& p, Matrice& Kb);

// Beam with rigid segments a·L at end 1 and b·L at end 2, no shear deformability.
void RigNatTrattiRigidi(const ParametriAsta& p, Matrice& Kb);

// Beam with rigid end segments and shear deformability: H · K0 · Hᵀ, K0 the Timoshenko
// stiffness of the flexible length.
void RigNatTrattiRigidiTaglio(const ParametriAsta& p, Matrice& Kb, LavoroAsta& Lav);

// Beam on Winkler soil of stiffness k·Bw per unit length (5 x 5). k·Bw = 0 ends the program
// in InversaMat (singular matrix).
void RigNatWinkler(const ParametriAsta& p, Matrice& Kb, LavoroAsta& Lav);

// Beam on Winkler soil with rigid end segments that rest on the same soil (5 x 5).
void RigNatWinklerTrattiRigidi(const ParametriAsta& p, Matrice& Kb, LavoroAsta& Lav);

}  // namespace qx
