/*
 * Sizes the member work arrays once, so that forming member after member reuses the same storage.
 */
#include "library/aste/LavoroAsta.h"

namespace qx {

LavoroAsta::LavoroAsta() {
  // Hinged forms have 1 or 2 natural forces, beams 3, Winkler forms 5.
  for (int n : {1, 2, 3, 5}) {
    Kb[n].Ridimensiona(0, n, 0, n);
    Aeq[n].Ridimensiona(0, 6, 0, n);
    T[n].Ridimensiona(0, 6, 0, n);
    Tt[n].Ridimensiona(0, n, 0, 6);
    W[n].Ridimensiona(0, 6, 0, n);
  }
  H3.Ridimensiona(0, 3, 0, 3);
  Av.Ridimensiona(0, 4, 0, 4);
  Bf.Ridimensiona(0, 4, 0, 4);
  H5.Ridimensiona(0, 5, 0, 5);
  Ht5.Ridimensiona(0, 5, 0, 5);
  P5.Ridimensiona(0, 5, 0, 5);
  S5.Ridimensiona(0, 5, 0, 5);
  Kloc.Ridimensiona(0, 6, 0, 6);
}

}  // namespace qx
