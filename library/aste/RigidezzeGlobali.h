// Member stiffness in global axes from the natural stiffness of its form:
//   KGlobAsta = (RotAsta · Aeq) · Kb · (RotAsta · Aeq)ᵀ,
// Aeq (6 x n) carrying the natural forces to the local end forces (forces of the nodes on the
// member: along x, along y, moment at end 1, then at end 2). RotAsta comes from Geometria for
// the same member; RotAsta and KGlobAsta have upper bounds 6, 6. TipoCerniere is 1 (hinge at
// end 1, C1), 2 (hinge at end 2, C2) or 3 (hinges at both ends, P). Every temporary comes
// from the caller's LavoroAsta: forming a member allocates nothing.
#pragma once

#include "library/aste/LavoroAsta.h"
#include "library/aste/ParametriAsta.h"
#include "library/base/Matrice.h"

namespace qx {

// Beam forms, natural forces (Mi, Mj, N); Aeq 6 x 3.
void EquilibrioTrave(double L, Matrice& Aeq);
// Hinged forms; Aeq 6 x 2 for TipoCerniere 1 and 2 (Mj, N / Mi, N), 6 x 1 for 3 (N).
void EquilibrioCerniere(int TipoCerniere, double L, Matrice& Aeq);
// Winkler forms, natural forces (Vi, Mi, Vj, Mj, N); Aeq 6 x 5.
void EquilibrioWinkler(Matrice& Aeq);

// KGlobAsta = (RotAsta · Aeq) · Kb · (RotAsta · Aeq)ᵀ, n the upper bound of Kb's rows.
void RigGlobale(const Matrice& RotAsta, const Matrice& Aeq, const Matrice& Kb, Matrice& KGlobAsta,
                LavoroAsta& Lav);

// The forms, each with the numbers it reads from p (ParametriAsta).
// C1, C2, P without shear deformability: E, A, I, L.
void RigAstaCerniere(int TipoCerniere, const ParametriAsta& p, const Matrice& RotAsta,
                     Matrice& KGlobAsta, LavoroAsta& Lav);

// C1, C2, P with shear deformability: E, G, Chi, A, I, L.
void RigAstaCerniereTaglio(int TipoCerniere, const ParametriAsta& p, const Matrice& RotAsta,
                           Matrice& KGlobAsta, LavoroAsta& Lav);

// T with shear deformability: E, G, Chi, A, I, L.
void RigAstaTraveTaglio(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                        LavoroAsta& Lav);

// TR without shear deformability: E, A, I, L, a, b.
void RigAstaTrattiRigidi(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                         LavoroAsta& Lav);

// TR with shear deformability: E, G, Chi, A, I, L, a, b.
void RigAstaTrattiRigidiTaglio(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                               LavoroAsta& Lav);

// W, beam on Winkler soil: k, Bw, E, A, I, L.
void RigAstaWinkler(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                    LavoroAsta& Lav);

// WR, beam on Winkler soil with rigid end segments: k, Bw, E, A, I, L, a, b.
void RigAstaWinklerTrattiRigidi(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                                LavoroAsta& Lav);

}  // namespace qx
