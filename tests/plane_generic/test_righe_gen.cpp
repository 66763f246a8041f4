// Echo lines of the generic frame readers under a comma locale, and the report lines of the
// data and results printers in technical units, checked character by character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "tests/support/Lettura.h"
#include "tests/support/Report.h"

using namespace qx;

// Echo numbers take the locale's separator; traverso node lists keep "." and the sign's
// blank; member numbers of member loads are rounded half to even.
TEST(RigheGen, EcoConVirgolaDecimale) {
  Lettura L(
      "3, 2, 1, 1\n"
      "0.5, 3, 111\n1.25, 0, c00, 2.5\n4, 4, 000\n"
      "1, 3, 0\n"
      "2, 2\n2, 1.5, 0, -0.25\n3, 0, 1e-5, 0\n2.5, 0.75, -2\n1.5, 1, 0\n"
      "12.5\n",
      ',');
  int nn, na, nt, ns;
  L.Esegui([&] { LeggiDimensioniGen(L.S, nn, na, nt, ns); });
  ASSERT_EQ(L.Errore, 0);
  Vettore masse(0, 1);
  Matrice cn(0, 3, 0, 3), ca(0, 2, 0, 2);
  Array<Nodo> nodi(0, 3);
  bool el = false;
  L.Esegui([&] { LeggiNodiGen(L.S, nn, nodi, el); });
  Array<int> gruppi(0, 4);
  L.Esegui([&] { LeggiTraversiGen(L.S, nt, gruppi); });
  TestaSchemaGen testa;
  testa.Modale = true;
  L.Esegui([&] { LeggiCarichiGen(L.S, nn, na, testa, cn, ca); });
  L.Esegui([&] { LeggiMasseGen(L.S, nt, masse); });
  ASSERT_EQ(L.Errore, 0);
  // 2.5 and 1.5 both give member 2: the later record stands.
  EXPECT_EQ(ca(2, 1), 1);
  EXPECT_EQ(ca(2, 2), 0);
  EXPECT_EQ(ca(1, 1) + ca(1, 2), 0);
  EXPECT_EQ(cn(2, 1), 1.5);
  EXPECT_EQ(cn(3, 2), 1e-5);
  const std::vector<std::string> attese = {
      "numero di nodi: 3",
      "numero di aste: 2",
      "numero di traversi orizzontali inestensibili: 1",
      "numero di tipi di sezione: 1",
      "nodo 1   x = 0,5   y = 3   vincolo 111",
      "nodo 2   x = 1,25   y = 0   vincolo C00",
      "      costante elastica 1 = 2,5",
      "nodo 3   x = 4   y = 4   vincolo 000",
      "traverso orizzontale inestensibile1 :   1 3 0",
      "2 carichi nodali",
      "   nodo 2   Fx = 1,5   Fy = 0   M = -0,25",
      "   nodo 3   Fx = 0   Fy = 1E-05   M = 0",
      "2 carichi distribuiti sulle aste",
      "   asta 2   px = 0,75   py = -2",
      "   asta 2   px = 1   py = 0",
      "traverso 1   m = 12,5",
  };
  EXPECT_EQ(L.S.eco.Righe(), attese);
}

// Member table with shear deformability, a Winkler member in technical units and no rigid
// ends; load tables of an empty scheme and in technical units.
TEST(RigheGen, TabelleDiDatiTecniche) {
  TelaioGenerico T;
  T.Dimensiona(0, 2, 0, 2);
  SezioniTelaio& Z = T.Sez;
  Asta &a1 = T.Aste(1), &a2 = T.Aste(2);
  a1.SezAsta = 1, a2.SezAsta = 2;
  a1.Tipo = TipoAsta::W, a2.Tipo = TipoAsta::TR, Z(1).FormaSez = "R", Z(2).FormaSez = "G";
  Z(1).B = 0.4, Z(1).H = 0.6, Z(1).A = 0.24, Z(1).AChi = 0.2, Z(1).I = 0.0072;
  Z(2).A = 0.3, Z(2).AChi = 0.25, Z(2).I = 0.01;
  a1.Bw = 1.2, a1.Kw = 2.5;
  a1.Estremi[1] = 1, a1.Estremi[2] = 2, a2.Estremi[1] = 12, a2.Estremi[2] = 345;
  T.AsteWinkler = true;
  auto r = prova::RigheStampate([&](FileUscita& o) { StampaAsteGen(o, false, true, T); });
  const std::vector<std::string> attese = {
      "",
      "",
      "",
      "DATI RELATIVI ALLE TRAVI",
      "",
      "                              b     h     area    A/Chi    inerzia    B      K  ",
      "asta  tipo  estremi  forma    m     m      m2       m2        m4      m    kg/cm3",
      "",
      "  1     W     1   2    R    0.40  0.60   0.2400    ----    0.007200  1.20   2.50",
      "  2     TR   12 345    G    ----  ----   0.3000   0.2500   0.010000  ----   ----",
  };
  EXPECT_EQ(r, attese);
  // A scheme without loads: one empty line only.
  Matrice cn(0, 2, 0, 3), ca(0, 2, 0, 2);
  r = prova::RigheStampate([&](FileUscita& o) {
    StampaCarichiGen(o, false, 2, 2, {false, 0, 0, 0}, cn, ca);
  });
  EXPECT_EQ(r, std::vector<std::string>{""});
  ca(2, 1) = -1.2346, ca(2, 2) = 100000;
  r = prova::RigheStampate([&](FileUscita& o) {
    StampaCarichiGen(o, false, 2, 2, {false, 0, 0, 1}, cn, ca);
  });
  EXPECT_EQ(
      r, (std::vector<std::string>{"CARICHI SULLE ASTE", "", "asta       px (t/m)     py (t/m)", "",
                                   "  2         -1.235    +++++++++", ""}));
}

