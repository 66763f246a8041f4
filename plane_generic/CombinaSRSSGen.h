// SRSS envelope of the modes of one modal scheme of a generic plane frame: the squares of every
// displacement and member end force are summed mode by mode, and the square roots handed
// back at the end.
#pragma once

#include "library/base/Matrice.h"
#include "library/telaio/ForzeEstremita.h"

namespace qx {

// The sums of one envelope: per equation, and per member of each end force.
struct SommeSRSS {
  Vettore Spost;
  ForzeEstremita Forze;
};

// Stato 0: new sums, then this mode added; 1: this mode added; 2 (or more): the sums replaced
// by their square roots and copied into Spost and the end forces.
void CombinaSRSSGen(SommeSRSS& Somme, int Stato, int NAste, int NGdl, Vettore& Spost,
                    ForzeEstremita& F);

}  // namespace qx
