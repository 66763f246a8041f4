// The modal data of a plane frame on a two-traverso shear frame: the modes against the closed
// form, and the spectral forces and displacements of each mode against the identities that
// hold whatever the modes: K·u = F for every mode, and with a flat spectrum the forces of all
// modes adding up to beta·g·m on every traverso.
#include <gtest/gtest.h>

#include <cmath>

#include "library/modale/Spettro.h"
#include "library/telaio/DatiModali.h"

namespace qx {
namespace {

struct DueTraversi {
  // K = k [3 -1; -1 1], masses m1 = 2, m2 = 1 (t); traverso 1 lists nodes 3, 2, traverso 2
  // node 5 (node 4 of that floor fully fixed, so not listed).
  static constexpr double k = 1000, beta = 0.3;
  DueTraversi() {
    T.NTraversi = 2;
    T.GruppiTraversi.Ridimensiona(0, 6);
    const int liste[] = {3, 2, 0, 5, 0};
    for (int i = 0; i < 5; ++i) T.GruppiTraversi(i + 1) = liste[i];
    K.Ridimensiona(0, 2, 0, 2);
    K(1, 1) = 3 * k, K(1, 2) = K(2, 1) = -k, K(2, 2) = k;
    DimensionaMasseSpettro(D, 2);
    D.Masse(1) = 20, D.Masse(2) = 10;  // technical units: a tenth of them in the calculation
    MasseDiCalcolo(D, 2, false);
    // A spectrum given by two points of the same ordinate: flat.
    D.ParSpettro(1) = 1, D.ParSpettro(2) = 2;
    D.PeriodiTR.Ridimensiona(1, 2);
    D.OrdinateTR.Ridimensiona(1, 2);
    D.PeriodiTR(1) = 0, D.PeriodiTR(2) = 10;
    D.OrdinateTR(1) = D.OrdinateTR(2) = beta;
    DimensionaModi(D, 2, 2);
    CalcolaModi(D, K, 2, 2);
  }
  TelaioGenerico T;
  Matrice K;
  DatiModali D;
};

TEST(DatiModali, ModiDellaFormaChiusa) {
  DueTraversi t;
  EXPECT_EQ(t.D.MasseCalc(1), 2);
  EXPECT_EQ(t.D.MasseCalc(2), 1);
  // det(K - w2 M) = 0: 2 w2^2 - 5 k w2 + 2 k^2 = 0, w2 = k/2 and 2k.
  EXPECT_NEAR(t.D.Omega2(1), t.k / 2, 1e-9 * t.k);
  EXPECT_NEAR(t.D.Omega2(2), 2 * t.k, 1e-9 * t.k);
  EXPECT_NEAR(t.D.Periodi(1), 2 * M_PI / std::sqrt(t.k / 2), 1e-9);
}

TEST(DatiModali, ForzeESpostamentiDiOgniModo) {
  DueTraversi t;
  double somma[3] = {0, 0, 0};
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    Vettore F(0, 2), u(0, 9);
    Matrice carichi(0, 5, 0, 3);
    ForzeModo(t.D, k, t.T, F, u, carichi);
    EXPECT_EQ(t.D.BetaModo(k), t.beta);
    // Each traverso's force on the first node of its list, and nowhere else.
    for (int n = 1; n <= 5; ++n)
      for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(carichi(n, c), c == 1 && n == 3 ? F(1) : c == 1 && n == 5 ? F(2) : 0);
    // The displacements on equations 1 and 2 are those the forces give: K u = F.
    EXPECT_NEAR(t.K(1, 1) * u(1) + t.K(1, 2) * u(2), F(1), 1e-9 * std::fabs(F(1)) + 1e-12);
    EXPECT_NEAR(t.K(2, 1) * u(1) + t.K(2, 2) * u(2), F(2), 1e-9 * std::fabs(F(2)) + 1e-12);
    for (int i = 3; i <= 9; ++i) EXPECT_EQ(u(i), 0);
    somma[1] += F(1);
    somma[2] += F(2);
  }
  // All modes of a flat spectrum: beta g m per traverso.
  EXPECT_NEAR(somma[1], t.beta * kGravita * 2, 1e-9);
  EXPECT_NEAR(somma[2], t.beta * kGravita * 1, 1e-9);
}

}  // namespace
}  // namespace qx
