// The end forces of every member of a frame: N, V, M at end 1 and at end 2 (ends as in
// Estremi), N positive in tension. They travel together so that no routine can take two of
// them in the wrong order.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

struct ForzeEstremita {
  Vettore N1, V1, M1, N2, V2, M2;

  // Sizes the six vectors 0..NAste, all zero.
  void Dimensiona(int NAste) {
    for (Vettore* v : {&N1, &V1, &M1, &N2, &V2, &M2}) v->Ridimensiona(0, NAste);
  }
};

}  // namespace qx