// Results in technical units: every heading and picture of the six sections, a direction
// without equation printed as 0, a traverso's unbalance in tonnes.
TEST(RigheGen, RisultatiInUnitaTecniche) {
  const int NN = 3;
  TelaioGenerico T;
  T.Dimensiona(NN, 1, 1, 0);
  ModelloTelaio M;
  M.Gdl.Ridimensiona(0, NN, 0, 3);
  M.NGdlT = 1;
  auto cod = [&](int n) -> std::string& { return T.Nodi(n).CodVincolo; };
  auto cost = [&](int n, int k) -> double& { return T.Nodi(n).CostElastiche[k]; };
  Array<int>&gdl = M.Gdl, &gruppi = T.GruppiTraversi;
  Matrice az(0, NN, 0, 3);  // the nodal residuals
  gruppi(1) = 2, gruppi(2) = 3, gruppi(3) = 0;
  cod(1) = "11C", cod(2) = "000", cod(3) = "0C0";
  // Node 1: rotation 5 only; nodes 2, 3: traverso equation 1, then 2..4.
  gdl(1, 3) = 5;
  gdl(2, 1) = 1, gdl(2, 2) = 2, gdl(2, 3) = 3;
  gdl(3, 1) = 1, gdl(3, 2) = 4, gdl(3, 3) = 0;
  Vettore sp(0, 5);
  sp(1) = 0.0125, sp(2) = -0.0005, sp(3) = 0.001, sp(4) = 0.002, sp(5) = -0.0004;
  cost(1, 3) = 2500, cost(3, 2) = 1000;
  az(1, 1) = 3, az(1, 2) = -4, az(1, 3) = -1;  // support and spring (-1 = 2500 * -0.0004)
  az(2, 1) = 1.25, az(3, 1) = 1.5;             // traverso unbalanced by 2.75
  az(3, 2) = 2.5;                              // 2 on the spring, 0.5 left
  ForzeEstremita f;
  f.Dimensiona(1);
  f.M1(1) = -5.632, f.M2(1) = 4.368, f.V1(1) = 2.5, f.V2(1) = 2.5, f.N1(1) = 1.456;
  f.N2(1) = -1234567.8;
  CampiTraboccati campi;
  AzioniNodi A;
  CalcolaAzioniNodi(T, M, sp, az, A);
  const auto r = prova::RigheStampate([&](FileUscita& o) {
    StampaRisultatiGen(o, campi, false, 0, T, M, {sp, f, A});
  });
  const std::vector<std::string> attese = {
      "",
      "",
      "SPOSTAMENTI E ROTAZIONI DEI NODI",
      "",
      "nodo         vx (mm)     vy (mm)   rotaz.x1000",
      "",
      "  1           0.000       0.000      -0.400",
      "  2          12.500      -0.500       1.000",
      "  3          12.500       2.000       0.000",
      "",
      "",
      "",
      "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE",
      "",
      "asta      M1 (tm)    M2 (tm)     V1 (t)     V2 (t)     N1 (t)     N2 (t)",
      "",
      "  1        -5.632      4.368      2.500      2.500      1.456 ++++++++++",
      "",
      "",
      "",
      "AZIONI SUI VINCOLI ELASTICI",
      "",
      "nodo        Fx (t)       Fy (t)       M (tm)",
      "",
      "  1           ----         ----       -1.000",
      "  3           ----        2.000         ----",
      "",
      "",
      "",
      "AZIONI SUI VINCOLI ESTERNI",
      "",
      "nodo        Fx (t)       Fy (t)       M (tm)",
      "",
      "  1          3.000       -4.000         ----",
      "",
      "",
      "SQUILIBRIO NEI NODI",
      "",
      "nodo        Fx (t)       Fy (t)       M (tm)",
      "",
      "  3           ----        0.500         ----",
      "",
      "",
      "",
      "AZIONI SUI VINCOLI MUTUI (TRAVERSI ORIZZONTALI)",
      "",
      "traverso   nodo   Fx (t)    nodo   Fx (t) ",
      "",
      "    1        2      1.250     3      1.500   ",
      "           squilibrio =    2.750 t",
  };
  EXPECT_EQ(r, attese);
  EXPECT_EQ(campi.Numero, 1);  // N2, and nothing else
  // The nodal actions the printer took: the support's residual, the spring forces off the
  // residuals, what is left.
  EXPECT_EQ(A.Vincoli(1, 1), 3);
  EXPECT_EQ(A.Squilibri(1, 1), 0);
  EXPECT_EQ(A.Molle(1, 3), -1);
  EXPECT_EQ(A.Squilibri(1, 3), 0);
  EXPECT_EQ(A.Molle(3, 2), 2);
  EXPECT_EQ(A.Squilibri(3, 2), 0.5);
  EXPECT_EQ(A.Traversi(1), 2.75);
}
