#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "library/modale/Jacobi.h"
#include "tests/library/modale/FixtureModale.h"

namespace qx {
namespace {

using test::MatriceDa;
using test::VettoreDa;

struct Risultato {
  Matrice phi;
  Vettore w2;
};

Risultato Risolvi(const Matrice& K, const Array<double>& M, int N, double RTOL = 0, int NSMAX = 0) {
  Risultato r{Matrice(0, N, 0, N), Vettore(0, N)};
  Jacobi(K, M, N, RTOL, NSMAX, r.phi, r.w2);
  return r;
}

std::string MessaggioFatale(const Matrice& K, const Array<double>& M, int N) {
  return prova::MessaggioFatale([&] { Risolvi(K, M, N); });
}

TEST(Jacobi, UnSoloGradoDiLibertaNonNormalizzato) {
  Risultato r = Risolvi(MatriceDa({{4}}), VettoreDa({2}), 1);
  EXPECT_EQ(r.w2(1), 2);
  EXPECT_EQ(r.phi(1, 1), 1);
}

TEST(Jacobi, DueGradiMasseUnitarieVettoreOMatrice) {
  const Matrice K = MatriceDa({{2, -1}, {-1, 2}});
  const double h = std::sqrt(0.5);
  for (const Array<double>& M : {VettoreDa({1, 1}), MatriceDa({{1, 0}, {0, 1}})}) {
    Risultato r = Risolvi(K, M, 2);
    EXPECT_NEAR(r.w2(1), 1, 1e-12);
    EXPECT_NEAR(r.w2(2), 3, 1e-12);
    EXPECT_NEAR(r.phi(1, 1), h, 1e-15);
    EXPECT_NEAR(r.phi(2, 1), h, 1e-15);
    EXPECT_NEAR(r.phi(1, 2), h, 1e-15);
    EXPECT_NEAR(r.phi(2, 2), -h, 1e-15);
  }
}

TEST(Jacobi, DisaccoppiatoOrdinatoPerAutovalori) {
  Risultato r = Risolvi(MatriceDa({{8, 0, 0}, {0, 2, 0}, {0, 0, 9}}), VettoreDa({2, 2, 1}), 3);
  const double h = std::sqrt(0.5);
  const double atteso_w2[] = {0, 1, 4, 9};
  const double atteso[4][4] = {{}, {0, 0, h, 0}, {0, h, 0, 0}, {0, 0, 0, 1}};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(r.w2(j), atteso_w2[j]);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(r.phi(i, j), atteso[i][j], 1e-15) << i << "," << j;
  }
}

TEST(Jacobi, AutovaloriUgualiScambiatiDallOrdinamento) {
  Risultato r = Risolvi(MatriceDa({{2, 0, 0}, {0, 2, 0}, {0, 0, 1}}), VettoreDa({1, 1, 1}), 3);
  EXPECT_EQ(r.w2(1), 1);
  EXPECT_EQ(r.w2(2), 2);
  EXPECT_EQ(r.w2(3), 2);
  // Columns: unit vectors of degrees of freedom 3, 2, 1.
  const int dof[] = {0, 3, 2, 1};
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.phi(i, j), i == dof[j] ? 1 : 0);
}

TEST(Jacobi, TelaioTrePiani) {
  const Matrice K = MatriceDa({{2000, -1000, 0}, {-1000, 2000, -1000}, {0, -1000, 1000}});
  const Vettore M = VettoreDa({10, 10, 10});
  Risultato r = Risolvi(K, M, 3);
  // Closed form of the uniform shear frame: omega2 = 4 k/m sin²((2r-1) pi / 14).
  for (int j = 1; j <= 3; ++j) {
    const double s = std::sin((2 * j - 1) * M_PI / 14);
    EXPECT_NEAR(r.w2(j), 400 * s * s, 1e-10 * r.w2(j));
  }
  EXPECT_NEAR(r.w2(1), 19.80623, 1e-5);
  EXPECT_NEAR(r.w2(2), 155.49581, 1e-5);
  EXPECT_NEAR(r.w2(3), 324.69796, 1e-5);
  const double atteso[4][4] = {{},
                               {0, 0.103718, 0.233052, 0.186893},
                               {0, 0.186893, 0.103718, -0.233052},
                               {0, 0.233052, -0.186893, 0.103718}};
  for (int j = 1; j <= 3; ++j) {
    double massa = 0;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(r.phi(i, j), atteso[i][j], 1e-6);
      massa += 10 * r.phi(i, j) * r.phi(i, j);
    }
    EXPECT_NEAR(massa, 1, 1e-12);
  }
}

