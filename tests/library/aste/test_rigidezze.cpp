// Member geometry and the stiffness of the free member forms, against closed-form beam theory.
#include <gtest/gtest.h>

#include <cmath>

#include "library/aste/Geometria.h"
#include "library/aste/RigAstaTrave.h"
#include "library/aste/RigidezzeGlobali.h"
#include "library/aste/RigidezzeNaturali.h"
#include "library/base/FineAnticipata.h"
#include "tests/library/aste/AiutiAste.h"

namespace qx {
namespace {

using namespace test_aste;

constexpr double E = 3.0e7, G = 0.45 * 3.0e7, A = 0.18, I = 0.0054;

TEST(Geometria, LunghezzaDirezioneRotazione) {
  Matrice R = Mat6();
  R.Riempi(7);  // row and column 0 must stay as they were
  double L, s, c;
  // The end coordinates go in as x1, x2, y1, y2, not point by point: this member rises from (0, 0)
  // to (0, 3). R then holds two equal 3 x 3 blocks, one per end, with c on the diagonal and -s
  // above it.
  Geometria(0, 0, 0, 3, L, s, c, R);
  EXPECT_EQ(L, 3);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(R(1, 2), -1);
  EXPECT_EQ(R(2, 1), 1);
  EXPECT_EQ(R(3, 3), 1);
  EXPECT_EQ(R(4, 5), -1);
  EXPECT_EQ(R(5, 4), 1);
  EXPECT_EQ(R(6, 6), 1);
  EXPECT_EQ(R(1, 4), 0);
  EXPECT_EQ(R(0, 0), 7);

  // A member running backwards, dx = -4 and dy = -3, keeps its signs: the length is positive while
  // both c and s are negative, so R(4, 5) = -s = 0.6.
  Geometria(4, 0, 3, 0, L, s, c, R);
  EXPECT_EQ(L, 5);
  EXPECT_DOUBLE_EQ(c, -0.8);
  EXPECT_DOUBLE_EQ(s, -0.6);
  EXPECT_DOUBLE_EQ(R(4, 4), -0.8);
  EXPECT_DOUBLE_EQ(R(4, 5), 0.6);
}

TEST(Geometria, LunghezzaNullaFatale) {
  Matrice R = Mat6();
  double L = -1, s, c;
  try {
    Geometria(2.5, 2.5, 1, 1, L, s, c, R);
    FAIL() << "no fatal end";
  } catch (const ErroreFatale& e) {
    EXPECT_EQ(e.Testo(), "ERRORE 1 in Geometria - asta di lunghezza nulla");
  }
  // L started at -1, so this shows that the null length is stored before the exception leaves; s
  // and c are not read, as they may still be unset.
  EXPECT_EQ(L, 0);
  Matrice K = Mat6();
  EXPECT_THROW(RigAstaTrave({.DX = 1 - 1, .DY = 2 - 2, .A = A, .I = I, .E = E}, L, s, c, R, K),
               ErroreFatale);
}

// The closed form of the plain beam for horizontal, vertical and inclined members.
TEST(RigAstaTrave, TerminiChiusiEquilibrio) {
  Matrice R = Mat6(), K = Mat6();
  double L, s, c;
  RigAstaTrave({.DX = 7 - 1, .DY = 2 - 2, .A = A, .I = I, .E = E}, L, s, c, R, K);
  const double l = 6;
  EXPECT_DOUBLE_EQ(K(1, 1), E * A / l);
  EXPECT_DOUBLE_EQ(K(2, 2), 12 * E * I / (l * l * l));
  EXPECT_DOUBLE_EQ(K(2, 3), 6 * E * I / (l * l));
  EXPECT_DOUBLE_EQ(K(3, 3), 4 * E * I / l);
  EXPECT_DOUBLE_EQ(K(3, 6), 2 * E * I / l);
  EXPECT_EQ(K(1, 2), 0);
  EXPECT_EQ(K(1, 3), 0);
  AttesoSimmetrica(K);
  AttesoEquilibrio(K, 6, 0);

  // On a vertical member the roles swap: the axial term moves to K(2, 2) and the bending term to
  // K(1, 1). Local v is minus global x here, hence the negative K(1, 3). The divisors 64 and 16
  // are 4³ and 4².
  RigAstaTrave({.DX = 0, .DY = 4, .A = A, .I = I, .E = E}, L, s, c, R, K);
  EXPECT_DOUBLE_EQ(K(1, 1), 12 * E * I / 64);
  EXPECT_DOUBLE_EQ(K(2, 2), E * A / 4);
  EXPECT_DOUBLE_EQ(K(1, 3), -6 * E * I / 16);
  AttesoEquilibrio(K, 0, 4);

  // Inclined member with dx = -3, dy = 4, so L = 5. The reference matrix below uses the L, s and c
  // that this call returns and must be formed after it.
  RigAstaTrave({.DX = -2 - 1, .DY = 5 - 1, .A = A, .I = I, .E = E}, L, s, c, R, K);
  double Kl[6][6], Kg[6][6];
  LocaleTrave(12 * E * I / std::pow(L, 3), 6 * E * I / (L * L), 4 * E * I / L, 2 * E * I / L,
              E * A / L, Kl);
  Globale(Kl, c, s, Kg);
  AttesoUguale(K, Kg, 1e-14);
  AttesoSimmetrica(K);
  AttesoEquilibrio(K, -3, 4);
}

// Timoshenko beam, written with Φ = 12·E·I·χ / (G·A·L²): 12EI/(L³(1+Φ)), 6EI/(L²(1+Φ)),
// (4+Φ)EI/(L(1+Φ)), (2-Φ)EI/(L(1+Φ)).
TEST(RigAstaTraveTaglio, Timoshenko) {
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6(), Kt = Mat6();
  double L, s, c;
  // With L = 5, Φ is 0.032 · χ: 0 for no shear, 0.0384 for an ordinary section and 0.96 for a
  // strong shear effect, where the far-end term (2-Φ) is nearly halved.
  for (double chi : {0.0, 1.2, 30.0}) {
    // The stiffness routine takes L and R ready made, so the geometry has to come first. It is
    // repeated on each pass, before R and L are used again.
    Geometria(0.5, 3.5, -1, 3, L, s, c, R);  // L = 5
    RigAstaTraveTaglio({.E = E, .G = G, .Chi = chi, .A = A, .I = I, .L = L}, R, K, lav);
    const double F = 12 * E * I * chi / (G * A * L * L);
    double Kl[6][6], Kg[6][6];
    LocaleTrave(12 * E * I / (L * L * L * (1 + F)), 6 * E * I / (L * L * (1 + F)),
                (4 + F) * E * I / (L * (1 + F)), (2 - F) * E * I / (L * (1 + F)), E * A / L, Kl);
    Globale(Kl, c, s, Kg);
    AttesoUguale(K, Kg, 1e-13);
    AttesoSimmetrica(K);
    AttesoEquilibrio(K, 3, 4);
    if (chi == 0) {
      RigAstaTrave({.DX = 3.5 - 0.5, .DY = 3 + 1, .A = A, .I = I, .E = E}, L, s, c, R, Kt);
      for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K(i, j), Kt(i, j), 1e-9 * Scala(Kt));
    }
  }
}

// Hinged members: the moment at a hinge is zero for every displacement; the other terms are
// those of a propped beam, 3EI/L³, 3EI/L², 3EI/L, and with shear the flexibility
// L/(3EI) + χ/(G·A·L) of the end moment.
TEST(RigAstaCerniere, MomentoNulloAllaCerniera) {
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6();
  double L, s, c;
  for (int tipo : {1, 2, 3}) {
    for (double chi : {0.0, 1.2}) {
      Geometria(0, 4, 0, 0, L, s, c, R);
      if (chi == 0)
        RigAstaCerniere(tipo, {.E = E, .A = A, .I = I, .L = L}, R, K, lav);
      else
        RigAstaCerniereTaglio(tipo, {.E = E, .G = G, .Chi = chi, .A = A, .I = I, .L = L}, R, K,
                              lav);
      SCOPED_TRACE(testing::Message() << "tipo " << tipo << " chi " << chi);
      AttesoSimmetrica(K);
      AttesoEquilibrio(K, 4, 0);
      EXPECT_DOUBLE_EQ(K(1, 1), E * A / L);
      EXPECT_DOUBLE_EQ(K(1, 4), -E * A / L);
      // Equation numbers of the released rotations, 0 meaning no hinge at that end: type 1 gives
      // {3, 0}, type 2 gives {0, 6} and type 3 gives {3, 6}.
      const int cerniere[2] = {tipo != 2 ? 3 : 0, tipo != 1 ? 6 : 0};
      for (int h : cerniere) {
        if (h == 0) continue;
        for (int j = 1; j <= 6; ++j) {
          EXPECT_EQ(K(h, j), 0) << h << "," << j;
          EXPECT_EQ(K(j, h), 0) << j << "," << h;
        }
      }
      const double km = 1 / (L / (3 * E * I) + chi / (G * A * L));  // end-moment stiffness
      if (tipo == 3) {
        // With both ends hinged the bar carries axial force alone, so a transverse displacement
        // meets no stiffness at all.
        EXPECT_EQ(K(2, 2), 0);
      } else {
        const int r = tipo == 1 ? 6 : 3;  // rotation of the end without hinge
        EXPECT_NEAR(K(r, r), km, 1e-12 * km);
        // A displacement v turns the chord by v/L and the end moment is balanced by a shear M/L;
        // each step divides km by L once, giving km/L for the coupling term and km/L² here.
        EXPECT_NEAR(K(2, 2), km / (L * L), 1e-12 * km / (L * L));
        EXPECT_NEAR(K(2, r), km / L, 1e-12 * km / L);
        if (chi == 0) {
          EXPECT_DOUBLE_EQ(K(2, 2), 3 * E * I / (L * L * L));
          EXPECT_DOUBLE_EQ(K(2, r), 3 * E * I / (L * L));
          EXPECT_DOUBLE_EQ(K(r, r), 3 * E * I / L);
        }
      }
    }
  }
}

TEST(RigAstaCerniere, BiellaInclinata) {
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6();
  double L, s, c;
  Geometria(0, 3, 0, 4, L, s, c, R);
  RigAstaCerniere(3, {.E = E, .A = A, .I = I, .L = L}, R, K, lav);
  // The bar is a 3-4-5 triangle, c = 0.6 and s = 0.8, so the first diagonal term is 0.36 · k and
  // the coupling term 0.48 · k.
  const double k = E * A / 5;
  const double atteso[3][3] = {{c * c, c * s, 0}, {c * s, s * s, 0}, {0, 0, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(K(i + 1, j + 1), k * atteso[i][j], 1e-14 * k);
      EXPECT_NEAR(K(i + 1, j + 4), -k * atteso[i][j], 1e-14 * k);
      EXPECT_NEAR(K(i + 4, j + 4), k * atteso[i][j], 1e-14 * k);
    }
}

TEST(RigNat, TerminiNaturali) {
  LavoroAsta lav;
  // Natural terms 1 and 2 are the end rotations and 3 is the axial one; row and column 0 are not
  // used.
  Matrice Kb(0, 3, 0, 3);
  const double L = 5;
  RigNatTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = 0, .b = 0}, Kb);
  EXPECT_DOUBLE_EQ(Kb(1, 1), 4 * E * I / L);
  EXPECT_DOUBLE_EQ(Kb(1, 2), 2 * E * I / L);
  EXPECT_DOUBLE_EQ(Kb(3, 3), E * A / L);
  EXPECT_EQ(Kb(1, 3), 0);
  // The flexible length is 0.8 · L, hence 1.25. With α = 0.1 / 0.8 = 0.125 at both ends, the
  // diagonal factor is 1 + 3α + 3α² = 1.421875 and the coupling factor 1 + 6α + 6α² = 1.84375.
  RigNatTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = 0.1, .b = 0.1}, Kb);
  EXPECT_DOUBLE_EQ(Kb(1, 1), 4 * E * I / L * 1.25 * 1.421875);
  EXPECT_DOUBLE_EQ(Kb(2, 2), 4 * E * I / L * 1.25 * 1.421875);
  EXPECT_DOUBLE_EQ(Kb(1, 2), 2 * E * I / L * 1.25 * 1.84375);
  EXPECT_DOUBLE_EQ(Kb(3, 3), 1.25 * E * A / L);

  Matrice Kt(1, 3, 1, 3);  // from index 1 is accepted as well
  RigNatTrattiRigidiTaglio({.E = E, .G = G, .Chi = 0, .A = A, .I = I, .L = L, .a = 0.15, .b = 0.05},
                           Kt, lav);
  RigNatTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = 0.15, .b = 0.05}, Kb);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(Kt(i, j), Kb(i, j), 1e-12 * Kb(1, 1));

  RigNatTraveTaglio({.E = E, .G = G, .Chi = 0, .A = A, .I = I, .L = L}, Kb);
  EXPECT_DOUBLE_EQ(Kb(1, 1), 4 * E * I / L);
  EXPECT_DOUBLE_EQ(Kb(2, 1), 2 * E * I / L);

  // Two hinges leave a single natural term, the axial one, so one cell is enough; the 9 in cell
  // (0, 0) shows that index 0 is not written.
  Matrice K1(0, 1, 0, 1);
  K1(0, 0) = 9;
  RigNatCerniere(3, {.E = E, .A = A, .I = I, .L = L}, K1);
  EXPECT_DOUBLE_EQ(K1(1, 1), E * A / L);
  EXPECT_EQ(K1(0, 0), 9);
}

