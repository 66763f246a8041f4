// Shared helpers of the member and frame tests: 6 x 6 arrays, closed-form plain-beam
// stiffness, congruence transforms, checks of symmetry and of equilibrium of a free member in
// global axes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "library/base/Matrice.h"
#include "library/base/TipoAsta.h"

namespace qx::test_aste {

// The kind of a type code, for the tables of cases written as codes.
inline TipoAsta Tipo(std::string_view codice) {
  TipoAsta t = TipoAsta::Q8;
  EXPECT_TRUE(TipoAstaDaCodice(codice, t)) << codice;
  return t;
}

inline Matrice Mat6() {
  return Matrice(0, 6, 0, 6);
}
inline Matrice Col6() {
  return Matrice(0, 6, 0, 1);
}

// Largest magnitude of a 6 x 6 matrix, for relative tolerances.
inline double Scala(const Matrice& K) {
  double s = 0;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) s = std::fmax(s, std::fabs(K(i, j)));
  return s;
}

inline void AttesoSimmetrica(const Matrice& K, double tolRel = 1e-13) {
  const double tol = tolRel * Scala(K);
  for (int i = 1; i <= 6; ++i)
    for (int j = i + 1; j <= 6; ++j) EXPECT_NEAR(K(i, j), K(j, i), tol) << i << "," << j;
}

// K · d for a 6-vector d (global end displacements).
inline void Prodotto6(const Matrice& K, const double d[6], double f[6]) {
  for (int i = 0; i < 6; ++i) {
    f[i] = 0;
    for (int j = 0; j < 6; ++j) f[i] += K(i + 1, j + 1) * d[j];
  }
}

// A free member (no soil) carries no resultant: every column's forces sum to zero and their
// moment about end 1 is zero; the three rigid-body motions produce no end force.
inline void AttesoEquilibrio(const Matrice& K, double dx, double dy, double tolRel = 1e-12) {
  const double tol = tolRel * Scala(K);
  for (int j = 1; j <= 6; ++j) {
    EXPECT_NEAR(K(1, j) + K(4, j), 0, tol) << "Fx col " << j;
    EXPECT_NEAR(K(2, j) + K(5, j), 0, tol) << "Fy col " << j;
    EXPECT_NEAR(K(3, j) + K(6, j) + dx * K(5, j) - dy * K(4, j), 0, tol * (1 + std::hypot(dx, dy)))
        << "M col " << j;
  }
  const double tx[6] = {1, 0, 0, 1, 0, 0};
  const double ty[6] = {0, 1, 0, 0, 1, 0};
  const double rz[6] = {0, 0, 1, -dy, dx, 1};  // rotation about end 1
  for (const double* d : {tx, ty, rz}) {
    double f[6];
    Prodotto6(K, d, f);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], 0, tol * (1 + std::hypot(dx, dy))) << i;
  }
}

// Local 6 x 6 stiffness of a beam from its bending terms kvv, kvt, ktt, ktt2 (v and rotation at
// both ends, plain-beam sign pattern) and its axial term ka.
inline void LocaleTrave(double kvv, double kvt, double ktt, double ktt2, double ka,
                        double K[6][6]) {
  const double v[6][6] = {{ka, 0, 0, -ka, 0, 0},         {0, kvv, kvt, 0, -kvv, kvt},
                          {0, kvt, ktt, 0, -kvt, ktt2},  {-ka, 0, 0, ka, 0, 0},
                          {0, -kvv, -kvt, 0, kvv, -kvt}, {0, kvt, ktt2, 0, -kvt, ktt}};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) K[i][j] = v[i][j];
}

// C = Tᵀ · K · T, every term summed in the order of k, then m.
template <int n>
void Congruenza(const double (&T)[n][n], const double (&K)[n][n], double (&C)[n][n]) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double t = 0;
      for (int k = 0; k < n; ++k)
        for (int m = 0; m < n; ++m) t += T[k][i] * K[k][m] * T[m][j];
      C[i][j] = t;
    }
}

// Global = R · Kloc · Rᵀ for a member of direction (c, s): the congruence with Rᵀ, which
// turns global end components into local ones.
inline void Globale(const double (&Kl)[6][6], double c, double s, double (&K)[6][6]) {
  double Rt[6][6] = {};
  for (int b = 0; b < 6; b += 3) {
    Rt[b][b] = c;
    Rt[b][b + 1] = s;
    Rt[b + 1][b] = -s;
    Rt[b + 1][b + 1] = c;
    Rt[b + 2][b + 2] = 1;
  }
  Congruenza(Rt, Kl, K);
}

inline void AttesoUguale(const Matrice& K, const double Ref[6][6], double tolRel) {
  double s = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) s = std::fmax(s, std::fabs(Ref[i][j]));
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      EXPECT_NEAR(K(i, j), Ref[i - 1][j - 1], tolRel * s) << i << "," << j;
}

}  // namespace qx::test_aste
