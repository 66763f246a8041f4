// SRSS envelope of the modes of one modal scheme: the squares of every displacement and
// member end action are summed mode by mode, and the square roots handed back at the end.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// The sums of one envelope: per equation, and per member for M1, M2, V1, V2, N1, N2.
struct SommeSRSS {
  Vettore Spost, M1, M2, V1, V2, N1, N2;
};

// Stato 0: new sums, then this mode added; 1: this mode added; 2 (or more): the sums replaced
// by their square roots and copied into Spost and the six action arrays.
void CombinaSRSSGen(SommeSRSS& Somme, int Stato, int NAste, int NGdl, Vettore& Spost, Vettore& M1,
                    Vettore& M2, Vettore& V1, Vettore& V2, Vettore& N1, Vettore& N2);

}  // namespace qx
