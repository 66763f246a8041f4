// The model builder on small frames drawn by hand: node numbering and coordinates, members,
// restraint codes, traverso lists, and the continuity check of inextensible columns.
#include <gtest/gtest.h>

#include "tests/plane_rect/MagliaProva.h"
#include "tests/support/Lettura.h"

namespace qx::prova {
namespace {

using Codici = std::vector<std::string>;
using Lista = std::vector<int>;

TEST(FormaSchemaRet, TelaioSenzaFondazione) {
  // Lines at x = 0, 4, 9; floors at y = 3 and 6.5.
  //    9 ---- 10 ---- 11
  //    |      |       |
  //    6 ---- 7 ----- 8
  //    |      |       |
  //    2      3       4        (1 and 5 are the tips, at x = 0 and x = 9)
  MagliaProva m(3, 2, 0);
  m.T.Luci(1) = 4;
  m.T.AltezzeVar(1, 2) = m.T.AltezzeVar(2, 2) = m.T.AltezzeVar(3, 2) = 3.5;
  m.Costruisci();
  const std::vector<std::pair<double, double>> xy = {
      {0, 0}, {0, 0}, {4, 0}, {9, 0}, {9, 0}, {0, 3}, {4, 3}, {9, 3}, {0, 6.5}, {4, 6.5}, {9, 6.5}};
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(m.X(n), xy[n - 1].first) << n;
    EXPECT_EQ(m.Y(n), xy[n - 1].second) << n;
  }
  ASSERT_EQ(m.NAste, 10);
  const std::vector<std::string> aste = {"T 6-7 s1",  "T 7-8 s1", "T 9-10 s1", "T 10-11 s1",
                                         "T 2-6 s1",  "T 3-7 s1", "T 4-8 s1",  "T 6-9 s1",
                                         "T 7-10 s1", "T 8-11 s1"};
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(m.Asta(a), aste[a - 1]);
  EXPECT_EQ(m.Codici(),
            (Codici{"111", "111", "111", "111", "111", "000", "000", "000", "000", "000", "000"}));
  EXPECT_EQ(m.NTraversi, 2);
  EXPECT_EQ(m.Gruppi(), (Lista{8, 7, 6, 0, 11, 10, 9, 0}));
  m.Costruisci(false);
  EXPECT_EQ(m.CodVincolo(6), "010");
}

TEST(FormaSchemaRet, TraveDiFondazioneSenzaSbalzoSinistro) {
  //    5 ---- 6
  //    |      |
  //    2 ==== 3 ==== 4     tronchi 1 and 2 on soil; the left cantilever (tronco 0) absent
  MagliaProva m(2, 1, 1);
  m.T.FondSez(0) = 0;
  m.T.FondB(1) = 0.8;
  m.T.FondK(1) = 3;
  m.Costruisci();
  ASSERT_EQ(m.NAste, 5);
  EXPECT_EQ(m.Asta(1), "W 2-3 s1");  // tronco 1 is member 1
  EXPECT_EQ(m.Asta(2), "W 3-4 s1");
  EXPECT_EQ(m.Asta(3), "T 5-6 s1");
  EXPECT_EQ(m.Asta(4), "T 2-5 s1");
  EXPECT_EQ(m.Bw(1), 0.8);
  EXPECT_EQ(m.Kw(1), 3);
  EXPECT_EQ(m.Codici(), (Codici{"111", "100", "100", "100", "000", "000"}));
  EXPECT_EQ(m.X(2), 1);  // after the left cantilever's span, even without its tronco
  EXPECT_EQ(m.X(3), 6);
  EXPECT_EQ(m.X(4), 7);  // the right cantilever of 1 m
  EXPECT_EQ(m.Gruppi(), (Lista{6, 5, 0}));
}

TEST(FormaSchemaRet, TipiDiAstaConTrattiRigidi) {
  for (int codice : {11, 21}) {
    MagliaProva m(2, 1, codice);
    for (int k = 1; k <= 2; ++k) {
      m.T.TrattiFond[k](1) = 0.1 * k;
      m.T.TrattiTravi[k](1, 1) = 0.2 * k;
      m.T.TrattiPilastri[k](2, 1) = 0.3 * k;
    }
    m.Costruisci();
    const char* w = codice == 21 ? "WR" : "W";
    EXPECT_EQ(m.TipoAsta(2), w);  // tronco 1
    EXPECT_EQ(m.TipoAsta(4), "TR");
    EXPECT_EQ(m.TipoAsta(6), "TR");
    if (codice == 21) {
      EXPECT_DOUBLE_EQ(m.Tratti(2, 2), 0.2);
    }
    EXPECT_DOUBLE_EQ(m.Tratti(4, 1), 0.2);
    EXPECT_DOUBLE_EQ(m.Tratti(6, 2), 0.6);
  }
}

TEST(FormaSchemaRet, SezioniNulleEAssenti) {
  // Section 2 is null: no member, yet its beam ties the floor; a beam of type 0 splits it.
  MagliaProva nulla(3, 1, 0, {{0.15, 0.003125}, {0, 0}});
  nulla.T.SezTravi(1, 1) = 2;
  nulla.Costruisci();
  EXPECT_EQ(nulla.NAste, 4);  // one beam, three columns
  EXPECT_EQ(nulla.Asta(1), "T 7-8 s1");
  EXPECT_EQ(nulla.Gruppi(), (Lista{8, 7, 6, 0}));

  MagliaProva assente(3, 1, 0);
  assente.T.SezTravi(1, 1) = 0;
  assente.Costruisci();
  EXPECT_EQ(assente.Gruppi(), (Lista{8, 7, 0}));

  // A gap in the middle of a floor: two traversi, the right-hand one first.
  MagliaProva buco(4, 1, 0);
  buco.T.SezTravi(2, 1) = 0;
  buco.Costruisci();
  EXPECT_EQ(buco.NTraversi, 2);
  EXPECT_EQ(buco.Gruppi(), (Lista{10, 9, 0, 8, 7, 0}));

  // Top floor of null beams and no columns: its chain has no node that a member reaches.
  MagliaProva vuota(2, 2, 0, {{0.15, 0.003125}, {0, 0}});
  vuota.T.SezTravi(1, 2) = 2;
  vuota.T.SezPilastri(1, 2) = vuota.T.SezPilastri(2, 2) = 0;
  vuota.Costruisci();
  EXPECT_EQ(vuota.NTraversi, 2);
  EXPECT_EQ(vuota.Gruppi(), (Lista{6, 5, 0, 0}));
  EXPECT_EQ(vuota.CodVincolo(7), "111");
}

TEST(FormaSchemaRet, UnSoloRittoNonHaTraversi) {
  MagliaProva m(1, 2, 0);
  m.Costruisci();
  EXPECT_EQ(m.NAste, 2);
  EXPECT_EQ(m.NTraversi, 0);
  EXPECT_EQ(m.GruppiTraversi(1), 0);
}

TEST(FormaSchemaRet, QuoteDiBaseEAltezzePerRitto) {
  MagliaProva m(2, 2, 1);
  m.T.AltezzeVar(1, 0) = -1.5;
  m.T.AltezzeVar(2, 0) = -0.5;
  m.T.AltezzeVar(2, 1) = 4;
  m.Costruisci();
  EXPECT_EQ(m.Y(1), -1.5);  // tips at the base levels of the outer lines
  EXPECT_EQ(m.Y(2), -1.5);
  EXPECT_EQ(m.Y(3), -0.5);
  EXPECT_EQ(m.Y(4), -0.5);
  EXPECT_EQ(m.Y(5), 1.5);  // line 1, floor 1
  EXPECT_EQ(m.Y(6), 3.5);  // line 2, floor 1: -0.5 + 4
  EXPECT_EQ(m.Y(8), 6.5);  // line 2, floor 2
}

TEST(FormaSchemaRet, ContinuitaDeiRitti) {
  struct Caso {
    const char* nome;
    int linea, piano, tipo;  // the column position changed
    int trave_alta;          // type of the top beams (bay 1)
    const char* messaggio;   // nullptr when the frame passes
  };
  const std::vector<Caso> casi = {
      {"pilastro mancante sotto un pilastro", 2, 1, 0, 1,
       "Esecuzione interrotta: ritto  2piano  1tipo di sezione non ammissibile"},
      {"pilastro mancante in cima accanto a una trave", 2, 2, 0, 1,
       "Esecuzione interrotta: ritto  2piano  2tipo di sezione non ammissibile"},
      {"pilastro mancante in cima senza travi", 2, 2, 0, 0, nullptr},
      // A column of a null section is no column: the one above it stands on nothing.
      {"sezione nulla sotto un pilastro", 2, 1, 2, 1,
       "Esecuzione interrotta: ritto  2piano  1tipo di sezione non ammissibile"},
      {"sezione nulla in cima accanto a una trave", 1, 2, 2, 1,
       "Esecuzione interrotta: ritto  1piano  2tipo di sezione non ammissibile"},
      {"sezione nulla in cima senza travi", 2, 2, 2, 0, nullptr},
      {"sezione nulla in cima sotto una trave nulla", 2, 2, 2, 2, nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    MagliaProva m(2, 2, 0, {{0.15, 0.003125}, {0, 0}});
    m.T.SezPilastri(c.linea, c.piano) = c.tipo;
    m.T.SezTravi(1, 2) = c.trave_alta;
    Lettura L("");
    EXPECT_EQ(L.Esegui([&] { VerificaContinuitaRitti(m.T, m.Sez); }), c.messaggio == nullptr);
    EXPECT_EQ(L.Messaggio(), c.messaggio ? c.messaggio : "");
    if (c.messaggio) {
      EXPECT_EQ(L.Titolo(), "Errore durante l'esecuzione del calcolo");
    }
  }
}

}  // namespace
}  // namespace qx::prova
