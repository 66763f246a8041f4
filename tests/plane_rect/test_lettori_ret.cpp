// The readers of a rectangular-mesh frame description: records, echo lines and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/dati/LeggiRecordComuni.h"
#include "plane_rect/LettoriRet.h"
#include "tests/support/Lettura.h"

namespace qx {
namespace {

// Reads the frame description of `dati` (everything after the title) with the readers in the
// run's order; stops at the first failure.
struct LetturaTelaio {
  // The title record is supplied here, so `dati` starts at the dimension record. The order of the
  // calls is the order of the records, and each reader relies on what earlier ones left in T. A
  // failed step returns at once, leaving T partly filled and the failing record's echo as the last
  // one in L.
  explicit LetturaTelaio(const std::string& dati) : L("RUVEDE, prova\n" + dati) {
    std::string titolo;
    L.Esegui([&] { LeggiIntestazione(L.S, titolo); });
    if (!Passo([&] { LeggiDimensioniRet(L.S, T); })) return;
    if (!Passo([&] { LeggiNumerazione(L.S, T); })) return;
    if (!Passo([&] { LeggiAltezze(L.S, T); })) return;
    if (!Passo([&] { LeggiLuci(L.S, T); })) return;
    bool sist_int = true;
    // These values only carry the reading forward and are not kept. In the data below the single
    // record 30000 serves both of the next two readers, which is why sist_int and e pass from one
    // to the other.
    double e = 0, g, ec, gc;
    if (!Passo([&] { LeggiSistemaMisura(L.S, sist_int, e); })) return;
    if (!Passo([&] { LeggiMateriale(L.S, sist_int, e, g, ec, gc); })) return;
    // The bounds must be set before LeggiSezioni fills the array, and they depend on T, so this
    // cannot move above the dimension record.
    sezioni.Ridimensiona(0, T.nSez);
    if (!Passo([&] { LeggiSezioni(L.S, T.NTipiSez, sezioni); })) return;
    // Nothing follows the members, so the outcome is not tested here; the tests see it through
    // L.Errore.
    Passo([&] { LeggiAsteRet(L.S, T); });
  }
  template <typename F>
  bool Passo(F f) {
    // True when the reader ended without a refusal; the message and error code of a refusal stay
    // in L.
    return L.Esegui(f);
  }
  // The echo lines from the first one that begins with `inizio`.
  std::vector<std::string> EcoDa(const std::string& inizio) const {
    // Matches a prefix, not a whole line, and returns a copy running to the end of the echo, so a
    // caller can also check the lines that follow the match.
    const auto& r = L.S.eco.Righe();
    for (std::size_t i = 0; i < r.size(); ++i)
      if (r[i].rfind(inizio, 0) == 0) return {r.begin() + static_cast<long>(i), r.end()};
    // No match gives an empty list: a test can assert that something was not echoed, but one that
    // indexes the result needs the line to be there.
    return {};
  }
  Lettura L;
  TelaioRet T;
  Array<Sezione> sezioni;
};

// Two lines and three floors need 3 beam types (one bay per floor), 6 column types and, for the 3
// foundation tronchi, 3 groups of type, B and K. They are read in that order.
TEST(LettoriRet, DimensioniAltezzeELuci) {
  // Three floors read top-down: floor 3 = 3.5, floor 2 variable, floor 1 = 3.
  LetturaTelaio t(
      "2, 3, 1, 1\n"
      "11, 12\n"
      "3.5, 0, 3\n"
      "2.8, 2.9\n"
      "1, 6, 2\n"
      "30000\nR, 0.3, 0.5\n"
      "0,0,0\n1,1,1,1,1,1\n1,1,1, 1,1,1, 1,1,1\n");
  ASSERT_EQ(t.L.Errore, 0) << t.L.Messaggio();
  const TelaioRet& T = t.T;
  EXPECT_EQ(T.nPil, 2);
  EXPECT_EQ(T.nPiani, 3);
  EXPECT_TRUE(T.Fondazione);
  EXPECT_TRUE(T.AltVar);
  EXPECT_EQ(T.AltezzeVar(1, 3), 3.5);
  EXPECT_EQ(T.AltezzeVar(1, 2), 2.8);
  EXPECT_EQ(T.AltezzeVar(2, 2), 2.9);
  // A floor with a single height has it copied to each line, so the table can be used without
  // asking whether the floor is variable.
  EXPECT_EQ(T.AltezzeVar(2, 1), 3);
  // Index 0 holds the base levels, which are zero when floor 1 is not given as negative.
  EXPECT_EQ(T.AltezzeVar(1, 0), 0);
  EXPECT_EQ(T.AltezzeVar(2, 0), 0);
  EXPECT_EQ(T.Luci(0), 1);
  EXPECT_EQ(T.Luci(1), 6);
  EXPECT_EQ(T.Luci(2), 2);
  const std::vector<std::string> attese = {
      "intestazione: \"prova\"",
      "numero di pilastri: 2",
      "numero di piani: 3",
      "numero di tipi di sezione: 1",
      "è presente la trave di fondazione",
      "ritto 1   numerazione in carpenteria 11",
      "ritto 2   numerazione in carpenteria 12",
      "piano 3   altezza 3.5",
      "piano 2   altezza variabile",
      "piano 1   altezza 3",
      "piano 2   ritto 1   altezza 2.8",
      "piano 2   ritto 2   altezza 2.9",
      "sbalzo sinistro trave fondazione   luce 1",
      "campata 1   luce 6",
      "sbalzo destro trave fondazione    luce 2",
  };
  const auto& eco = t.L.S.eco.Righe();
  // Stops before the loop would index past a short echo. Only the leading lines are compared, as
  // material, sections and members follow them.
  ASSERT_GE(eco.size(), attese.size());
  for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(eco[i], attese[i]);
  EXPECT_EQ(t.EcoDa("trave di fondazione - tronco 0")[0],
            "trave di fondazione - tronco 0   sezione tipo 1   B = 1   K = 1");
}

TEST(LettoriRet, QuoteDiBaseSottoIlPrimoPiano) {
  // Floor 1 given as -3: its per-line heights, then the base levels, echoed as floor 0.
  LetturaTelaio t("2, 1, 1, 0\n1, 2\n-3\n3, 3.2\n-1.5, 0\n5\n30000\nR,0.3,0.5\n1\n1, 1\n");
  ASSERT_EQ(t.L.Errore, 0) << t.L.Messaggio();
  EXPECT_EQ(t.T.AltezzeVar(2, 1), 3.2);
  // The first record after -3 holds the heights (3, 3.2), the second the levels (-1.5, 0); the 3
  // itself does not reach the table.
  EXPECT_EQ(t.T.AltezzeVar(1, 0), -1.5);
  EXPECT_EQ(t.EcoDa("piano 0")[0], "piano 0   ritto 1   altezza -1.5");
  EXPECT_EQ(t.EcoDa("piano 0")[1], "piano 0   ritto 2   altezza 0");
}

// One line has no bays, so the record after the heights is already the material. A reader that
// still asked for a span would take 30000 as one and shift what follows.
TEST(LettoriRet, UnSoloRittoSenzaFondazioneNonLeggeLuci) {
  LetturaTelaio t("1, 2, 1, 0\n7\n3, 3\n30000\nR, 0.3, 0.3\n1\n1\n");
  ASSERT_EQ(t.L.Errore, 0) << t.L.Messaggio();
  EXPECT_TRUE(t.EcoDa("campata").empty());
  EXPECT_EQ(t.T.SezPilastri(1, 1), 1);
  EXPECT_EQ(t.T.SezPilastri(1, 2), 1);
}

TEST(LettoriRet, TrattiRigidiSoloPerLeSezioniPresenti) {
  // Code 10: rigid ends on beams and columns. The beam of type 0 reads no rigid lengths, so
  // the next field is the next beam's type.
  LetturaTelaio t(
      "3, 1, 1, 10\n1, 2, 3\n3\n4, 4\n30000\nR, 0.3, 0.5\n"
      "0, 1, 0.1, 0.2\n"
      "1, 0.15, 0.25, 1, 0, 0, 0\n");
  ASSERT_EQ(t.L.Errore, 0) << t.L.Messaggio();
  EXPECT_EQ(t.T.SezTravi(1, 1), 0);
  EXPECT_EQ(t.T.SezTravi(2, 1), 1);
  EXPECT_EQ(t.T.TrattiTravi[1](2, 1), 0.1);
  EXPECT_EQ(t.T.TrattiTravi[2](2, 1), 0.2);
  EXPECT_EQ(t.T.TrattiPilastri[2](1, 1), 0.25);
  EXPECT_EQ(t.T.SezPilastri(3, 1), 0);
  const std::vector<std::string> eco = t.EcoDa("campata 12");
  ASSERT_GE(eco.size(), 5u);
  EXPECT_EQ(eco[0], "campata 12   piano 1   sezione tipo 0");
  EXPECT_EQ(eco[1], "");
  EXPECT_EQ(eco[2], "campata 23   piano 1   sezione tipo 1");
  EXPECT_EQ(eco[3], "tratti rigidi 0.1   0.2");
  EXPECT_EQ(eco[4], "");
}

struct Trappola {
  const char* nome;
  std::string dati;  // after the title line
  const char* messaggio;
  const char* ultima_eco;  // the last echo line (of the faulty record) or nullptr
};

TEST(LettoriRet, TrappoleERifiuti) {
  // Valid records up to the spans, for two section types: a case appends its faulty record to
  // this, or to this plus `sez`. Type 3 is thus the first one out of range.
  const std::string testa = "2, 1, 2, 0\n1, 2\n3\n5\n";
  const std::string sez = "30000\nR, 0.3, 0.5\nR, 0.3, 0.3\n";
  // Messages are compared whole, spacing included. The node count is lines times levels, base
  // included, plus the two tips: 200 * 201 + 2 = 40202.
  const std::vector<Trappola> casi = {
      {"parola chiave delle unità con un blank in coda", testa + "SISTINT ,30000\n",
       "Esecuzione interrotta: non è stato specificato correttamente il sistema di misura da "
       "adottare nel calcoli",
       nullptr},
      {"codice di sezione con un blank in coda", testa + "30000\nR ,0.3,0.5\n",
       "Esecuzione interrotta: Il codice che identifica la forma della sezione  1 non è "
       "ammissibile",
       "   forma della sezione \"R \""},
      {"ritto di tipo oltre il numero di sezioni", testa + sez + "1\n1, 3\n",
       "Esecuzione interrotta: ritto 2piano 1sezione tipo 3  non accettabile", ""},
      {"trave di tipo negativo", testa + sez + "-1\n",
       "Esecuzione interrotta: campata 1 2piano 1sezione tipo-1  non accettabile", ""},
      // A fraction names no section: it would be rounded to one the engineer did not write.
      {"trave di tipo frazionario", testa + sez + "1.5\n",
       "Esecuzione interrotta: campata 1 2piano 1sezione tipo 1.5  non accettabile", ""},
      {"tronco di tipo frazionario",
       "2, 1, 2, 1\n1, 2\n3\n1, 5, 1\n" + sez + "1\n1, 1\n0.5, 1, 1\n",
       "Esecuzione interrotta: trave di fondazione - tronco 0sezione tipo 0.5  non accettabile",
       ""},
      {"tronco di tipo oltre il numero di sezioni",
       "2, 1, 2, 1\n1, 2\n3\n1, 5, 1\n" + sez + "1\n1, 1\n0, 1, 1\n1, 1, 1\n7, 1, 1\n",
       "Esecuzione interrotta: trave di fondazione - tronco 2sezione tipo 7  non accettabile", ""},
      {"codice di fondazione fuori dai cinque", "2, 1, 2, 2\n",
       "Esecuzione interrotta: codice di fondazione 2  non accettabile",
       "numero di tipi di sezione: 2"},
      {"nessun piano", "2, 0, 2, 0\n",
       "Esecuzione interrotta: il telaio deve avere almeno un pilastro e un piano", nullptr},
      {"pilastri negativi", "-2, 1, 2, 0\n",
       "Esecuzione interrotta: Il numero di pilastri non può essere negativo", nullptr},
      {"troppi nodi", "200, 200, 2, 0\n",
       "Esecuzione interrotta: Il numero di nodi 40202 supera il massimo ammesso di 32767",
       nullptr},
      {"numerazione frazionaria", "2, 1, 2, 0\n1, 2.5\n",
       "Esecuzione interrotta: ritto 2numerazione in carpenteria 2.5  non accettabile",
       "ritto 2   numerazione in carpenteria 2.5"},
      {"file che finisce tra le aste", testa + sez + "1\n", kIncompleto, nullptr},
  };
  for (const Trappola& c : casi) {
    SCOPED_TRACE(c.nome);
    LetturaTelaio t(c.dati);
    EXPECT_EQ(t.L.Errore, 1);
    // One message exactly: the constructor stops at the first refusal, so no later reader can add
    // another.
    ASSERT_EQ(t.L.msg.voci.size(), 1u);
    EXPECT_EQ(t.L.Messaggio(), c.messaggio);
    EXPECT_TRUE(t.L.FileChiusi());
    // nullptr leaves the last echo line unchecked, while "" requires it to be blank.
    if (c.ultima_eco) {
      EXPECT_EQ(t.L.S.eco.Righe().back(), c.ultima_eco);
    }
    // The report holds the echo list, the faulty record's lines included.
    std::string atteso;
    // Equality also shows that the refusal message itself is not written to the report.
    for (const std::string& r : t.L.S.eco.Righe()) atteso += r + "\n";
    EXPECT_EQ(t.L.Report(), atteso);
  }
}

TEST(LettoriRet, CodiceDiFondazione) {
  struct Caso {
    // A double, so that a fractional code such as 1.5 can reach the decoder unrounded.
    double codice;
    bool valido;
    int tratti;
    bool fondazione;
  };
  // A code that is none of the five leaves both as they were, whatever they were.
  for (const Caso& c : std::vector<Caso>{{0, true, 0, false},
                                         {1, true, 0, true},
                                         {10, true, 1, false},
                                         {11, true, 1, true},
                                         {21, true, 2, true},
                                         {20, false, 7, false},
                                         {1.5, false, 7, false},
                                         {-1, false, 7, false}}) {
    // A bool has no spare value to mark it as untouched, so both starting states are tried.
    for (const bool prima : {false, true}) {
      // 7 is a value no valid code yields, so finding it again shows that a refused code wrote
      // nothing; the refused rows of the table expect this same number.
      int tratti = 7;
      bool fondazione = prima;
      EXPECT_EQ(DecodificaCodiceFondazione(c.codice, tratti, fondazione), c.valido) << c.codice;
      EXPECT_EQ(tratti, c.tratti) << c.codice;
      EXPECT_EQ(fondazione, c.valido ? c.fondazione : prima) << c.codice;
    }
  }
}

}  // namespace
}  // namespace qx
