/*
 * Runs the readers of a data file's title, unit system, elastic modulus and section types on short
 * texts, and compares what they store, what they echo and how they refuse a record. Lettura holds
 * the text, the reader state and the report; its Esegui runs a reader and leaves Errore at 0 or 1.
 * LeggiSistemaMisura has to run before LeggiMateriale on the same e, because a number found in
 * place of the unit keyword is already the modulus. On a refusal the files must be closed and the
 * echo list must follow whatever the report already held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/dati/LeggiRecordComuni.h"
#include "tests/support/Lettura.h"

namespace qx {
namespace {

std::vector<std::string> Eco(const Lettura& L) {
  return L.S.eco.Righe();
}

// The first field is the title unless it holds a keyword, in which case the title is what follows:
// "RuVeDe,T1" gives "T1", while "Telaio di prova" is itself the title. Matching ignores letter
// case, and "xxDIVEDA 3.0" shows that the keyword may sit inside a longer field. An apostrophe
// starts a comment after the keyword's comma, but stays part of a title that is the first field.
TEST(LeggiIntestazione, TitoloEParolaChiave) {
  struct Caso {
    const char* dati;
    const char* titolo;
    const char* campo_dopo;  // the next field of the token reader ("" for the end)
  } casi[] = {
      {"DUVARU, Portale a due piani\n1\n", "Portale a due piani", "1"},
      {"duvaru\n' comment\n\nTitolo X,2\n", "Titolo X", "2"},
      {"Telaio di prova\n3\n", "Telaio di prova", "3"},
      {"Telaio di prova   \n3\n", "Telaio di prova", "3"},
      {"\"Telaio, con l'apice\"\n4\n", "Telaio, con l'apice", "4"},
      {"  \"Telaio\" resto, 5\n", "Telaio", "5"},
      {"DUVARU, Telaio 'commento\n6\n", "Telaio ", "6"},
      {"DUVARU, Telaio A, variante 2\n", "Telaio A", "variante 2"},
      {"RuVeDe,T1\n7\n", "T1", "7"},
      {"xxDIVEDA 3.0,T2,8\n", "T2", "8"},
      {"\"DUVARU\",T3\n9\n", "T3", "9"},
      {"Titolo con ' apice, 10\n", "Titolo con ' apice", "10"},
      {"\n   \n\t\nTelaio dopo righe vuote\n11\n", "Telaio dopo righe vuote", "11"},
      {"Citt\xe0 \xe8 latin-1\r\n12\r\n", "Citt\xe0 \xe8 latin-1", "12"},
      {",Titolo\n", "", "Titolo"},
      // After the comma of the keyword the rest of the line is the title, even when blank.
      {"RUVEDE, \n3\n", "", "3"},
      {"RUVEDE,\t ' commento\n4\n", "\t ", "4"},
      {"Senza parola chiave,  \n  \n5\n", "Senza parola chiave", ""},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati);
    // Starting from a non-empty string proves that the reader overwrites the title even when the
    // one it finds is empty, as in ",Titolo".
    std::string titolo = "vecchio";
    L.Esegui([&] { LeggiIntestazione(L.S, titolo); });
    EXPECT_EQ(L.Errore, 0) << c.dati;
    EXPECT_EQ(titolo, c.titolo) << c.dati;
    EXPECT_EQ(Eco(L), std::vector<std::string>{"intestazione: \"" + std::string(c.titolo) + "\""});
    EXPECT_EQ(L.Campo(), c.campo_dopo) << c.dati;
  }
}

TEST(LeggiIntestazione, FileSenzaCampi) {
  // A keyword with no comma leaves the title to the following lines, so "DUVARU" followed by just
  // blanks and comments runs into the end of the file like an empty text.
  for (const char* dati : {"", "\n\n", "  \r\n\t\r\n", "DUVARU\n", "DUVARU\n' solo commento\n\n"}) {
    Lettura L(dati, '.', "report\n");
    std::string titolo = "vecchio";
    L.Esegui([&] { LeggiIntestazione(L.S, titolo); });
    EXPECT_EQ(L.Errore, 1) << dati;
    EXPECT_EQ(titolo, "");
    EXPECT_EQ(L.Titolo(), kTitoloIncompleto);
    EXPECT_EQ(L.Messaggio(), kIncompleto);
    EXPECT_TRUE(L.FileChiusi());
    EXPECT_EQ(L.Report(), "report\n");
  }
}

// An e of 0 stands for a modulus not read yet. The -1 values cannot come from an accepted record,
// whose results are positive, so an output left unwritten shows up.
struct Materiale {
  bool sist_int;
  double e = 0, g = -1, ecalc = -1, gcalc = -1;
};

TEST(LeggiSistemaMisura, ParoleChiaveEModuloAlPosto) {
  struct Caso {
    const char* dati;
    bool sist_int_prima;
    bool sist_int;
    // e is the number as written in the file; ecalc is e times 1000 in the international system
    // and times 10 in the technical one: 30000 gives 30000000, 300000 gives 3000000.
    double e, ecalc;
    std::vector<std::string> eco;
  } casi[] = {
      {"sistint, 30000\n",
       false,
       true,
       30000,
       30000000,
       {"Si utilizzano le unità di misura del sistema internazione", "modulo elastico E = 30000"}},
      {"SISTEC\n300000\n",
       true,
       false,
       300000,
       3000000,
       {"Si utilizzano le unità di misura del sistema tecnico", "modulo elastico E = 300000"}},
      {"30000\n", true, true, 30000, 30000000, {"modulo elastico E = 30000"}},
      {"30000\n", false, false, 30000, 300000, {"modulo elastico E = 30000"}},
      {"2.1e5 ' acciaio\n", true, true, 210000, 210000000, {"modulo elastico E = 210000"}},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati);
    Materiale m{c.sist_int_prima};
    L.Esegui([&] { LeggiSistemaMisura(L.S, m.sist_int, m.e); });
    ASSERT_EQ(L.Errore, 0) << c.dati;
    // For "30000" the first call has already set e, and asking for another field here would hit
    // the end of the file. For "SISTEC" e is still 0, so the modulus is read by this call.
    L.Esegui([&] { LeggiMateriale(L.S, m.sist_int, m.e, m.g, m.ecalc, m.gcalc); });
    ASSERT_EQ(L.Errore, 0) << c.dati;
    EXPECT_EQ(m.sist_int, c.sist_int) << c.dati;
    EXPECT_EQ(m.e, c.e);
    EXPECT_EQ(m.ecalc, c.ecalc);
    EXPECT_EQ(m.g, 0.45 * c.e);
    // The comparison is exact, so the order of the products matters: 1000 * (0.45 * e) and (1000 *
    // 0.45) * e may differ in the last bit.
    EXPECT_EQ(m.gcalc, (c.sist_int ? 1000 : 10) * (0.45 * c.e));
    EXPECT_EQ(Eco(L), c.eco);
    EXPECT_TRUE(L.file.Dati.Aperto());  // nothing beyond the record was read
  }
}

TEST(LeggiSistemaMisura, RecordNonValido) {
  // A blank between the keyword and the comma or comment is enough for a refusal, and so are
  // quotes around it, although the title reader accepts a quoted "DUVARU". A lone 0 is refused
  // here and never reaches LeggiMateriale.
  for (const char* dati : {"SISTINT ,30000\n", "SISTINT 'c\n", "0\n", ",\n", " \t \n,\n", "abc\n",
                           "SIST INT\n", "\"SISTINT\"\n"}) {
    Lettura L(dati, '.', "r\n");
    // A line already waiting in the echo list shows that a refusal writes the list out: the report
    // must end as "r", then "prima".
    AggiungiEco(L.S.eco, "prima");
    bool sist_int = true;
    double e = 5;
    L.Esegui([&] { LeggiSistemaMisura(L.S, sist_int, e); });
    EXPECT_EQ(L.Errore, 1) << dati;
    EXPECT_TRUE(sist_int);
    EXPECT_EQ(L.Titolo(), "Errore durante l'esecuzione del calcolo");
    EXPECT_EQ(L.Messaggio(),
              "Esecuzione interrotta: non è stato specificato correttamente il sistema di misura "
              "da adottare nel calcoli");
    EXPECT_TRUE(L.FileChiusi());
    EXPECT_EQ(L.Report(), "r\nprima\n");
  }
}

TEST(LeggiMateriale, SeparatoreEModuloNonPositivo) {
  {
    // The comma is the separator for the echoed text; the data file itself still uses a point.
    Lettura L("21000.5\n", ',');
    Materiale m{true};
    L.Esegui([&] { LeggiMateriale(L.S, m.sist_int, m.e, m.g, m.ecalc, m.gcalc); });
    EXPECT_EQ(Eco(L), std::vector<std::string>{"modulo elastico E = 21000,5"});
  }
  struct Caso {
    const char* dati;
    const char* eco;
    const char* messaggio;
  } casi[] = {
      {"SISTINT,0\n", "modulo elastico E = 0",
       "Esecuzione interrotta: Il modulo elastico  0 non è positivo"},
      {"-30000\n", "modulo elastico E = -30000",
       "Esecuzione interrotta: Il modulo elastico -30000 non è positivo"},
      {"SISTEC, 0.0\n", "modulo elastico E = 0",
       "Esecuzione interrotta: Il modulo elastico  0 non è positivo"},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati, '.', "r\n");
    Materiale m{true};
    L.Esegui([&] { LeggiSistemaMisura(L.S, m.sist_int, m.e); });
    ASSERT_EQ(L.Errore, 0);
    L.Esegui([&] { LeggiMateriale(L.S, m.sist_int, m.e, m.g, m.ecalc, m.gcalc); });
    EXPECT_EQ(L.Errore, 1) << c.dati;
    EXPECT_EQ(L.Titolo(), "Errore durante l'esecuzione del calcolo");
    EXPECT_EQ(L.Messaggio(), c.messaggio);
    EXPECT_TRUE(L.FileChiusi());
    // With a keyword the echo list has two lines, the unit system and the modulus. "-30000" has no
    // keyword, so its list holds the modulus line alone and nothing goes before it.
    std::string unita = L.S.eco.Righe().size() == 2 ? L.S.eco.Righe()[0] + "\n" : "";
    EXPECT_EQ(L.Report(), "r\n" + unita + c.eco + "\n");
  }
  // The end of the file while E is needed.
  Lettura L("SISTINT\n");
  Materiale m{false};
  L.Esegui([&] { LeggiSistemaMisura(L.S, m.sist_int, m.e); });
  L.Esegui([&] { LeggiMateriale(L.S, m.sist_int, m.e, m.g, m.ecalc, m.gcalc); });
  EXPECT_EQ(L.Errore, 1);
  EXPECT_EQ(L.Messaggio(), kIncompleto);
}

// The section table with each section's fields by type number; B and H start at 9.
struct TabellaSezioni {
  // Bounds are inclusive and sections are numbered from 1, so element 0 exists but receives no
  // record.
  explicit TabellaSezioni(int n) : sezioni(0, n) {
    for (int s = 0; s <= n; ++s) sezioni(s).B = sezioni(s).H = 9;
  }
  void Leggi(StatoLettura& S, double n) { LeggiSezioni(S, n, sezioni); }
  const std::string& forma(int s) const { return sezioni(s).FormaSez; }
  double b(int s) const { return sezioni(s).B; }
  double h(int s) const { return sezioni(s).H; }
  double a(int s) const { return sezioni(s).A; }
  double i(int s) const { return sezioni(s).I; }
  double achi(int s) const { return sezioni(s).AChi; }
  Array<Sezione> sezioni;
};

TEST(LeggiSezioni, RettangolareEGenerica) {
  Lettura L("R, 0.3, 0.6\ng,0.2,0.15,0.001\n' fine\nresto\n");
  TabellaSezioni t(2);
  L.Esegui([&] { t.Leggi(L.S, 2); });
  ASSERT_EQ(L.Errore, 0);
  EXPECT_EQ(t.forma(1), "R");
  EXPECT_EQ(t.b(1), 0.3);
  EXPECT_EQ(t.h(1), 0.6);
  EXPECT_NEAR(t.a(1), 0.18, 1e-15);
  EXPECT_NEAR(t.i(1), 0.3 * 0.216 / 12, 1e-16);  // B H^3 / 12 = 0.0054
  EXPECT_NEAR(t.i(1), 0.0054, 1e-15);
  // For a rectangle A/Chi is the area over 1.2: 0.3 * 0.6 = 0.18, and 0.18 / 1.2 = 0.15.
  EXPECT_NEAR(t.achi(1), 0.15, 1e-15);
  EXPECT_EQ(t.forma(2), "G");
  EXPECT_EQ(t.a(2), 0.2);
  EXPECT_EQ(t.achi(2), 0.15);
  EXPECT_EQ(t.i(2), 0.001);
  EXPECT_EQ(t.b(2), 9);  // B and H of a generic section are left alone
  EXPECT_EQ(t.h(2), 9);
  EXPECT_EQ(Eco(L), (std::vector<std::string>{
                        "tipo di sezione 1", "   forma della sezione \"R\"",
                        "   sezione rettangolare     B = 0.3   H = 0.6", "tipo di sezione 2",
                        "   forma della sezione \"G\"",
                        "   sezione generica     A = 0.2   A/Chi = 0.15   I = 0.001"}));
  EXPECT_EQ(L.Campo(), "resto");
}

TEST(LeggiSezioni, NumeroDiSezioniArrotondato) {
  // The count is a double and ties go to the even number: 2.5 reads 2 sections, 3.5 reads 4 and
  // 0.5 reads none. Zero and negative counts read nothing and are not errors. The table and the
  // data hold four sections, the largest rounded count used here.
  struct Caso {
    double n;
    int lette;
  } casi[] = {{2.5, 2}, {3.5, 4}, {1.4, 1}, {0.5, 0}, {0, 0}, {-1, 0}, {-2.5, 0}};
  for (const auto& c : casi) {
    Lettura L("G,1,1,1\nG,2,2,2\nG,3,3,3\nG,4,4,4\nresto\n");
    TabellaSezioni t(4);
    L.Esegui([&] { t.Leggi(L.S, c.n); });
    EXPECT_EQ(L.Errore, 0);
    EXPECT_EQ(L.S.eco.NumeroRighe(), 3u * c.lette) << c.n;
    // Record s carries s in its three fields, so the area tells which record filled the element;
    // those not reached keep an area of 0.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(t.a(s), s <= c.lette ? s : 0) << c.n;
  }
}

TEST(LeggiSezioni, Rifiuti) {
  struct Caso {
    const char* dati;
    const char* messaggio;
    // A complete section echoes three lines. An inadmissible code stops after two, since type
    // number and code are echoed before the check, and negative sizes stop after three. In
    // "G,1,1,1" the heading of section 2 is missing because the file ends before its code is read.
    std::size_t righe_eco;
  } casi[] = {
      {"G,1,1,1\nR ,0.3,0.6\n",
       "Esecuzione interrotta: Il codice che identifica la forma della sezione  2 non è "
       "ammissibile",
       5},
      {"G,1,1,1\n,0.3,0.6\n",
       "Esecuzione interrotta: Il codice che identifica la forma della sezione  2 non è "
       "ammissibile",
       5},
      {"X,1\n",
       "Esecuzione interrotta: Il codice che identifica la forma della sezione  1 non è "
       "ammissibile",
       2},
      {"R,-0.3,0.6\n", "Esecuzione interrotta: La sezione  1 ha dimensioni o costanti negative", 3},
      {"R,0.3,-0.6\n", "Esecuzione interrotta: La sezione  1 ha dimensioni o costanti negative", 3},
      {"R,-0.3,-0.6\n", "Esecuzione interrotta: La sezione  1 ha dimensioni o costanti negative",
       3},
      {"G,1,1,1\nG,-0.2,0.15,0.001\n",
       "Esecuzione interrotta: La sezione  2 ha dimensioni o costanti negative", 6},
      {"G,0.2,-0.15,0.001\n",
       "Esecuzione interrotta: La sezione  1 ha dimensioni o costanti negative", 3},
      {"G,0.2,0.15,-1E-9\n",
       "Esecuzione interrotta: La sezione  1 ha dimensioni o costanti negative", 3},
      {"R,0.3\n", kIncompleto, 2},
      {"G,0.2,0.15\n", kIncompleto, 2},
      {"G,1,1,1\n", kIncompleto, 3},
  };
  // "R,-0.3,-0.6" has a positive area, 0.18, so testing the product instead of the two sides would
  // let it through.
  for (const auto& c : casi) {
    Lettura L(c.dati, '.', "r\n");
    TabellaSezioni t(2);
    L.Esegui([&] { t.Leggi(L.S, 2); });
    EXPECT_EQ(L.Errore, 1) << c.dati;
    EXPECT_EQ(L.Messaggio(), c.messaggio) << c.dati;
    EXPECT_EQ(L.S.eco.NumeroRighe(), c.righe_eco) << c.dati;
    EXPECT_TRUE(L.FileChiusi());
    std::string atteso = "r\n";
    for (const auto& r : L.S.eco.Righe()) atteso += r + "\n";
    EXPECT_EQ(L.Report(), atteso);
  }
  // The sections before the refused one keep their values.
  Lettura L("G,1,2,3\nQ\n");
  TabellaSezioni t(2);
  L.Esegui([&] { t.Leggi(L.S, 2); });
  EXPECT_EQ(t.a(1), 1);
  EXPECT_EQ(t.achi(1), 2);
  EXPECT_EQ(t.i(1), 3);
  // The code is stored before it is checked, so the refused section already holds "Q".
  EXPECT_EQ(t.forma(2), "Q");
}

TEST(LeggiSezioni, SezioniNulleAmmesse) {
  // Zero sizes pass, since the refusal is for values below zero.
  Lettura L("G,0,0,0\nR,0,0\nr,0.3,0\n");
  TabellaSezioni t(3);
  L.Esegui([&] { t.Leggi(L.S, 3); });
  EXPECT_EQ(L.Errore, 0);
  EXPECT_EQ(t.a(1), 0);
  EXPECT_EQ(t.i(2), 0);
  EXPECT_EQ(t.a(3), 0);
  EXPECT_EQ(t.forma(3), "R");
}

}  // namespace
}  // namespace qx
