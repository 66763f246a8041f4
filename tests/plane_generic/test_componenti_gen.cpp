// The readers, printers and the SRSS envelope of the generic plane frame program, one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "tests/support/Lettura.h"
#include "tests/support/Report.h"

using namespace qx;

// One input text feeds four reads in turn: nodes, traversi, then two load schemes. Each read
// starts where the previous one stopped, so the order of the calls must match the text.
TEST(LettoriGen, NodiTraversiECarichi) {
  Lettura L(
      "0, 0, 111\n5, 3, 0c0, 1500\n1, 2, CCC, 10, 20, 30\n3, 4, 0\n7, 0\n"
      "2, 1, 5, 10, 0, 0, 3, 0, -15, 0, 2, 0, -20\n"
      "m = 2, 2, 0, 1, 1, 1, 1, 1, 4, 4, 4\n");
  Array<Nodo> nodi(0, 3);
  bool elastici = false;
  L.Esegui([&] { LeggiNodiGen(L.S, 3, nodi, elastici); });
  auto cod = [&](int n) { return nodi(n).CodVincolo; };
  auto cost = [&](int n, int k) { return nodi(n).CostElastiche[static_cast<std::size_t>(k)]; };
  ASSERT_EQ(L.Errore, 0);
  // The code was given as "0c0": the reader stores it in capitals.
  EXPECT_EQ(cod(2), "0C0");
  EXPECT_TRUE(elastici);
  EXPECT_EQ(cost(1, 1) + cost(1, 2) + cost(1, 3), 0);
  // A node record carries one constant for each C in its code, in component order. The single 1500
  // of "0C0" therefore goes to component 2, while "CCC" takes 10, 20 and 30.
  EXPECT_EQ(cost(2, 2), 1500);
  EXPECT_EQ(cost(3, 1), 10);
  EXPECT_EQ(cost(3, 2), 20);
  EXPECT_EQ(cost(3, 3), 30);
  EXPECT_EQ(L.S.eco.Righe()[2], "      costante elastica 2 = 1500");
  // The list holds the nodes of each traverso followed by a zero, hence room for 7 nodes and 2
  // terminators after the unused element 0.
  Array<int> gruppi(0, 7 + 2);  // a frame of 7 nodes
  L.Esegui([&] { LeggiTraversiGen(L.S, 2, gruppi); });
  ASSERT_EQ(L.Errore, 0);
  EXPECT_EQ(std::vector<int>(gruppi.Dati() + 1, gruppi.Dati() + 6),
            (std::vector<int>{3, 4, 0, 7, 0}));
  // The echo accumulates over the reads. The nodes took rows 0 to 6 (one each, plus one for each
  // elastic constant: 1 + 2 + 4), so the first traverso is row 7.
  EXPECT_EQ(L.S.eco.Righe()[7], "traverso orizzontale inestensibile1 :   3 4 0");
  TestaSchemaGen testa;
  testa.Modale = true;
  // Modale and NModi start with values the first scheme does not ask for, to show which of them
  // the reader resets.
  testa.NModi = 7;
  bool& modale = testa.Modale;
  int &nn = testa.NCarNodali, &na = testa.NCarAste;
  double& modi = testa.NModi;
  Matrice carNodi(0, 5, 0, 3), carAste(0, 3, 0, 2);
  // A leftover from an earlier scheme, which the reader has to clear.
  carNodi(1, 1) = 99;
  L.Esegui([&] { LeggiCarichiGen(L.S, 5, 3, testa, carNodi, carAste); });
  ASSERT_EQ(L.Errore, 0);
  EXPECT_FALSE(modale);
  EXPECT_EQ(modi, 7);  // kept without a modal request
  EXPECT_EQ(nn, 2);
  EXPECT_EQ(na, 1);
  double somma = 0;
  for (int i = 1; i <= 5; ++i)
    for (int k = 1; k <= 3; ++k) somma += std::fabs(carNodi(i, k));
  // 10 on node 5 and 15 on node 3 make 25; the old 99 would show up in this sum.
  EXPECT_EQ(somma, 25);
  EXPECT_EQ(carNodi(5, 1), 10);
  EXPECT_EQ(carNodi(3, 2), -15);
  EXPECT_EQ(carAste(2, 2), -20);
  EXPECT_EQ(carAste(2, 1) + carAste(1, 2) + carAste(3, 2), 0);
  // A modal request "m = 2"; two records of node 1: the later one stands.
  L.Esegui([&] { LeggiCarichiGen(L.S, 5, 3, testa, carNodi, carAste); });
  ASSERT_EQ(L.Errore, 0);
  EXPECT_TRUE(modale);
  EXPECT_EQ(modi, 2);
  // The second record replaces the first; adding them would give 5.
  EXPECT_EQ(carNodi(1, 1), 4);
  // This scheme has no member loads, yet the -20 of the previous one is gone: the arrays are
  // cleared even when no record follows.
  EXPECT_EQ(carAste(2, 2), 0);
  const auto& eco = L.S.eco.Righe();
  EXPECT_EQ(eco[eco.size() - 5], "richiesta di analisi modale: \"m = 2\"");
  EXPECT_EQ(eco[eco.size() - 4], "richiesta analisi modale con uso di 2 modi");
  EXPECT_EQ(eco.back(), "   nodo 1   Fx = 4   Fy = 4   M = 4");
}

