/*
 * Checks the modal analysis of plane and space frames against closed forms, or against the same
 * quantities recomputed from the returned shapes. Piano and Spaziale size a result, pass it with
 * stiffness and mass to the library routine that fills it, and return it by value. Matrices and
 * vectors have a lower bound of 0, but degrees of freedom and modes count from 1. With as many
 * modes as degrees of freedom, the squared participations times the modal masses must add up to
 * the total mass, a check that does not depend on the sign of a mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "library/base/FineAnticipata.h"
#include "library/modale/AnalisiModale.h"
#include "tests/library/modale/FixtureModale.h"

namespace qx {
namespace {

using test::MatriceDa;
using test::VettoreDa;

// Omega2 and Autovettori span the N degrees of freedom even when fewer modes are wanted, while the
// modal quantities stop at NModi. MenoModiDeiGradiDiLiberta relies on this when it reads Omega2(3)
// with NModi = 1.
struct Modi : ModiCalcolati {
  explicit Modi(int N, int NModi) {
    Omega2.Ridimensiona(0, N);
    Autovettori.Ridimensiona(0, N, 0, N);
    Periodi.Ridimensiona(0, NModi);
    Partecipazione.Ridimensiona(0, NModi);
    InerziaModale.Ridimensiona(0, N, 0, NModi);
    MassaModale.Ridimensiona(0, NModi);
  }
};

Modi Piano(const Matrice& K, const Vettore& M, int N, int NModi) {
  Modi m(N, NModi);
  AnalisiModale(K, M, N, NModi, m);
  return m;
}

TEST(AnalisiModale, UnTraverso) {
  // omega2 = 400 / 25 = 16, so the period is 2 pi / 4. A single degree of freedom keeps the shape
  // 1 instead of 1 / sqrt(25) = 0.2, hence a modal mass of 25, not 1, and a participation of 25 /
  // 25 = 1.
  Modi m = Piano(MatriceDa({{400}}), VettoreDa({25}), 1, 1);
  EXPECT_EQ(m.Omega2(1), 16);
  EXPECT_EQ(m.Autovettori(1, 1), 1);
  // The exact comparison depends on this 14-decimal 2 pi: 2 * M_PI is about 6e-15 larger.
  EXPECT_EQ(m.Periodi(1), 6.28318530717958 / 4);
  EXPECT_EQ(m.InerziaModale(1, 1), 25);
  EXPECT_EQ(m.MassaModale(1), 25);
  EXPECT_EQ(m.Partecipazione(1), 1);
}

// Two storeys of equal stiffness and mass: omega2 = (3 -+ sqrt5)/2 k/m, shapes
// (1, (1 +- sqrt5)/2), participation sum(m phi)/sum(m phi²) of the unscaled shape times the
// norm of the scaled one.
TEST(AnalisiModale, TelaioDuePianiFormaChiusa) {
  const double k = 1000, mass = 10;
  Modi m = Piano(MatriceDa({{2 * k, -k}, {-k, k}}), VettoreDa({mass, mass}), 2, 2);
  const double s5 = std::sqrt(5.0);
  // Entry 0 is padding, so the index is the mode number. With k / mass = 100 the values are about
  // 38.2 and 261.8.
  const double w2[] = {0, (3 - s5) / 2 * k / mass, (3 + s5) / 2 * k / mass};
  const double forma[] = {0, (1 + s5) / 2, (1 - s5) / 2};
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(m.Omega2(i), w2[i], 1e-12 * w2[i]);
    EXPECT_NEAR(m.Periodi(i), 2 * M_PI / std::sqrt(w2[i]), 1e-12);
    // Scaled shape c·(1, forma) with c² m (1 + forma²) = 1.
    const double c = 1 / std::sqrt(mass * (1 + forma[i] * forma[i]));
    // The solver may return a mode with either sign. The participation changes sign with the
    // shape, so the same factor orients both.
    const double segno = m.Autovettori(1, i) > 0 ? 1 : -1;
    EXPECT_NEAR(segno * m.Autovettori(1, i), c, 1e-12);
    EXPECT_NEAR(segno * m.Autovettori(2, i), c * forma[i], 1e-12);
    // Mode 1 gives about 0.7236 / 0.1663 = 4.35 and mode 2 about 1.03; their squares, 18.94 and
    // 1.06, add up to the mass of 20.
    const double gamma = (1 + forma[i]) / (1 + forma[i] * forma[i]) / c;
    EXPECT_NEAR(segno * m.Partecipazione(i), gamma, 1e-11);
    EXPECT_NEAR(m.MassaModale(i), 1, 1e-12);
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(m.InerziaModale(j, i), mass * m.Autovettori(j, i));
  }
  // Mode 1 is the in-phase mode.
  EXPECT_GT(m.Autovettori(1, 1) * m.Autovettori(2, 1), 0);
}

TEST(AnalisiModale, DueTraversiMasseUnitarie) {
  Modi m = Piano(MatriceDa({{2, -1}, {-1, 1}}), VettoreDa({1, 1}), 2, 2);
  EXPECT_NEAR(m.Omega2(1), (3 - std::sqrt(5.0)) / 2, 1e-14);
  EXPECT_NEAR(m.Omega2(2), (3 + std::sqrt(5.0)) / 2, 1e-14);
}

// Uniform shear frame of n storeys: omega_r = 2 sqrt(k/m) sin((2r-1) pi / (2(2n+1))),
// shape phi_j = sin((2r-1) j pi / (2n+1)); the effective masses add up to the total mass.
TEST(AnalisiModale, TelaioUniformeTrePiani) {
  const int n = 3;
  const double k = 1000, mass = 10;
  // The last diagonal term is k, not 2k, because no storey stands above the top floor.
  Matrice K = MatriceDa({{2 * k, -k, 0}, {-k, 2 * k, -k}, {0, -k, k}});
  Modi m = Piano(K, VettoreDa({mass, mass, mass}), n, n);
  double somma = 0;
  for (int r = 1; r <= n; ++r) {
    const double w = 2 * std::sqrt(k / mass) * std::sin((2 * r - 1) * M_PI / (2 * (2 * n + 1)));
    EXPECT_NEAR(m.Periodi(r), 2 * M_PI / w, 1e-12);
    // phi is not scaled, so dividing L by sqrt(Mg) gives the participation of the shape with unit
    // modal mass.
    double L = 0, Mg = 0;
    for (int j = 1; j <= n; ++j) {
      const double phi = std::sin((2 * r - 1) * j * M_PI / (2 * n + 1));
      L += mass * phi;
      Mg += mass * phi * phi;
    }
    // The sign of a mode is free: compare magnitudes.
    EXPECT_NEAR(std::fabs(m.Partecipazione(r)), std::fabs(L) / std::sqrt(Mg), 1e-11);
    somma += m.Partecipazione(r) * m.Partecipazione(r) * m.MassaModale(r);
  }
  EXPECT_NEAR(somma, 3 * mass, 1e-10);
}

TEST(AnalisiModale, MasseEfficaciSommanoLaMassaTotale) {
  std::mt19937 gen(4242);
  std::uniform_real_distribution<double> rig(500, 5000), mas(1, 30);
  for (int n = 2; n <= 12; ++n) {
    // Shear frame with random storey stiffnesses and masses.
    Matrice K(0, n, 0, n);
    Vettore M(0, n);
    double totale = 0;
    for (int j = 1; j <= n; ++j) {
      // Storey j joins floors j - 1 and j, and storey 1 joins floor 1 to the ground, so it adds to
      // K(1, 1) alone. Stiffnesses 1000 and 2000 give the rows (3000, -2000) and (-2000, 2000).
      const double kj = rig(gen);
      K(j, j) += kj;
      if (j > 1) {
        K(j - 1, j - 1) += kj;
        K(j - 1, j) -= kj;
        K(j, j - 1) -= kj;
      }
      M(j) = mas(gen);
      totale += M(j);
    }
    Modi m = Piano(K, M, n, n);
    double somma = 0;
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(m.MassaModale(i), 1, 1e-10);
      double L = 0;
      // L uses the returned shape, so its sign agrees with the participation and no magnitudes are
      // needed.
      for (int j = 1; j <= n; ++j) L += M(j) * m.Autovettori(j, i);
      EXPECT_NEAR(m.Partecipazione(i), L, 1e-9 * std::fabs(L) + 1e-12);
      somma += m.Partecipazione(i) * m.Partecipazione(i) * m.MassaModale(i);
    }
    EXPECT_NEAR(somma, totale, 1e-9 * totale) << "n=" << n;
  }
}

TEST(AnalisiModale, MenoModiDeiGradiDiLiberta) {
  const Matrice K = MatriceDa({{2000, -1000, 0}, {-1000, 2000, -1000}, {0, -1000, 1000}});
  Modi m = Piano(K, VettoreDa({10, 10, 10}), 3, 1);
  EXPECT_GT(m.Omega2(3), m.Omega2(2));
  EXPECT_NE(m.Autovettori(1, 3), 0);
  EXPECT_EQ(m.Periodi.Hi1(), 1);
  EXPECT_EQ(m.InerziaModale.Hi2(), 1);
}

TEST(AnalisiModale, MassaNullaFatale) {
  try {
    Piano(MatriceDa({{2, -1}, {-1, 1}}), VettoreDa({1, 0}), 2, 2);
    // Reached only if the zero mass is accepted without an exception.
    FAIL();
  } catch (const ErroreFatale& e) {
    EXPECT_EQ(e.Testo(), "ERRORE - le matrici non sono definite positive");
  }
}

// Space frame.
Modi Spaziale(const Matrice& K, const Matrice& M, int n, int NModi, double angolo) {
  // n counts floors; each has two translations and a rotation, hence 3n rows.
  Modi m(3 * n, NModi);
  AnalisiModaleSpa(K, M, n, NModi, angolo, m);
  return m;
}

// One floor, uncoupled: the x, y and rotation modes separate; the participation is the
// direction cosine times sqrt(m).
TEST(AnalisiModaleSpa, ImpalcatoDisaccoppiato) {
  // The ratios 400 / 4, 900 / 4 and 5000 / 10 are already ascending, so mode i moves degree of
  // freedom i alone. Its shape 1 / sqrt(4) = 0.5 times the mass 4 gives the factor 2 below.
  const Matrice K = MatriceDa({{400, 0, 0}, {0, 900, 0}, {0, 0, 5000}});
  const Matrice M = MatriceDa({{4, 0, 0}, {0, 4, 0}, {0, 0, 10}});
  for (double angolo : {0.0, 30.0, 90.0}) {
    Modi m = Spaziale(K, M, 1, 3, angolo);
    EXPECT_NEAR(m.Omega2(1), 100, 1e-12);
    EXPECT_NEAR(m.Omega2(2), 225, 1e-12);
    EXPECT_NEAR(m.Omega2(3), 500, 1e-12);
    const double a = angolo / 180 * 3.14159265358979;
    EXPECT_NEAR(std::fabs(m.Partecipazione(1)), std::cos(a) * 2, 1e-14);
    EXPECT_NEAR(std::fabs(m.Partecipazione(2)), std::sin(a) * 2, 1e-14);
    EXPECT_EQ(m.Partecipazione(3), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(m.MassaModale(i), 1, 1e-14);
    if (angolo == 0) {
      EXPECT_EQ(m.Partecipazione(2), 0);
    }
    if (angolo == 90) {
      // cos of the 15-digit pi / 2 is not exactly 0.
      EXPECT_NE(m.Partecipazione(1), 0);
      EXPECT_LT(std::fabs(m.Partecipazione(1)), 1e-14);
    }
  }
}

// Two floors with eccentric masses and a random coupled stiffness: the modal inertia is
// M·phi, and the effective masses along the direction add up to r'·M·r = total mass.
TEST(AnalisiModaleSpa, MasseEfficaciEInerzia) {
  const int n = 2, N = 6;
  const double massa[] = {0, 20, 15}, ex[] = {0, 0.5, -1.2}, ey[] = {0, 0.8, 0.3},
               rho2[] = {0, 30, 25};
  Matrice M(0, N, 0, N);
  for (int f = 1; f <= n; ++f) {
    // The x terms of the floors come first, then y, then the rotations: floor 2 has 2, 4 and 6.
    const int x = f, y = f + n, t = f + 2 * n;
    M(x, x) = M(y, y) = massa[f];
    M(x, t) = M(t, x) = -massa[f] * ey[f];
    M(y, t) = M(t, y) = massa[f] * ex[f];
    M(t, t) = massa[f] * (rho2[f] + ex[f] * ex[f] + ey[f] * ey[f]);
  }
  std::mt19937 gen(99);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<double> A(N * N);
  for (auto& v : A) v = u(gen);
  Matrice K(0, N, 0, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) {
      // A'A plus the identity is symmetric positive definite, as the solver requires.
      double s = 0;
      for (int k = 0; k < N; ++k) s += A[k * N + i - 1] * A[k * N + j - 1];
      K(i, j) = 1000 * (s + (i == j ? 1 : 0));
    }
  const double angolo = 35;
  Modi m = Spaziale(K, M, n, N, angolo);
  const double a = angolo / 180 * 3.14159265358979;
  double somma = 0;
  for (int i = 1; i <= N; ++i) {
    EXPECT_NEAR(m.Periodi(i), 6.28318530717958 / std::sqrt(m.Omega2(i)), 1e-15);
    double Pr = 0;
    for (int j = 1; j <= N; ++j) {
      double d = 0;
      for (int l = 1; l <= N; ++l) d += M(j, l) * m.Autovettori(l, i);
      EXPECT_NEAR(m.InerziaModale(j, i), d, 1e-12);
      // Unit motion along the direction: cos for j = 1, 2, sin for 3, 4 and 0 for the rotations.
      // The eccentric terms therefore drop out of r'·M·r, leaving 20 + 15 = 35.
      const double r = j <= n ? std::cos(a) : j <= 2 * n ? std::sin(a) : 0;
      Pr += d * r;
    }
    EXPECT_NEAR(m.MassaModale(i), 1, 1e-10);
    EXPECT_NEAR(m.Partecipazione(i), Pr, 1e-10);
    somma += m.Partecipazione(i) * m.Partecipazione(i) * m.MassaModale(i);
  }
  EXPECT_NEAR(somma, massa[1] + massa[2], 1e-9);
}

}  // namespace
}  // namespace qx
