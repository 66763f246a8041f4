// Symmetric stiffness held in three blocks, solved by static condensation.
//
// NT = rows of KTT (retained variables, equations 1..NT), NA = columns of KTA (the other
// variables, equations NT + 1..NT + NA). KTT: upper triangle of the retained block only;
// KTA(i, k): coupling of retained i with other k; KAA(i, d + 1): term between other variables
// i and i + d, d = 0..Banda - 1 (column 1 the diagonal).
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// Phase 1 (Fase not 2): condenses KAA out, leaving the condensed stiffness in KTT.
// Phase 2 (Fase not 1): factorises the condensed KTT. Both phases in place, no pivoting;
// an exactly zero pivot ends the program.
void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase);

// With the factors of TriangK2: Fase 0 solves (loads in, displacements out); Fase 1 reduces
// the loads onto the retained variables; Fase 2 computes the other displacements from the
// retained ones in B(1..NT) and the reduced part of a Fase 1 call. Other values: nothing.
void RisolveK2(const Matrice& KTT, const Matrice& KTA, const Matrice& KAA, int Banda, int Fase,
               Vettore& B);

}  // namespace qx
