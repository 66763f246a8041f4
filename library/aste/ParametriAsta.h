// The numbers of one member form, as the natural and global stiffness routines take them.
#pragma once

namespace qx {

// Moduli E, G (force per m2), Chi = A / AChi, area A (m2), inertia I (m4), length L (m), the
// rigid end lengths a, b as fractions of L, the Winkler modulus k (force per m3, already
// times 1000) and the width Bw (m) of the soil. Each form reads the numbers it needs.
struct ParametriAsta {
  double E = 0, G = 0, Chi = 0, A = 0, I = 0, L = 0;
  double a = 0, b = 0;
  double k = 0, Bw = 0;
};

}  // namespace qx