// A chain of three equal springs and masses: omega2_k = 400 sin^2((2k - 1) pi / 14). A limit of
// two sweeps stops the iteration before it meets its tolerance, without a message: the result
// is still near the exact values, but visibly short of the converged ones.
TEST(Jacobi, LimiteDiSpazzateSilenzioso) {
  const Matrice K = MatriceDa({{2000, -1000, 0}, {-1000, 2000, -1000}, {0, -1000, 1000}});
  const Vettore M = VettoreDa({10, 10, 10});
  const Risultato limitato = Risolvi(K, M, 3, 0, 1);
  const Risultato convergente = Risolvi(K, M, 3);
  double scarto = 0;
  for (int k = 1; k <= 3; ++k) {
    const double s = std::sin((2 * k - 1) * M_PI / 14), esatto = 400 * s * s;
    EXPECT_NEAR(convergente.w2(k), esatto, 1e-12 * esatto) << k;
    EXPECT_NEAR(limitato.w2(k), esatto, 1e-6 * esatto) << k;
    scarto = std::max(scarto, std::fabs(limitato.w2(k) - esatto) / esatto);
  }
  EXPECT_GT(scarto, 1e-9);  // the limit was hit: not converged to the tolerance
}

TEST(Jacobi, DefaultRestituiti) {
  double RTOL = 0;
  int NSMAX = 0;
  Matrice phi(0, 2, 0, 2);
  Vettore w2(0, 2);
  Jacobi(MatriceDa({{2, -1}, {-1, 2}}), VettoreDa({1, 1}), 2, RTOL, NSMAX, phi, w2);
  EXPECT_EQ(RTOL, 1E-12);
  EXPECT_EQ(NSMAX, 15);
}

TEST(Jacobi, UscitaSoloDaIndice1) {
  Matrice phi(0, 2, 0, 2);
  Vettore w2(0, 2);
  phi.Riempi(-7);
  w2.Riempi(-7);
  double RTOL = 0;
  int NSMAX = 0;
  Jacobi(MatriceDa({{2, -1}, {-1, 2}}), VettoreDa({1, 1}), 2, RTOL, NSMAX, phi, w2);
  EXPECT_EQ(w2(0), -7);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(phi(0, i), -7);
    EXPECT_EQ(phi(i, 0), -7);
  }
}

TEST(Jacobi, MatriciNonDefinitePositive) {
  const std::string msg = "ERRORE - le matrici non sono definite positive";
  const Matrice K2 = MatriceDa({{2, -1}, {-1, 2}});
  const double nan = std::nan("");
  // Zero, negative or not-a-number mass; zero or negative diagonal stiffness.
  EXPECT_EQ(MessaggioFatale(K2, VettoreDa({1, 0}), 2), msg);
  EXPECT_EQ(MessaggioFatale(K2, VettoreDa({-1, 1}), 2), msg);
  EXPECT_EQ(MessaggioFatale(K2, VettoreDa({1, nan}), 2), msg);
  EXPECT_EQ(MessaggioFatale(K2, VettoreDa({1, HUGE_VAL}), 2), msg);
  EXPECT_EQ(MessaggioFatale(MatriceDa({{0, 0}, {0, 1}}), VettoreDa({1, 1}), 2), msg);
  EXPECT_EQ(MessaggioFatale(MatriceDa({{-3}}), VettoreDa({1}), 1), msg);
  EXPECT_EQ(MessaggioFatale(MatriceDa({{1}}), VettoreDa({0}), 1), msg);
  EXPECT_EQ(MessaggioFatale(K2, MatriceDa({{1, 0}, {0, 0}}), 2), msg);
  // Indefinite with a positive diagonal: found after the first sweep.
  EXPECT_EQ(MessaggioFatale(MatriceDa({{1, 2}, {2, 1}}), VettoreDa({1, 1}), 2), msg);
  // A NaN off the diagonal never reaches the results.
  EXPECT_EQ(MessaggioFatale(MatriceDa({{2, nan}, {nan, 2}}), VettoreDa({1, 1}), 2), msg);
}

// The pair's scale does not matter: far beyond the usual units the modes are those of the
// unit pair, scaled (the products of the iteration would otherwise overflow or underflow).
TEST(Jacobi, ScalaDelleMatrici) {
  const double k[3][3] = {{2000, -1000, 0}, {-1000, 2000, -1000}, {0, -1000, 1000}};
  Matrice K(0, 3, 0, 3);
  Vettore M(0, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) K(i, j) = k[i - 1][j - 1];
  M.Riempi(10);
  const Risultato base = Risolvi(K, M, 3);
  for (double ck : {1e-150, 1.0, 1e150}) {
    for (double cm : {1e-300, 1e-200, 4.0, 1e200, 1e300}) {
      Matrice Ks(0, 3, 0, 3);
      Vettore Ms(0, 3);
      for (int i = 1; i <= 3; ++i) {
        Ms(i) = M(i) * cm;
        for (int j = 1; j <= 3; ++j) Ks(i, j) = K(i, j) * ck;
      }
      if (ck / cm < 1e-305 || ck / cm > 1e305) {
        // omega² beyond the range of a double: no result.
        EXPECT_EQ(MessaggioFatale(Ks, Ms, 3), "ERRORE - le matrici non sono definite positive");
        continue;
      }
      const Risultato r = Risolvi(Ks, Ms, 3);
      for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(r.w2(j) / (base.w2(j) * ck / cm), 1, 1e-12) << ck << " " << cm;
        for (int i = 1; i <= 3; ++i)
          EXPECT_NEAR(r.phi(i, j) * std::sqrt(cm), base.phi(i, j), 1e-12) << ck << " " << cm;
      }
    }
  }
  // Beyond the range of a double: no result.
  Vettore Mminima(0, 3);
  Mminima.Riempi(1e-310);
  EXPECT_EQ(MessaggioFatale(K, Mminima, 3), "ERRORE - le matrici non sono definite positive");
}

