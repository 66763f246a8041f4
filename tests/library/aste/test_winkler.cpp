// Beams on Winkler soil against Hetényi's closed-form solution of E·I·w'''' + k·Bw·w = 0.
#include <gtest/gtest.h>

#include <cmath>

#include "library/aste/ForzeIncastro.h"
#include "library/aste/Geometria.h"
#include "library/aste/RigAstaTrave.h"
#include "library/aste/RigidezzeGlobali.h"
#include "library/aste/RigidezzeNaturali.h"
#include "library/base/FineAnticipata.h"
#include "tests/library/aste/AiutiAste.h"

namespace qx {
namespace {

using namespace test_aste;

constexpr double E = 3.0e7, A = 0.4, I = 0.01;

// Bending stiffness of a finite beam on elastic foundation (Hetényi), degrees of freedom
// v1, ψ1, v2, ψ2; λ = (k·Bw / (4EI))^¼, l = λL, D = sinh²l - sin²l.
void Hetenyi(double kb, double L, double K[4][4]) {
  const double lam = std::sqrt(std::sqrt(kb / (4 * E * I)));
  const double l = lam * L;
  const double sh = std::sinh(l), ch = std::cosh(l), sn = std::sin(l), cs = std::cos(l);
  const double D = sh * sh - sn * sn;
  const double k11 = 4 * E * I * lam * lam * lam * (sh * ch + sn * cs) / D;
  const double k12 = 2 * E * I * lam * lam * (sh * sh + sn * sn) / D;
  const double k13 = -4 * E * I * lam * lam * lam * (sh * cs + ch * sn) / D;
  const double k14 = 4 * E * I * lam * lam * sh * sn / D;
  const double k22 = 2 * E * I * lam * (sh * ch - sn * cs) / D;
  const double k24 = 2 * E * I * lam * (sn * ch - sh * cs) / D;
  const double v[4][4] = {
      {k11, k12, k13, k14}, {k12, k22, -k14, k24}, {k13, -k14, k11, -k12}, {k14, k24, -k12, k22}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) K[i][j] = v[i][j];
}

TEST(RigNatWinkler, Hetenyi) {
  LavoroAsta lav;
  Matrice Kb(0, 5, 0, 5);
  for (double L : {1.0, 5.0, 12.0}) {
    for (double kb : {800.0, 3000.0, 60000.0}) {
      RigNatWinkler({.E = E, .A = A, .I = I, .L = L, .k = kb, .Bw = 1.0}, Kb, lav);
      double H[4][4];
      Hetenyi(kb, L, H);
      SCOPED_TRACE(testing::Message() << "L " << L << " kb " << kb);
      double s = 0;
      for (auto& r : H)
        for (double x : r) s = std::fmax(s, std::fabs(x));
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(Kb(i + 1, j + 1), H[i][j], 1e-9 * s) << i << j;
      for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Kb(i, 5), 0);
        EXPECT_EQ(Kb(5, i), 0);
      }
      EXPECT_DOUBLE_EQ(Kb(5, 5), E * A / L);
    }
  }
  // Width and modulus enter as their product.
  Matrice K2(0, 5, 0, 5);
  RigNatWinkler({.E = E, .A = A, .I = I, .L = 5, .k = 2000, .Bw = 1.5}, K2, lav);
  RigNatWinkler({.E = E, .A = A, .I = I, .L = 5, .k = 3000, .Bw = 1.0}, Kb, lav);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(K2(i, j), Kb(i, j), 1e-12 * Kb(2, 2));
}

TEST(RigNatWinkler, SuoloEvanescenteDaTravePiana) {
  LavoroAsta lav;
  Matrice Kb(0, 5, 0, 5);
  const double L = 5;
  RigNatWinkler({.E = E, .A = A, .I = I, .L = L, .k = 1e-6, .Bw = 1}, Kb, lav);
  const double k12 = 12 * E * I / (L * L * L), k6 = 6 * E * I / (L * L);
  EXPECT_NEAR(Kb(1, 1), k12, 1e-6 * k12);
  EXPECT_NEAR(Kb(1, 2), k6, 1e-6 * k6);
  EXPECT_NEAR(Kb(1, 3), -k12, 1e-6 * k12);
  EXPECT_NEAR(Kb(2, 2), 4 * E * I / L, 1e-6 * E * I);
  EXPECT_NEAR(Kb(2, 4), 2 * E * I / L, 1e-6 * E * I);
  RigNatWinkler({.E = E, .A = A, .I = I, .L = L, .k = 3000, .Bw = 1}, Kb, lav);
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 5; ++j) EXPECT_NEAR(Kb(i, j), Kb(j, i), 1e-12 * Kb(2, 2));
}

TEST(RigNatWinkler, SuoloNulloFatale) {
  LavoroAsta lav;
  Matrice Kb(0, 5, 0, 5);
  try {
    RigNatWinkler({.E = E, .A = A, .I = I, .L = 5, .k = 0, .Bw = 1}, Kb, lav);
    FAIL();
  } catch (const ErroreFatale& e) {
    EXPECT_EQ(e.Testo(), "ERRORE 3 in InversaMat - matrice singolare");
  }
}

