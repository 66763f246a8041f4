// Static condensation of a symmetric stiffness held in three blocks, and the factorisation
// of the condensed block (RisolveK2 solves with the factors).
//
// NT = rows of KTT (retained variables, equations 1..NT), NA = columns of KTA (the other
// variables, equations NT + 1..NT + NA). KTT: upper triangle of the retained block only;
// KTA(i, k): coupling of retained i with other k; KAA(i, d + 1): term between other variables
// i and i + d, d = 0..Banda - 1 (column 1 the diagonal).
#pragma once

#include <vector>

#include "library/base/Matrice.h"

namespace qx {

// The diagonal of KTT as assembled, which the pivots of phase 2 are judged against: phase 1
// records it, and a phase 2 run in a later call reads it there. A phase 2 that finds it empty
// (KTT condensed elsewhere) judges its pivots against the diagonal it starts from.
struct DiagonaleK2 {
  std::vector<double> KTT;  // KTT[i - 1] for retained variable i
};

// Phase 1 (Fase not 2): condenses KAA out, leaving the condensed stiffness in KTT.
// Phase 2 (Fase not 1): factorises the condensed KTT. Both phases in place, no pivoting.
// A zero pivot (PivotNullo: exactly 0, or round-off of the variable's diagonal as assembled)
// ends the program with ErrorePivotNullo naming its equation, NT + k for other variable k.
//
// UltimaColonna, when given (NT entries), says where the couplings of KTA end: no term of row i
// to the right of column UltimaColonna[i - 1] is other than +0. Phase 1 then neither reads nor
// writes those terms (they stay +0: the eliminations fill only to the left), so that the
// memory they lie in is never touched.
void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase, DiagonaleK2& Diagonale,
              const int* UltimaColonna = nullptr);
// The same with both phases judged within the one call.
void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase);

}  // namespace qx