// Random symmetric positive definite pairs against the reference solution.
struct Coppia {
  Matrice K, Mm;
  Vettore Mv;
  test::Denso Kd, Md;
};

Coppia CoppiaCasuale(std::mt19937& gen, int n, bool massaPiena) {
  std::uniform_real_distribution<double> u(-1, 1), pos(0.5, 2);
  Coppia c{Matrice(0, n, 0, n), Matrice(0, n, 0, n), Vettore(0, n), {}, {}};
  c.Kd.assign(n * n, 0);
  c.Md.assign(n * n, 0);
  // K = A'A + n I, M = B'B/n + I (full) or a random diagonal.
  std::vector<double> A(n * n), B(n * n);
  for (auto& x : A) x = u(gen);
  for (auto& x : B) x = u(gen);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double sk = 0, sm = 0;
      for (int k = 0; k < n; ++k) {
        sk += A[k * n + i] * A[k * n + j];
        sm += B[k * n + i] * B[k * n + j];
      }
      c.Kd[i * n + j] = sk + (i == j ? 0.3 * n : 0);
      c.Md[i * n + j] = massaPiena ? sm / n + (i == j ? 1 : 0) : 0;
    }
  for (int i = 0; i < n; ++i) {
    if (!massaPiena) c.Md[i * n + i] = pos(gen);
    c.Mv(i + 1) = c.Md[i * n + i];
    for (int j = 0; j < n; ++j) {
      c.K(i + 1, j + 1) = c.Kd[i * n + j];
      c.Mm(i + 1, j + 1) = c.Md[i * n + j];
    }
  }
  return c;
}

void VerificaCoppia(const Coppia& c, int n, bool massaPiena) {
  std::vector<double> lam;
  test::Denso X;
  test::AutosoluzioneRiferimento(c.Kd, c.Md, n, lam, X);
  Risultato r = massaPiena ? Risolvi(c.K, c.Mm, n) : Risolvi(c.K, c.Mv, n);
  for (int j = 1; j <= n; ++j) {
    EXPECT_NEAR(r.w2(j), lam[j - 1], 1e-10 * std::fabs(lam[j - 1])) << "n=" << n << " j=" << j;
    if (j > 1) {
      EXPECT_LE(r.w2(j - 1), r.w2(j));
    }
  }
  // M-orthonormal modes; K phi = omega2 M phi.
  for (int a = 1; a <= n; ++a) {
    for (int b = a; b <= n; ++b) {
      double s = 0;
      for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= n; ++k) s += r.phi(i, a) * c.Md[(i - 1) * n + k - 1] * r.phi(k, b);
      EXPECT_NEAR(s, a == b ? 1 : 0, 1e-10) << "n=" << n << " modi " << a << "," << b;
    }
    double residuo = 0, scala = 0;
    for (int i = 1; i <= n; ++i) {
      double kp = 0, mp = 0;
      for (int k = 1; k <= n; ++k) {
        kp += c.Kd[(i - 1) * n + k - 1] * r.phi(k, a);
        mp += c.Md[(i - 1) * n + k - 1] * r.phi(k, a);
      }
      residuo = std::max(residuo, std::fabs(kp - r.w2(a) * mp));
      scala = std::max(scala, std::fabs(kp));
    }
    EXPECT_LT(residuo, 1e-9 * scala) << "n=" << n << " modo " << a;
    // Same shape as the reference, up to the sign (the spectrum of a random pair is simple).
    double dot = 0;
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= n; ++k)
        dot += r.phi(i, a) * c.Md[(i - 1) * n + k - 1] * X[(k - 1) * n + a - 1];
    EXPECT_NEAR(std::fabs(dot), 1, 1e-8) << "n=" << n << " modo " << a;
  }
}

TEST(Jacobi, CoppieCasualiMasseConcentrate) {
  std::mt19937 gen(12345);
  for (int n = 2; n <= 30; ++n) VerificaCoppia(CoppiaCasuale(gen, n, false), n, false);
}

TEST(Jacobi, CoppieCasualiMassaPiena) {
  std::mt19937 gen(777);
  for (int n = 2; n <= 30; ++n) VerificaCoppia(CoppiaCasuale(gen, n, true), n, true);
}

}  // namespace
}  // namespace qx
