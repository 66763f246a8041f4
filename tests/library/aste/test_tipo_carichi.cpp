// Stiffness and fixed-end forces chosen by type code, and the load vector of a scheme.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "library/aste/ForzeIncastro.h"
#include "library/aste/Geometria.h"
#include "library/aste/ProdottiAsta.h"
#include "library/aste/RigAstaTrave.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/aste/RigidezzeGlobali.h"
#include "library/base/FineAnticipata.h"
#include "library/matrici/Matrici.h"
#include "tests/library/aste/AiutiAste.h"

namespace qx {
namespace {

using namespace test_aste;

// Checks that a type code selects the right stiffness and load routine, by comparing the result
// bit for bit with a direct call to that routine. Forma sends one fixed inclined member through
// RigidezzaTipoAsta and leaves the results in a Uscite, whose L, s, c, R and K the load test then
// passes on to ForzeIncastroAsta. Codes without a form must leave the outputs untouched, and
// coincident ends must throw. The last test compares the products of dettaglio_aste with the
// library ones, because the exact comparisons rest on equal rounding.
constexpr double E = 3.0e7, G = 0.45 * 3.0e7, A = 0.18, AChi = 0.15, I = 0.0054;

// Every code the readers store names a kind and back; only Q8 has no stiffness; any other text
// (the readers' upper-casing and "R" still to come, blanks kept) names none.
TEST(TipoAstaAnalizzabile, SoloITipiConRigidezza) {
  for (const char* t : {"T", "TR", "W", "WR", "C1", "C2", "P"}) {
    EXPECT_TRUE(TipoAstaAnalizzabile(Tipo(t)));
    EXPECT_EQ(CodiceTipoAsta(Tipo(t)), t);
  }
  EXPECT_FALSE(TipoAstaAnalizzabile(Tipo("Q8")));
  EXPECT_EQ(CodiceTipoAsta(TipoAsta::Q8), "Q8");
  for (const char* t : {"R", "t", "T ", "", "C3", "X", "Q"}) {
    TipoAsta k = TipoAsta::C2;
    EXPECT_FALSE(TipoAstaDaCodice(t, k)) << t;
    EXPECT_EQ(k, TipoAsta::C2);
  }
  EXPECT_EQ(TestoTipoAstaNonAnalizzabile(3, TipoAsta::Q8),
            "Esecuzione interrotta: Il tipo dell'asta  3 (\"Q8\") non è calcolabile da questo "
            "programma");
}

// The -1 values cannot come from a real member, so a test can tell whether the call wrote L, s and
// c.
struct Uscite {
  LavoroAsta lav;
  double L = -1, s = -1, c = -1;
  Matrice R = Mat6(), K = Mat6();
};

// Forms the member with the work arrays of `u`, or with `lav` when given (a work set that
// earlier members have used).
bool Forma(const std::string& tipo, bool DefTag, double achi, Uscite& u, LavoroAsta* lav,
           double Sl = 0.4, double Tl = 0.2) {
  const DatiRigidezza d = {Tipo(tipo), DefTag, 5 - 1, 5 - 2, A, achi, I, 3000, 0.8, Sl, Tl, E, G};
  return RigidezzaTipoAsta(d, u.L, u.s, u.c, u.R, u.K, lav ? *lav : u.lav);
}

// Each code goes to its builder with the member's own data; a work set reused from member to
// member gives the same bits as a fresh one.
TEST(RigidezzaTipoAsta, SceltaPerTipo) {
  LavoroAsta lav;
  const double L = 5, c = 0.8, s = 0.6, a = 0.4 / 5, b = 0.2 / 5, chi = A / AChi;
  Matrice R = Mat6(), Ka = Mat6();
  double l, ss, cc;
  Geometria(1, 5, 2, 5, l, ss, cc, R);
  struct Caso {
    const char* tipo;
    bool taglio;
  };
  for (Caso k : {Caso{"T", false},
                 {"T", true},
                 {"W", false},
                 {"W", true},
                 {"C1", false},
                 {"C2", true},
                 {"P", false},
                 {"P", true},
                 {"TR", false},
                 {"TR", true},
                 {"WR", false},
                 {"WR", true}}) {
    SCOPED_TRACE(testing::Message() << k.tipo << " " << k.taglio);
    const std::string t = k.tipo;
    if (t == "T" && !k.taglio)
      RigAstaTrave({.DX = 5 - 1, .DY = 5 - 2, .A = A, .I = I, .E = E}, l, ss, cc, R, Ka);
    if (t == "T" && k.taglio)
      RigAstaTraveTaglio({.E = E, .G = G, .Chi = chi, .A = A, .I = I, .L = L}, R, Ka, lav);
    if (t == "W")
      RigAstaWinkler({.E = E, .A = A, .I = I, .L = L, .k = 3000, .Bw = 0.8}, R, Ka, lav);
    if (t == "WR")
      RigAstaWinklerTrattiRigidi(
          {.E = E, .A = A, .I = I, .L = L, .a = a, .b = b, .k = 3000, .Bw = 0.8}, R, Ka, lav);
    if (t == "TR" && !k.taglio)
      RigAstaTrattiRigidi({.E = E, .A = A, .I = I, .L = L, .a = a, .b = b}, R, Ka, lav);
    if (t == "TR" && k.taglio)
      RigAstaTrattiRigidiTaglio(
          {.E = E, .G = G, .Chi = chi, .A = A, .I = I, .L = L, .a = a, .b = b}, R, Ka, lav);
    const int tc = t == "C1" ? 1 : t == "C2" ? 2 : 3;
    if (t[0] == 'C' || t == "P") {
      if (k.taglio)
        RigAstaCerniereTaglio(tc, {.E = E, .G = G, .Chi = chi, .A = A, .I = I, .L = L}, R, Ka, lav);
      else
        RigAstaCerniere(tc, {.E = E, .A = A, .I = I, .L = L}, R, Ka, lav);
    }
    Uscite u1, u2;
    EXPECT_TRUE(Forma(t, k.taglio, AChi, u1, nullptr));
    EXPECT_TRUE(Forma(t, k.taglio, AChi, u2, &lav));
    EXPECT_DOUBLE_EQ(u1.L, L);
    EXPECT_DOUBLE_EQ(u1.c, c);
    EXPECT_DOUBLE_EQ(u1.s, s);
    AttesoSimmetrica(u1.K, 1e-12);
    if (t[0] != 'W') AttesoEquilibrio(u1.K, 4, 3);
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(u1.K(i, j), Ka(i, j)) << i << "," << j;
        EXPECT_EQ(u2.K(i, j), Ka(i, j)) << i << "," << j;
        EXPECT_EQ(u1.R(i, j), R(i, j));
      }
  }
}

TEST(RigidezzaTipoAsta, TaglioTrascurabileEWinklerSenzaTaglio) {
  Uscite u1, u2;
  Forma("T", false, AChi, u1, nullptr);
  // A shear area of 1e12 gives a shear factor of 1.8e-13, which makes shear strain negligible. The
  // two forms are computed differently, so they agree within a tolerance and not bit for bit.
  Forma("T", true, 1e12, u2, nullptr);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(u1.K(i, j), u2.K(i, j), 1e-9 * Scala(u1.K));
  Forma("W", false, AChi, u1, nullptr);
  // The shear flag must change nothing for "W", hence the exact comparison.
  Forma("W", true, AChi, u2, nullptr);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(u1.K(i, j), u2.K(i, j));
}

// A kind without a form writes nothing: a caller that assembled anyway would add the matrix of
// the member before, so the frame programs refuse such members first.
TEST(RigidezzaTipoAsta, TipoSenzaFormaNonScriveNulla) {
  LavoroAsta lav;
  for (const char* t : {"Q8"}) {
    for (LavoroAsta* p : {static_cast<LavoroAsta*>(nullptr), &lav}) {
      Uscite u;
      u.R.Riempi(5);
      u.K.Riempi(7);
      EXPECT_FALSE(Forma(t, true, AChi, u, p));
      EXPECT_EQ(u.L, -1);
      EXPECT_EQ(u.s, -1);
      EXPECT_EQ(u.c, -1);
      for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
          EXPECT_EQ(u.R(i, j), 5);
          EXPECT_EQ(u.K(i, j), 7);
        }
    }
  }
}

