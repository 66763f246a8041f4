/*
 * Turns the end coordinates into the length, direction and rotation matrix that the member
 * routines build on.
 */
#include "library/aste/Geometria.h"

#include <cmath>

#include "library/matrici/Matrici.h"

namespace qx {

void Geometria(double Xi, double Xj, double Yi, double Yj, double& L, double& Sen, double& Cos,
               Matrice& RotAsta) {
  const double dx = Xj - Xi;
  const double dy = Yj - Yi;
  L = std::sqrt(dx * dx + dy * dy);
  // Tested before the divisions by L; the throw leaves Sen, Cos and RotAsta as they were.
  if (L == 0) throw ErroreAstaNulla();
  Sen = dy / L;
  Cos = dx / L;
  AzzeraMat(RotAsta);
  RotAsta(1, 1) = Cos;
  RotAsta(2, 2) = Cos;
  RotAsta(4, 4) = Cos;
  RotAsta(5, 5) = Cos;
  RotAsta(1, 2) = -Sen;
  RotAsta(4, 5) = -Sen;
  RotAsta(2, 1) = Sen;
  RotAsta(5, 4) = Sen;
  RotAsta(3, 3) = 1;
  RotAsta(6, 6) = 1;
}

}  // namespace qx