// Rigid end segments: the member's local stiffness is Tᵀ · Kf · T, Kf the plain (or
// Timoshenko) beam of the flexible length l = L·(1 - a - b) and T the rigid-link kinematics
// v_f1 = v1 + θ1·a·L, v_f2 = v2 - θ2·b·L.
TEST(RigAstaTrattiRigidi, CatenaCinematica) {
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6();
  double L, s, c;
  Geometria(2, 8, 1, 9, L, s, c, R);  // L = 10
  const double a = 0.12, b = 0.07;
  for (double chi : {0.0, 1.2}) {
    if (chi == 0)
      RigAstaTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = a, .b = b}, R, K, lav);
    else
      RigAstaTrattiRigidiTaglio(
          {.E = E, .G = G, .Chi = chi, .A = A, .I = I, .L = L, .a = a, .b = b}, R, K, lav);
    const double l = L * (1 - a - b);
    // Φ is taken on the flexible length l = 8.1, not on the full L = 10, because the rigid
    // segments do not deform in shear.
    const double F = 12 * E * I * chi / (G * A * l * l);
    double Kf[6][6];
    LocaleTrave(12 * E * I / (l * l * l * (1 + F)), 6 * E * I / (l * l * (1 + F)),
                (4 + F) * E * I / (l * (1 + F)), (2 - F) * E * I / (l * (1 + F)), E * A / l, Kf);
    double T[6][6] = {};
    for (int i = 0; i < 6; ++i) T[i][i] = 1;
    // Indices here start from 0: row 1 is v1 and column 2 is θ1. A unit rotation of node 1 moves
    // the start of the flexible span by 1.2, and one of node 2 moves its end by -0.7.
    T[1][2] = a * L;
    T[4][5] = -b * L;
    double Kl[6][6];
    // The rigid links are applied in local axes, so this congruence precedes the turn to global
    // axes.
    Congruenza(T, Kf, Kl);
    double Kg[6][6];
    Globale(Kl, c, s, Kg);
    SCOPED_TRACE(chi);
    AttesoUguale(K, Kg, 1e-12);
    AttesoSimmetrica(K);
    AttesoEquilibrio(K, 6, 8);
  }
  RigAstaTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = 0, .b = 0}, R, K, lav);
  Matrice Kt = Mat6();
  RigAstaTrave({.DX = 8 - 2, .DY = 9 - 1, .A = A, .I = I, .E = E}, L, s, c, R, Kt);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K(i, j), Kt(i, j), 1e-12 * Scala(Kt));
}

