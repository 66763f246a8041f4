// Work arrays of the member routines. Forming a member's stiffness needs a handful of small
// matrices (natural stiffness, equilibrium matrix, the products of the congruence
// transformation, the Winkler solution matrices); a caller that forms many members keeps one
// LavoroAsta and passes it to every call, so that no member allocates anything. Every array
// is sized from index 0 with the upper bounds the routines need and is overwritten by each
// call: it carries no value from one member to the next.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

struct LavoroAsta {
  LavoroAsta();

  // By the number n of natural forces (1, 2, 3 or 5; index 4 unused).
  Matrice Kb[6];   // natural stiffness, (0..n, 0..n)
  Matrice Aeq[6];  // equilibrium matrix, (0..6, 0..n)
  Matrice T[6];    // RotAsta · Aeq, (0..6, 0..n)
  Matrice Tt[6];   // its transpose, (0..n, 0..6)
  Matrice W[6];    // T · Kb, (0..6, 0..n)

  Matrice H3;  // rigid end segments of the shear-deformable beam, (0..3, 0..3)
  Matrice Av;  // Winkler: end displacements from the constants, (0..4, 0..4)
  Matrice Bf;  // Winkler: end forces from the constants, (0..4, 0..4)
  Matrice H5;  // Winkler with rigid ends: H, its transpose, H · K0 and the segments' soil
  Matrice Ht5;
  Matrice P5;
  Matrice S5;
  Matrice Kloc;  // local stiffness for the Winkler fixed-end forces, (0..6, 0..6)
};

}  // namespace qx