// A Winkler beam in global axes: Hetényi's terms on (v, ψ) of both ends and EA/L on u, turned
// by the member's direction; an axial rigid translation costs nothing, a transverse one does.
TEST(RigAstaWinkler, GlobaleDaHetenyi) {
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6();
  double L, s, c;
  Geometria(1, 4, 1, 5, L, s, c, R);  // L = 5
  const double kb = 0.8 * 5000.0;
  RigAstaWinkler({.E = E, .A = A, .I = I, .L = L, .k = 5000, .Bw = 0.8}, R, K, lav);
  double H[4][4];
  Hetenyi(kb, L, H);
  const int pos[4] = {1, 2, 4, 5};  // v1, ψ1, v2, ψ2 among u1, v1, ψ1, u2, v2, ψ2
  double Kl[6][6] = {};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) Kl[pos[i]][pos[j]] = H[i][j];
  Kl[0][0] = Kl[3][3] = E * A / L;
  Kl[0][3] = Kl[3][0] = -E * A / L;
  double Kg[6][6];
  Globale(Kl, c, s, Kg);
  AttesoUguale(K, Kg, 1e-10);
  AttesoSimmetrica(K, 1e-12);
  const double ax[6] = {c, s, 0, c, s, 0};
  double f[6];
  Prodotto6(K, ax, f);
  for (double x : f) EXPECT_NEAR(x, 0, 1e-9 * Scala(K));
  const double tr[6] = {-s, c, 0, -s, c, 0};
  Prodotto6(K, tr, f);
  EXPECT_GT(-s * f[0] + c * f[1], 0);
}

// Rigid end segments on the soil: equals the beam built by hand from the flexible part
// (Hetényi), the rigid links and the soil under the segments integrated exactly.
TEST(RigNatWinklerTrattiRigidi, CatenaConSuoloSottoITratti) {
  LavoroAsta lav;
  Matrice Kb(0, 5, 0, 5);
  const double L = 6, a = 0.1, b = 0.2, kb = 4000;
  RigNatWinklerTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = a, .b = b, .k = kb, .Bw = 1}, Kb,
                            lav);
  const double l = L * (1 - a - b), sa = a * L, sb = b * L;
  double H[4][4];
  Hetenyi(kb, l, H);
  // Flexible-part displacements from the member ends: vf1 = v1 + ψ1·sa, vf2 = v2 - ψ2·sb.
  double T[4][4] = {{1, sa, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, -sb}, {0, 0, 0, 1}};
  double K[4][4];
  Congruenza(T, H, K);
  // Soil under segment 1: ∫0..sa kb (v1 + ψ1 s)² / 2 ds; under segment 2 with v2 - ψ2 t.
  K[0][0] += kb * sa;
  K[0][1] += kb * sa * sa / 2;
  K[1][0] += kb * sa * sa / 2;
  K[1][1] += kb * sa * sa * sa / 3;
  K[2][2] += kb * sb;
  K[2][3] -= kb * sb * sb / 2;
  K[3][2] -= kb * sb * sb / 2;
  K[3][3] += kb * sb * sb * sb / 3;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(Kb(i + 1, j + 1), K[i][j], 1e-9 * K[1][1]) << i << j;
  EXPECT_DOUBLE_EQ(Kb(5, 5), E * A / l);

  // Without segments it is the plain Winkler beam.
  Matrice K0(0, 5, 0, 5);
  RigNatWinklerTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = 0, .b = 0, .k = kb, .Bw = 1}, Kb,
                            lav);
  RigNatWinkler({.E = E, .A = A, .I = I, .L = L, .k = kb, .Bw = 1}, K0, lav);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(Kb(i, j), K0(i, j), 1e-12 * K0(2, 2));
}

// A uniform transverse load q on a clamped beam on elastic foundation: fixed-end moment
// q/(2λ²)·(sinh l - sin l)/(sinh l + sin l) (Hetényi), tending to qL²/12 on a weak soil.
TEST(SlIncQunifWinkler, MomentoIncastroHetenyi) {
  LavoroAsta lav;
  const double L = 5, kb = 3000, q = -20, qa = 4;
  Matrice R = Mat6(), K = Mat6(), Kl = Mat6(), F = Col6();
  double Lg, s, c;
  Geometria(0, L, 0, 0, Lg, s, c, R);
  RigAstaWinkler({.E = E, .A = A, .I = I, .L = L, .k = kb, .Bw = 1}, R, K,
                 lav);  // horizontal: local = global
  SlIncQunifWinkler(q, qa, L, kb, 1, K, F);
  const double lam = std::sqrt(std::sqrt(kb / (4 * E * I))), l = lam * L;
  const double M =
      q / (2 * lam * lam) * (std::sinh(l) - std::sin(l)) / (std::sinh(l) + std::sin(l));
  EXPECT_NEAR(F(3, 1), -M, 1e-8 * std::fabs(M));
  EXPECT_NEAR(F(6, 1), M, 1e-8 * std::fabs(M));
  EXPECT_NEAR(F(2, 1), F(5, 1), 1e-9 * std::fabs(q * L));
  EXPECT_DOUBLE_EQ(F(1, 1), -qa * L / 2);
  EXPECT_DOUBLE_EQ(F(4, 1), -qa * L / 2);
  // Soil so weak that the beam is a plain fixed beam.
  RigAstaWinkler({.E = E, .A = A, .I = I, .L = L, .k = 1e-4, .Bw = 1}, R, K, lav);
  SlIncQunifWinkler(q, 0, L, 1e-4, 1, K, F);
  EXPECT_NEAR(F(2, 1), -q * L / 2, 1e-5 * std::fabs(q * L));
  EXPECT_NEAR(F(3, 1), -q * L * L / 12, 1e-5 * std::fabs(q * L * L));
  EXPECT_NEAR(F(6, 1), q * L * L / 12, 1e-5 * std::fabs(q * L * L));
  // No transverse load: only the axial halves.
  SlIncQunifWinkler(0, qa, L, kb, 1, K, F);
  EXPECT_DOUBLE_EQ(F(1, 1), -qa * L / 2);
  for (int i : {2, 3, 5, 6}) EXPECT_EQ(F(i, 1), 0);
}

}  // namespace
}  // namespace qx