TEST(StampeGen, RigheDelleTabelleDiDati) {
  TelaioGenerico T;
  T.Dimensiona(2, 2, 0, 2);
  T.Nodi(1).X = 0, T.Nodi(1).Y = 3.5, T.Nodi(1).CodVincolo = "111";
  T.Nodi(2).X = 5, T.Nodi(2).Y = 3.5, T.Nodi(2).CodVincolo = "0C0",
  T.Nodi(2).CostElastiche[2] = 1500;
  // This value brings in the stiffness columns; at zero, below, the row ends with the restraint
  // code.
  T.VincoliElastici = 1;
  auto r = prova::RigheStampate([&](FileUscita& o) { StampaNodiGen(o, T); });
  EXPECT_EQ(r[2], "nodo      x (m)       y (m)     vincolo      rigidezza del vincolo");
  EXPECT_EQ(r[5], "  2        5.00        3.50       0C0         -     15.0000E+02       -    ");
  // Lowering the count without resizing leaves node 2 in the arrays but out of the table, so the
  // last row is that of node 1.
  T.NNodi = 1;
  T.VincoliElastici = 0;
  r = prova::RigheStampate([&](FileUscita& o) { StampaNodiGen(o, T); });
  EXPECT_EQ(r.back(), "  1        0.00        3.50       111  ");
  // Members: a "T" on a rectangle and a "WR" on a generic section, both flags set.
  SezioniTelaio& Z = T.Sez;
  Z(1).FormaSez = "R", Z(2).FormaSez = "G";
  Z(1).B = 0.3, Z(1).H = 0.5, Z(1).A = 0.15, Z(1).AChi = 0.125, Z(1).I = 0.003125;
  Z(2).A = 0.2, Z(2).AChi = 0.15, Z(2).I = 0.001;
  Asta &a1 = T.Aste(1), &a2 = T.Aste(2);
  a1.SezAsta = 1, a2.SezAsta = 2, a1.Tipo = TipoAsta::T, a2.Tipo = TipoAsta::WR;
  a2.Bw = 0.8, a2.Kw = 5;
  a1.Estremi[1] = 1, a1.Estremi[2] = 2, a2.Estremi[1] = 2, a2.Estremi[2] = 3;
  a2.Tratti[1] = 0.2, a2.Tratti[2] = 0.25;
  // With one member and both flags still unset, the row ends at the inertia, without soil or rigid
  // end columns.
  T.NAste = 1;
  r = prova::RigheStampate([&](FileUscita& o) { StampaAsteGen(o, true, false, T); });
  EXPECT_EQ(r.back(), "  1     T     1   2    R    0.30  0.50   0.1500   0.003125");
  T.NAste = 2;
  T.AsteWinkler = T.AsteTrattiRigidi = true;
  r = prova::RigheStampate([&](FileUscita& o) { StampaAsteGen(o, true, false, T); });
  // A section of form "G" has no rectangle to describe, so b and h are printed as dashes although
  // area and inertia are given.
  EXPECT_EQ(r.back(),
            "  2     WR    2   3    G    ----  ----   0.2000   0.001000  0.80    5.0  0.20   0.25");
  EXPECT_EQ(r[5],
            "                              b     h     area    inerzia    B      K    tr. rig (m)");
  EXPECT_EQ(r[6],
            "asta  tipo  estremi  forma    m     m      m2        m4      m    N/cm3  sin.   des.");
  // Loads: rows in node and member order, zero rows left out, one empty line at the end.
  Matrice cn(0, 5, 0, 3), ca(0, 2, 0, 2);
  cn(5, 1) = 10, cn(5, 3) = -2.5;
  // The member load heading is printed because the scheme declares one such load, even though no
  // row of ca is worth printing.
  r = prova::RigheStampate([&](FileUscita& o) {
    StampaCarichiGen(o, true, 5, 2, {false, 0, 1, 1}, cn, ca);
  });
  EXPECT_EQ(r, (std::vector<std::string>{
                   "CARICHI NODALI", "", "nodo        Fx (kN)      Fy (kN)      M (kNm)", "",
                   "  5          10.00         0.00        -2.50", "", "", "CARICHI SULLE ASTE", "",
                   "asta       px (kN/m)    py (kN/m)", "", ""}));
  r = prova::RigheStampate([&](FileUscita& o) {
    StampaCarichiGen(o, false, 5, 2, {false, 0, 1, 0}, cn, ca);
  });
  // With the first flag false the same loads are printed with three decimals instead of two.
  EXPECT_EQ(r[4], "  5         10.000        0.000       -2.500");
  Vettore m(0, 1);
  m(1) = 12.5;
  r = prova::RigheStampate([&](FileUscita& o) { StampaMasseGen(o, 1, m); });
  EXPECT_EQ(r, (std::vector<std::string>{"", "", "", "MASSE DI PIANO   ", "",
                                         "  traverso    massa (t)", "", "      1        12.500"}));
}

