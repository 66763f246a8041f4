// Independent truth for the frame tests: closed-form member matrices, a full matrix
// assembled term by term and a dense solve.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "library/base/Matrice.h"
#include "library/dati/Nodo.h"
#include "tests/library/aste/AiutiAste.h"

namespace qx::prova {

using Piena = std::vector<std::vector<double>>;

// Global stiffness R·k·Rᵀ (R local to global) of a plane Euler-Bernoulli beam as a
// (0..6, 0..6) array.
inline Matrice RigidezzaGlobaleTrave(double xi, double yi, double xj, double yj, double E, double A,
                                     double I) {
  const double L = std::hypot(xj - xi, yj - yi), c = (xj - xi) / L, s = (yj - yi) / L;
  double Kl[6][6], Kg[6][6];
  test_aste::LocaleTrave(12 * E * I / (L * L * L), 6 * E * I / (L * L), 4 * E * I / L,
                         2 * E * I / L, E * A / L, Kl);
  test_aste::Globale(Kl, c, s, Kg);
  Matrice K(0, 6, 0, 6);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) K(i + 1, j + 1) = Kg[i][j];
  return K;
}

// The nodes 0..Hi1 of a spring table (node, 1..3), for the spring assembly.
inline Array<Nodo> NodiConMolle(const Matrice& Molle) {
  Array<Nodo> nodi(0, Molle.Hi1());
  for (int n = 0; n <= Molle.Hi1(); ++n)
    for (int k = 1; k <= 3; ++k) nodi(n).CostElastiche[static_cast<std::size_t>(k)] = Molle(n, k);
  return nodi;
}

// Adds an element matrix of the nodes `nodi` into a full matrix indexed by equation - 1.
inline void AggiungiPiena(Piena& K, const Array<int>& Gdl, const std::vector<int>& nodi,
                          const Matrice& Ke) {
  const int n = 3 * static_cast<int>(nodi.size());
  for (int r = 1; r <= n; ++r)
    for (int s = 1; s <= n; ++s) {
      const int er = Gdl(nodi[(r - 1) / 3], (r - 1) % 3 + 1);
      const int es = Gdl(nodi[(s - 1) / 3], (s - 1) % 3 + 1);
      if (er != 0 && es != 0) K[er - 1][es - 1] += Ke(r, s);
    }
}

// Gaussian elimination with partial pivoting.
inline std::vector<double> RisolviPiena(Piena K, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(K[i][k]) > std::fabs(K[p][k])) p = i;
    std::swap(K[k], K[p]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i < n; ++i) {
      const double f = K[i][k] / K[k][k];
      for (int j = k; j < n; ++j) K[i][j] -= f * K[k][j];
      b[i] -= f * b[k];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    for (int j = k + 1; j < n; ++j) b[k] -= K[k][j] * b[j];
    b[k] /= K[k][k];
  }
  return b;
}

}  // namespace qx::prova
