// Test systems for the solvers: random symmetric positive-definite stiffness in the three
// blocks, the full matrix rebuilt from them, and a literal loop-by-loop condensation to
// compare the solver with.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "library/base/Matrice.h"

namespace qx::prova {

struct Sistema {
  int NT = 0, NA = 0, Banda = 1;
  Matrice KTT, KTA, KAA;
  std::vector<std::vector<double>> piena;  // order NT + NA, from index 1
};

// Random blocks: a fraction `zeri` of the off-diagonal terms is exactly 0; the diagonal
// dominates its row, so the matrix is positive definite.
inline Sistema SistemaCasuale(int NT, int NA, int Banda, unsigned seme, double zeri = 0.2) {
  Sistema s;
  s.NT = NT;
  s.NA = NA;
  s.Banda = Banda;
  const int n = NT + NA;
  std::mt19937 gen(seme);
  std::uniform_real_distribution<double> val(-1.0, 1.0), u(0.0, 1.0);
  std::vector<std::vector<double>> K(n + 1, std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const bool entrambiAltri = i > NT && j > NT;
      if (entrambiAltri && j - i >= Banda) continue;
      if (u(gen) < zeri) continue;
      K[i][j] = K[j][i] = val(gen);
    }
  for (int i = 1; i <= n; ++i) {
    double somma = 0.0;
    for (int j = 1; j <= n; ++j)
      if (j != i) somma += std::fabs(K[i][j]);
    K[i][i] = somma + 0.5 + u(gen);
  }
  s.piena = K;
  s.KTT.Ridimensiona(0, NT, 0, NT);
  s.KTA.Ridimensiona(0, NT, 0, NA);
  s.KAA.Ridimensiona(0, NA, 0, Banda);
  for (int i = 1; i <= NT; ++i) {
    for (int j = i; j <= NT; ++j) s.KTT(i, j) = K[i][j];
    for (int k = 1; k <= NA; ++k) s.KTA(i, k) = K[i][NT + k];
  }
  for (int i = 1; i <= NA; ++i)
    for (int d = 1; d <= Banda && i + d - 1 <= NA; ++d) s.KAA(i, d) = K[NT + i][NT + i + d - 1];
  return s;
}

// The condensation and factorisation written loop by loop in the order the solver states.
inline void TriangK2Letterale(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase) {
  const int NT = KTT.Hi1(), NA = KTA.Hi2();
  if (Fase != 2)
    for (int k = NA; k >= 1; --k) {
      const double p = KAA(k, 1);
      const int s = k - std::min(k, Banda) + 1;
      for (int i = k - 1; i >= s; --i) {
        const double c = KAA(i, k - i + 1);
        if (c == 0.0) continue;
        const double r = c / p;
        for (int j = 1; j <= NT; ++j) KTA(j, i) = KTA(j, i) - r * KTA(j, k);
        for (int m = s; m <= i; ++m) KAA(m, i - m + 1) = KAA(m, i - m + 1) - r * KAA(m, k - m + 1);
        KAA(i, k - i + 1) = r;
      }
      for (int i = NT; i >= 1; --i) {
        const double c = KTA(i, k);
        if (c == 0.0) continue;
        const double r = c / p;
        for (int j = 1; j <= i; ++j) KTT(j, i) = KTT(j, i) - r * KTA(j, k);
        KTA(i, k) = r;
      }
    }
  if (Fase != 1)
    for (int k = NT; k >= 1; --k) {
      const double p = KTT(k, k);
      for (int i = k - 1; i >= 1; --i) {
        const double c = KTT(i, k);
        if (c == 0.0) continue;
        const double r = c / p;
        for (int j = 1; j <= i; ++j) KTT(j, i) = KTT(j, i) - r * KTT(j, k);
        KTT(i, k) = r;
      }
    }
}

inline void RisolveK2Letterale(const Matrice& KTT, const Matrice& KTA, const Matrice& KAA,
                               int Banda, int Fase, Vettore& B) {
  const int NT = KTT.Hi1(), NA = KTA.Hi2();
  if (Fase == 0 || Fase == 1)
    for (int k = NA; k >= 1; --k) {
      const double x = B(NT + k);
      B(NT + k) = x / KAA(k, 1);
      const int s = k - std::min(k, Banda) + 1;
      for (int i = k - 1; i >= s; --i) B(NT + i) = B(NT + i) - x * KAA(i, k - i + 1);
      for (int i = 1; i <= NT; ++i) B(i) = B(i) - x * KTA(i, k);
    }
  if (Fase == 0) {
    for (int k = NT; k >= 1; --k) {
      const double x = B(k);
      B(k) = x / KTT(k, k);
      for (int i = 1; i <= k - 1; ++i) B(i) = B(i) - x * KTT(i, k);
    }
    for (int k = 1; k <= NT; ++k)
      for (int i = k + 1; i <= NT; ++i) B(i) = B(i) - KTT(k, i) * B(k);
  }
  if (Fase == 0 || Fase == 2) {
    for (int k = 1; k <= NT; ++k)
      for (int i = 1; i <= NA; ++i) B(NT + i) = B(NT + i) - B(k) * KTA(k, i);
    for (int k = 1; k <= NA; ++k) {
      const int h = std::min(NA - k + 1, Banda);
      for (int i = k + 1; i <= k + h - 1; ++i)
        B(NT + i) = B(NT + i) - B(NT + k) * KAA(k, i - k + 1);
    }
  }
}

// Bitwise equality of the used part (from index 1) and of row/column 0 of two arrays.
inline bool Identiche(const Matrice& a, const Matrice& b) {
  if (a.Size() != b.Size()) return false;
  for (std::size_t i = 0; i < a.Size(); ++i) {
    const double x = a.Dati()[i], y = b.Dati()[i];
    if (!(x == y || (std::isnan(x) && std::isnan(y))) || std::signbit(x) != std::signbit(y))
      return false;
  }
  return true;
}

}  // namespace qx::prova