TEST(RigidezzaTipoAsta, LunghezzaNullaFatale) {
  LavoroAsta lav;
  for (const char* t : {"T", "TR", "W", "WR", "C1", "C2", "P"}) {
    Uscite u;
    for (bool taglio : {false, true})
      EXPECT_THROW(
          RigidezzaTipoAsta({Tipo(t), taglio, 2 - 2, 3 - 3, A, AChi, I, 3000, 1, 0, 0, E, G}, u.L,
                            u.s, u.c, u.R, u.K, lav),
          ErroreFatale)
          << t;
  }
}

// Global load components resolved into member axes, then the routine of the member's type.
TEST(ForzeIncastroAsta, ComponentiLocaliPerTipo) {
  LavoroAsta lav;
  Uscite u;
  Matrice Rt = Mat6(), F = Col6(), Fa = Col6();
  const double Qx = 3, Qy = -7;
  for (const char* t : {"T", "TR", "C1", "C2", "P", "W", "WR"}) {
    SCOPED_TRACE(t);
    Forma(t, false, AChi, u, nullptr);
    TrasponeMat(u.R, Rt);
    const double qa = u.c * Qx + u.s * Qy, qt = u.c * Qy - u.s * Qx;
    DatiRigidezza d;
    d.Tipo = Tipo(t);
    d.Bw = 0.8;
    d.KwScaled = 3000;
    d.Sl = 0.4;
    d.Tl = 0.2;
    ForzeIncastroAsta(Qx, Qy, d, {u.L, u.s, u.c, u.R, Rt, u.K}, F, lav);
    const std::string s = t;
    if (s == "T") SlIncQunifTrave(qt, qa, u.L, Fa);
    if (s == "TR") SlIncQunifTrattiRigidi(qt, qa, u.L, 0.4 / u.L, 0.2 / u.L, Fa);
    if (s == "C1") SlIncQunifCerniere(1, qt, qa, u.L, Fa);
    if (s == "C2") SlIncQunifCerniere(2, qt, qa, u.L, Fa);
    if (s == "P") SlIncQunifCerniere(3, qt, qa, u.L, Fa);
    if (s[0] == 'W') {
      Matrice Kl = Mat6();
      ProdottoMat(Rt, u.K, Kl);
      ProdottoMat(Kl, u.R, Kl);
      SlIncQunifWinkler(qt, qa, u.L, 3000, 0.8, Kl, Fa);
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(F(i, 1), Fa(i, 1)) << i;
    // The end forces balance the load: ΣF = -q·L along both local axes.
    EXPECT_NEAR(F(1, 1) + F(4, 1), -qa * u.L, 1e-12 * std::fabs(qa * u.L));
    if (s[0] != 'W') {
      EXPECT_NEAR(F(2, 1) + F(5, 1), -qt * u.L, 1e-12 * std::fabs(qt * u.L));
    }
  }
  F.Riempi(4);
  DatiRigidezza q8;
  q8.Tipo = TipoAsta::Q8;
  q8.Bw = 0.8;
  q8.KwScaled = 3000;
  ForzeIncastroAsta(Qx, Qy, q8, {5, 0.6, 0.8, u.R, Rt, u.K}, F, lav);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(F(i, 1), 4);
}

// The fast products of the member routines give the bits of ProdottoMat and TrasponeMat.
TEST(ProdottiAsta, StessiBitDeiProdottiDellaLibreria) {
  // The fixed seed repeats the same operands on each run, so a difference in the last bit can be
  // reproduced.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(-1e4, 1e4);
  for (auto [n, m, p] :
       {std::tuple{6, 3, 3}, {6, 5, 5}, {6, 5, 6}, {6, 6, 1}, {4, 4, 4}, {3, 3, 3}}) {
    Matrice X(0, n, 0, m), Y(0, m, 0, p), C1(0, n, 0, p), C2(0, n, 0, p), T1(0, m, 0, n),
        T2(0, m, 0, n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) X(i, j) = d(gen);
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= p; ++j) Y(i, j) = d(gen);
    ProdottoMat(X, Y, C1);
    dettaglio_aste::Prodotto(X, Y, C2);
    TrasponeMat(X, T1);
    dettaglio_aste::Trasposta(X, T2);
    // Comparison starts at index 1; row and column 0 exist in these arrays but take no part in the
    // products.
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= p; ++j) EXPECT_EQ(C1(i, j), C2(i, j));
      for (int j = 1; j <= m; ++j) EXPECT_EQ(T1(j, i), T2(j, i));
    }
    if (m == p) {  // the result may be an operand
      // Working on a copy keeps X intact. With m == p the product has the shape of its left
      // operand, so it can be written over it, and reading an element already overwritten would
      // make Z differ from C1.
      Matrice Z = X;
      dettaglio_aste::Prodotto(Z, Y, Z);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= p; ++j) EXPECT_EQ(Z(i, j), C1(i, j));
    }
  }
}

}  // namespace
}  // namespace qx