// RigGlobale of the plain beam's natural stiffness is the closed form.
TEST(RigGlobale, TraveNaturaleComeFormaChiusa) {
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6(), Kt = Mat6();
  Matrice Kb(0, 3, 0, 3), Aeq(0, 6, 0, 3);
  double L, s, c;
  // This call supplies the reference Kt and also the L and R that the natural route below needs.
  RigAstaTrave({.DX = 2 + 1, .DY = 0 - 4, .A = A, .I = I, .E = E}, L, s, c, R, Kt);
  // Bending and axial terms are uncoupled; the cells joining them are not assigned, so the
  // comparison relies on a new matrix starting at zero.
  Kb(1, 1) = Kb(2, 2) = 4 * E * I / L;
  Kb(1, 2) = Kb(2, 1) = 2 * E * I / L;
  Kb(3, 3) = E * A / L;
  EquilibrioTrave(L, Aeq);
  RigGlobale(R, Aeq, Kb, K, lav);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K(i, j), Kt(i, j), 1e-13 * Scala(Kt));
}

TEST(RigGlobale, FormeErrateFatali) {
  LavoroAsta lav;
  // K has rows 0 to 5, one short of the six equations, so the product cannot be stored in it.
  Matrice R = Mat6(), K(0, 5, 0, 6), Kb(0, 3, 0, 3), Aeq(0, 6, 0, 3);
  EquilibrioTrave(2, Aeq);
  try {
    RigGlobale(R, Aeq, Kb, K, lav);
    FAIL();
  } catch (const ErroreFatale& e) {
    EXPECT_EQ(e.Testo(),
              "ERRORE 2 in ProdottoMat - numero di righe e colonne di A, B e C non compatibili "
              "tra loro");
  }
  // Rows starting at 2 leave R2 without equation 1. Here the result matrix has the right shape, so
  // the refusal comes from the input.
  Matrice R2(2, 6, 0, 6), K6 = Mat6();
  EXPECT_THROW(RigGlobale(R2, Aeq, Kb, K6, lav), ErroreFatale);
}

}  // namespace
}  // namespace qx