// Nine nodes on traverso 1, nodes 10 and 11 on traverso 2 restrained in x, node 12 on
// traverso 3; a spring and a support on node 12; residuals at the unbalance threshold.
TEST(RisultatiGen, SezioniDiVincoloSquilibrioETraversi) {
  const int NN = 12;
  TelaioGenerico T;
  T.Dimensiona(NN, 1, 3, 0);
  ModelloTelaio M;
  M.Gdl.Ridimensiona(0, NN, 0, 3);
  M.NGdlT = 2;
  // The explicit reference return types matter: with a deduced type cod would return a copy, and
  // the codes assigned through it would be lost.
  auto cod = [&](int n) -> std::string& { return T.Nodi(n).CodVincolo; };
  auto cost = [&](int n, int k) -> double& { return T.Nodi(n).CostElastiche[k]; };
  Array<int>&gdl = M.Gdl, &gruppi = T.GruppiTraversi;
  Matrice az(0, NN, 0, 3);  // the nodal residuals
  int p = 1;
  for (int i = 1; i <= 9; ++i) gruppi(p++) = i;
  gruppi(p++) = 0;
  gruppi(p++) = 10, gruppi(p++) = 11, gruppi(p++) = 0;
  gruppi(p++) = 12, gruppi(p++) = 0;
  // Equations 1 and 2 belong to the traversi, so the nodes' own equations start from 3: node 1
  // takes 3 and 4, node 2 takes 5 and 6.
  int e = 2;
  for (int i = 1; i <= NN; ++i) {
    cod(i) = "000";
    gdl(i, 1) = i <= 9 ? 1 : (i == 12 ? 2 : 0);
    gdl(i, 2) = ++e;
    gdl(i, 3) = ++e;
    az(i, 1) = i <= 9 ? 1 : 0;  // traverso 1 unbalanced by 9
  }
  cod(10) = "100";
  cod(12) = "1C0";
  // The spring takes a new equation, 27. It has to be assigned before sp is sized from e.
  gdl(12, 2) = ++e;
  cost(12, 2) = 1000;
  Vettore sp(0, e);
  ForzeEstremita f;
  f.Dimensiona(1);
  // 1000 times 0.002 gives 2, which cancels the residual set on the next line and keeps node 12
  // out of the unbalance table.
  sp(gdl(12, 2)) = 0.002;  // spring force 2
  az(12, 2) = 2;           // exactly the spring force: nothing left
  az(3, 2) = 0.01;         // at the threshold: balanced
  az(4, 3) = -0.0100001;   // above it
  CampiTraboccati campi;
  AzioniNodi A;
  // The nodal actions are worked out once from displacements and residuals, and both printouts
  // below read them from A.
  CalcolaAzioniNodi(T, M, sp, az, A);
  auto r = prova::RigheStampate([&](FileUscita& o) {
    StampaRisultatiGen(o, campi, true, 0, T, M, {sp, f, A});
  });
  // It looks in r by reference, so after r is reassigned it searches the new report. A missing
  // title gives r.size().
  auto trova = [&](const std::string& t) {
    return static_cast<std::size_t>(std::find(r.begin(), r.end(), t) - r.begin());
  };
  const std::size_t el = trova("AZIONI SUI VINCOLI ELASTICI");
  ASSERT_LT(el, r.size());
  EXPECT_EQ(r[el + 4], " 12           ----         2.00         ----");
  const std::size_t ve = trova("AZIONI SUI VINCOLI ESTERNI");
  // Only restrained components get a number. Node 12 appears for x alone, as its y spring is in
  // the elastic table.
  EXPECT_EQ(r[ve + 4], " 10           0.00         ----         ----");
  EXPECT_EQ(r[ve + 5], " 12           0.00         ----         ----");
  const std::size_t sq = trova("SQUILIBRIO NEI NODI");
  ASSERT_LT(sq, r.size());
  EXPECT_EQ(r[sq + 4], "  4           ----         ----        -0.01");
  // Node 4 is the only row: the x residuals of nodes 1 to 9 are reported with their traverso
  // instead.
  EXPECT_TRUE(r[sq + 5].empty());
  const std::size_t tr = trova("AZIONI SUI VINCOLI MUTUI (TRAVERSI ORIZZONTALI)");
  EXPECT_EQ(r[tr + 2],
            "traverso   nodo   Fx (kN)   nodo   Fx (kN)   nodo   Fx (kN)   nodo   Fx (kN)");
  EXPECT_EQ(r[tr + 4],
            "    1        1       1.00     2       1.00     3       1.00     4       1.00   ");
  // Four nodes fit on a row, so nine nodes take rows of 4, 4 and 1.
  EXPECT_EQ(r[tr + 5],
            "             5       1.00     6       1.00     7       1.00     8       1.00   ");
  EXPECT_EQ(r[tr + 6], "             9       1.00   ");
  EXPECT_EQ(r[tr + 7], "           squilibrio =     9.00 kN");
  // Nodes 10 and 11 have no x equation, being restrained outside, so traverso 2 prints its number
  // alone.
  EXPECT_EQ(r[tr + 8], "    2      ");
  EXPECT_EQ(r[tr + 9], "    3       12       0.00   ");
  EXPECT_EQ(tr + 10, r.size());
  EXPECT_EQ(campi.Numero, 0);
  // The envelope prints displacements, member actions and spring actions only.
  r = prova::RigheStampate([&](FileUscita& o) {
    StampaRisultatiGen(o, campi, false, -1, T, M, {sp, f, A});
  });
  EXPECT_EQ(r.back(), " 12           ----        2.000         ----");
  EXPECT_EQ(trova("AZIONI SUI VINCOLI ESTERNI"), r.size());
}
