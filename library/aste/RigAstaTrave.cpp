/*
 * Writes the global stiffness of a shear-free beam with the rotation already multiplied out, so it
 * needs no work matrices.
 */
#include "library/aste/RigAstaTrave.h"

#include <cmath>

#include "library/aste/Geometria.h"

namespace qx {

void RigAstaTrave(const DatiRigidezza& d, double& L, double& Sen, double& Cos, Matrice& RotAsta,
                  Matrice& KGlobAsta) {
  const double E = d.E, A = d.A, I = d.I;
  Geometria(0, d.DX, 0, d.DY, L, Sen, Cos, RotAsta);
  Assert(KGlobAsta.NDim() == 2 && KGlobAsta.Hi1() == 6 && KGlobAsta.Hi2() == 6 &&
             KGlobAsta.Lo1() <= 1 && KGlobAsta.Lo2() <= 1,
         "KGlobAsta must be 6 x 6");

  const double c = Cos;
  const double s = Sen;
  const double ea = E * A / L;
  const double k12 = 12 * E * I / std::pow(L, 3);
  const double k6 = 6 * E * I / std::pow(L, 2);
  const double m4 = 4 * E * I / L;
  const double m2 = 2 * E * I / L;

  // With c = 1, s = 0, p is EA/L and q is 12EI/L³; with c = 0, s = 1 they swap. In both cases t is
  // 0.
  const double p = std::pow(c, 2) * ea + std::pow(s, 2) * k12;
  const double q = std::pow(s, 2) * ea + std::pow(c, 2) * k12;
  const double t = c * s * (ea - k12);
  const double g = s * k6;
  const double h = c * k6;

  // Rows 4 and 5 are rows 1 and 2 with the sign changed; rows 3 and 6 differ only in m4 and m2
  // trading places.
  const double righe[6][6] = {{p, t, -g, -p, -t, -g}, {t, q, h, -t, -q, h},
                              {-g, h, m4, g, -h, m2}, {-p, -t, g, p, t, g},
                              {-t, -q, -h, t, q, -h}, {-g, h, m2, g, -h, m4}};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) KGlobAsta(i + 1, j + 1) = righe[i][j];
  }
}

}  // namespace qx
