// Solutions with the factors of TriangK2 (the blocks as TriangK2.h describes them).
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// With the factors of TriangK2: Fase 0 solves (loads in, displacements out); Fase 1 reduces
// the loads onto the retained variables; Fase 2 computes the other displacements from the
// retained ones in B(1..NT) and the reduced part of a Fase 1 call. Other values: nothing.
// UltimaColonna as for TriangK2 (KTA's rows end there after phase 1 too): the reduction and
// the back-substitution then leave out the zero terms beyond, where that changes no bit.
void RisolveK2(const Matrice& KTT, const Matrice& KTA, const Matrice& KAA, int Banda, int Fase,
               Vettore& B, const int* UltimaColonna = nullptr);

// Phase 2 of RisolveK2 for m (0..kVettoriInsieme) vectors B[0..m - 1] at once: each ends
// with the bits a phase 2 call of its own leaves, but KTA and KAA are read once for all.
inline constexpr int kVettoriInsieme = 16;
void RisolveK2Insieme(const Matrice& KTT, const Matrice& KTA, const Matrice& KAA, int Banda,
                      Vettore* const* B, int m, const int* UltimaColonna = nullptr);

}  // namespace qx
