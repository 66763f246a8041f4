/*
 * Checks LeggiAste, the reader of the member records of a data file. Each test feeds text to a
 * Lettura and lets its Esegui run the read, so that a refusal ends up as an error number, a
 * message and a report instead of stopping the test. The results land in a TabelleAste, which
 * holds the member array and the two flags, and the tests compare them with the expected values,
 * mostly together with the echo lines. A table entry can be filled before the read to show whether
 * the reader touches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/dati/LeggiAste.h"
#include "tests/support/Lettura.h"

namespace qx {
namespace {

// The member table and the two flags, with the members' fields by member number; the flags
// hold -1 until the reader has set them.
struct TabelleAste {
  explicit TabelleAste(int n) : aste(0, n) {}
  // The flags start as true, so a 0 found afterwards proves that the reader cleared them rather
  // than left them alone.
  void Leggi(StatoLettura& S, int nodi, int n, int sezioni) {
    bool w = true, r = true;
    // Copies the flags out in its destructor, so they reach the fields even when LeggiAste leaves
    // by an exception. It must be declared after w and r: locals are destroyed in reverse order,
    // and the references are still valid when it runs.
    struct Copia {
      bool &w, &r;
      int &winkler, &rigidi;
      ~Copia() { winkler = w, rigidi = r; }
    } copia{w, r, winkler, rigidi};
    LeggiAste(S, nodi, n, sezioni, aste, w, r);
  }
  std::string tipo(int m) const { return std::string(CodiceTipoAsta(aste(m).Tipo)); }
  // The index goes through unshifted: ends are counted from 1, up to 8 for a Q8. The rigid lengths
  // in tratti follow the same rule, with 1 and 2.
  int& estremi(int m, int k) { return aste(m).Estremi[static_cast<std::size_t>(k)]; }
  int& sez(int m) { return aste(m).SezAsta; }
  double& bw(int m) { return aste(m).Bw; }
  double& kw(int m) { return aste(m).Kw; }
  double& tratti(int m, int k) { return aste(m).Tratti[static_cast<std::size_t>(k)]; }
  Array<Asta> aste;
  int winkler = -1, rigidi = -1;
};

// A record may start with the type code or with the two nodes, and both forms must give the same
// member. The code is accepted in lower case, and the fields may spread over several lines or be
// followed by a comment.
TEST(LeggiAste, DueDisposizioniStessaAsta) {
  for (const char* dati : {"T, 1, 2, 1\n", "1, 2, T, 1\n", "t,1\n2\n1\n", " 1 , 2,t,1 ' c\n"}) {
    Lettura L(dati);
    TabelleAste t(1);
    L.Esegui([&] { t.Leggi(L.S, 2, 1, 1); });
    ASSERT_EQ(L.Errore, 0) << dati;
    EXPECT_EQ(t.tipo(1), "T");
    EXPECT_EQ(t.estremi(1, 1), 1);
    EXPECT_EQ(t.estremi(1, 2), 2);
    EXPECT_EQ(t.sez(1), 1);
    EXPECT_EQ(t.winkler, 0);
    EXPECT_EQ(t.rigidi, 0);
    EXPECT_EQ(L.S.eco.Righe(), (std::vector<std::string>{"asta 1      estremi: -1-2",
                                                         "asta tipo \"T\"       sezione tipo 1"}));
  }
}

// After the section a W record carries B and K, an R record the two rigid lengths, and a WR record
// all four in that order. The code r is stored as TR. The separator ',' given to Lettura changes
// the echo only: 0.5 in the data is shown as 0,5.
TEST(LeggiAste, TipiConSuoloETrattiRigidi) {
  Lettura L(
      "r, 3, 4, 2, 0.5, 0.3\n"
      "WR, 1, 2, 1, 0.8, 5, 0.2, 0.2\n"
      "Q8, 1, 2, 3, 4, 5, 6, 7, 8, 1\n"
      "C1, 2, 1, 2\n"
      "w,4,3,1,1.2,30\n"
      "resto\n",
      ',');
  TabelleAste t(5);
  L.Esegui([&] { t.Leggi(L.S, 8, 5, 2); });
  ASSERT_EQ(L.Errore, 0);
  EXPECT_EQ(t.tipo(1), "TR");
  EXPECT_EQ(t.estremi(1, 1), 3);
  EXPECT_EQ(t.estremi(1, 2), 4);
  EXPECT_EQ(t.sez(1), 2);
  EXPECT_EQ(t.tratti(1, 1), 0.5);
  EXPECT_EQ(t.tratti(1, 2), 0.3);
  EXPECT_EQ(t.tipo(2), "WR");
  EXPECT_EQ(t.bw(2), 0.8);
  EXPECT_EQ(t.kw(2), 5);
  EXPECT_EQ(t.tratti(2, 1), 0.2);
  EXPECT_EQ(t.tratti(2, 2), 0.2);
  EXPECT_EQ(t.tipo(3), "Q8");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.estremi(3, k), k);
  EXPECT_EQ(t.sez(3), 1);
  EXPECT_EQ(t.tipo(4), "C1");
  EXPECT_EQ(t.bw(4), 0);  // no soil and no rigid ends for a C1
  EXPECT_EQ(t.tratti(4, 1), 0);
  EXPECT_EQ(t.tipo(5), "W");
  EXPECT_EQ(t.tratti(5, 1), 0);
  // One member is enough to raise a flag, and later ones do not lower it: member 5 has no rigid
  // ends, yet rigidi stays 1 because of members 1 and 2.
  EXPECT_EQ(t.winkler, 1);
  EXPECT_EQ(t.rigidi, 1);
  EXPECT_EQ(L.S.eco.Righe(),
            (std::vector<std::string>{
                "asta 1      estremi: -3-4", "asta tipo \"TR\"       sezione tipo 2",
                "   asta con tratti rigidi       sl = 0,5  tl = 0,3", "asta 2      estremi: -1-2",
                "asta tipo \"WR\"       sezione tipo 1",
                "   asta su suolo alla Winkler    B = 0,8   K = 5",
                "   asta con tratti rigidi       sl = 0,2  tl = 0,2",
                "asta 3      estremi: -1-2-3-4-5-6-7-8", "asta tipo \"Q8\"       sezione tipo 1",
                "asta 4      estremi: -2-1", "asta tipo \"C1\"       sezione tipo 2",
                "asta 5      estremi: -4-3", "asta tipo \"W\"       sezione tipo 1",
                "   asta su suolo alla Winkler    B = 1,2   K = 30"}));
  // The next field is the first one after the last record, so every record took exactly its own
  // fields.
  EXPECT_EQ(L.Campo(), "resto");
}

TEST(LeggiAste, FlagAzzeratiEdEntrateNonLetteConservate) {
  Lettura L("C2,1,2,1\nP,2,1,1\n");
  TabelleAste t(2);
  // The 7s stand in entries that a C2 or P record has no field for; they must survive the read.
  t.bw(1) = 7;
  t.tratti(2, 2) = 7;
  t.estremi(1, 5) = 7;
  L.Esegui([&] { t.Leggi(L.S, 2, 2, 1); });
  ASSERT_EQ(L.Errore, 0);
  EXPECT_EQ(t.winkler, 0);
  EXPECT_EQ(t.rigidi, 0);
  EXPECT_EQ(t.bw(1), 7);
  EXPECT_EQ(t.tratti(2, 2), 7);
  EXPECT_EQ(t.estremi(1, 5), 7);
}

// The section number is rounded before it is checked against 1 to 2, with halves going to the even
// number: 2.5 gives 2 and passes, 0.5 gives 0 and 2.51 gives 3, both refused. 1E+300 must be
// refused too, although it does not fit an int.
TEST(LeggiAste, SezioneArrotondata) {
  struct Caso {
    const char* sezione;
    int tabella;  // the section stored, 0 (as the table held) when refused
  } casi[] = {{"1", 1}, {"2", 2}, {"2.5", 2},  {"1.5", 2}, {"0.5", 0},
              {"0", 0}, {"3", 0}, {"2.51", 0}, {"-1", 0},  {"1E+300", 0}};
  for (const auto& c : casi) {
    Lettura L(std::string("T,1,2,") + c.sezione + "\n", '.', "r\n");
    TabelleAste t(1);
    L.Esegui([&] { t.Leggi(L.S, 2, 1, 2); });
    const bool accettata = c.tabella != 0;
    EXPECT_EQ(L.Errore, accettata ? 0 : 1) << c.sezione;
    EXPECT_EQ(t.sez(1), c.tabella) << c.sezione;
    if (!accettata) {
      EXPECT_EQ(L.Messaggio(),
                "Esecuzione interrotta: Tipo di sezione inaccettabile per la trave  1");
      // The echo is written before the refusal and shows the section as read, not rounded: 2.51
      // stays 2.51.
      EXPECT_EQ(L.Report(), "r\nasta 1      estremi: -1-2\nasta tipo \"T\"       sezione tipo " +
                                std::string(c.sezione) + "\n");
    }
  }
}

TEST(LeggiAste, Rifiuti) {
  const std::string prime = "T,1,2,1\nT,2,3,1\n";
  struct Caso {
    std::string terza;  // the record of member 3
    const char* messaggio;
  } casi[] = {
      {"1, 2, X, 1\n",
       "Esecuzione interrotta: Il codice che identifica il tipo di asta per l'asta  3 non è "
       "ammissibile"},
      {"1, 2, T , 1\n",
       "Esecuzione interrotta: Il codice che identifica il tipo di asta per l'asta  3 non è "
       "ammissibile"},
      {"1, 2, , 1\n",
       "Esecuzione interrotta: Il codice che identifica il tipo di asta per l'asta  3 non è "
       "ammissibile"},
      {"T, 0, 2, 1\n", "Esecuzione interrotta: Nodo  0 inaccettabile come estremo dell'asta  3"},
      {"T, 1, 5, 1\n", "Esecuzione interrotta: Nodo  5 inaccettabile come estremo dell'asta  3"},
      {"T, 1.5, 2, 1\n",
       "Esecuzione interrotta: Nodo  1.5 inaccettabile come estremo dell'asta  3"},
      {"T, -1, 2, 1\n", "Esecuzione interrotta: Nodo -1 inaccettabile come estremo dell'asta  3"},
      // Neither a type code nor a number.
      {"abc, 2, T, 1\n",
       "Esecuzione interrotta: Il campo \"ABC\" della riga  3 del file dati non è un numero"},
      {"Q8,1,2,3,4,9,1,2,3,1\n",
       "Esecuzione interrotta: Nodo  9 inaccettabile come estremo dell'asta  3"},
      // Eight-node members read node first have no ends 3 to 8.
      {"1,2,Q8,1\n", "Esecuzione interrotta: Nodo  0 inaccettabile come estremo dell'asta  3"},
      {"T, 1, 2, 3\n", "Esecuzione interrotta: Tipo di sezione inaccettabile per la trave  3"},
      {"T, 1, 2\n", kIncompleto},
      {"WR, 1, 2, 1, 0.8, 5, 0.2\n", kIncompleto},
      {"T, 1, 1e999, 1\n",
       "Esecuzione interrotta: Un numero del file dati è fuori dai limiti ammessi"},
  };
  for (const auto& c : casi) {
    Lettura L(prime + c.terza, '.', "r\n");
    TabelleAste t(3);
    L.Esegui([&] { t.Leggi(L.S, 4, 3, 2); });
    EXPECT_EQ(L.Errore, 1) << c.terza;
    EXPECT_EQ(L.Messaggio(), c.messaggio) << c.terza;
    EXPECT_TRUE(L.FileChiusi());
    // Members before the refused one keep their values.
    EXPECT_EQ(t.tipo(2), "T");
    EXPECT_EQ(t.estremi(2, 2), 3);
    // The report ends with the echo of every member read.
    std::string atteso = "r\n";
    for (const auto& r : L.S.eco.Righe()) atteso += r + "\n";
    EXPECT_EQ(L.Report(), atteso);
    // Two accepted members leave two lines each. Rows count from 0, so row 3 is the type line of
    // member 2.
    ASSERT_GE(L.S.eco.NumeroRighe(), 4u);
    EXPECT_EQ(L.S.eco.Righe()[3], "asta tipo \"T\"       sezione tipo 1");
  }
  // A refused type: the two echo lines of the failing member are in the report.
  Lettura L(prime + "1, 2, X, 1\n", '.');
  TabelleAste t(3);
  L.Esegui([&] { t.Leggi(L.S, 4, 3, 2); });
  // The section is already in the echo of member 3, so it was read before the type X was refused.
  EXPECT_EQ(L.Report(),
            "asta 1      estremi: -1-2\nasta tipo \"T\"       sezione tipo 1\n"
            "asta 2      estremi: -2-3\nasta tipo \"T\"       sezione tipo 1\n"
            "asta 3      estremi: -1-2\nasta tipo \"X\"       sezione tipo 1\n");
}

TEST(LeggiAste, EstremiDiAstaQ8) {
  // A Q8 keeps its eight ends; a member of two ends leaves the other six as they were.
  Lettura L("T,1,2,1\nQ8,1,2,3,4,5,6,7,8,1\n");
  TabelleAste t(2);
  t.estremi(1, 3) = 9;
  L.Esegui([&] { t.Leggi(L.S, 8, 2, 1); });
  EXPECT_EQ(L.Errore, 0);
  EXPECT_EQ(t.tipo(2), "Q8");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.estremi(2, k), k);
  EXPECT_EQ(t.estremi(1, 3), 9);
  // The T member fills rows 0 and 1, so the Q8 starts at row 2.
  EXPECT_EQ(L.S.eco.Righe()[2], "asta 2      estremi: -1-2-3-4-5-6-7-8");
}

// A count of zero or below is no error: the flags are still cleared and nothing is echoed, even
// though the data holds a record.
TEST(LeggiAste, NessunaAsta) {
  for (int n : {0, -3}) {
    Lettura L("T,1,2,1\n");
    // The table is sized apart from n, so the negative count reaches only the reader.
    TabelleAste t(1);
    L.Esegui([&] { t.Leggi(L.S, 2, n, 1); });
    EXPECT_EQ(L.Errore, 0);
    EXPECT_EQ(t.winkler, 0);
    EXPECT_EQ(t.rigidi, 0);
    EXPECT_EQ(L.S.eco.NumeroRighe(), 0u);
  }
}

}  // namespace
}  // namespace qx
