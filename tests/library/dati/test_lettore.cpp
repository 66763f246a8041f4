#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "library/dati/LettoreDati.h"
#include "library/dati/StatoLettura.h"
#include "tests/support/Lettura.h"

namespace qx {
namespace {

// Every field of the text, in order, until the end of the file.
std::vector<std::string> TuttiICampi(Lettura& L) {
  std::vector<std::string> campi;
  for (int guardia = 0; guardia < 1000; ++guardia) {
    std::string t = L.Campo();
    if (L.Errore == 1) break;
    campi.push_back(t);
  }
  return campi;
}

TEST(LettoreDati, CampiRigheECommenti) {
  struct Caso {
    const char* dati;
    std::vector<std::string> campi;
  } casi[] = {
      {"1,2,\nnext\n", {"1", "2", "", "next"}},
      {"  12  , abc\n", {"12  ", "abc"}},
      {"5 ' load\n' comment only\n\n   \nx\n", {"5 ", "x"}},
      // Blanks and tabs alone, with or without a comment, are no field; a comma still is.
      {"   ' blanks before a comment\n", {}},
      {" \t \n\t' tab before a comment\n7\n", {"7"}},
      {"  ,\n \t, ' comment\n", {"", "", "\t", ""}},
      {"1,,3\n", {"1", "", "3"}},
      {"a,,b\n,x\n", {"a", "", "b", "", "x"}},
      {"\"x,y\"\n", {"\"x", "y\""}},
      {"a,'comment after a comma\n", {"a", ""}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"\r\n\r\n7\r\n", {"7"}},
      {"\tx\t, y \n", {"\tx\t", "y "}},
      {"it's\n", {"it"}},
      {",\n", {"", ""}},
      {"' only\n\n' comments\n", {}},
      {"", {}},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati);
    EXPECT_EQ(TuttiICampi(L), c.campi) << c.dati;
    // The end of the file is noticed by the call after the last field.
    EXPECT_EQ(L.Errore, 1);
    ASSERT_EQ(L.msg.voci.size(), 1u) << c.dati;
    EXPECT_EQ(L.msg.voci[0].tipo, "avviso");
    EXPECT_EQ(L.Titolo(), kTitoloIncompleto);
    EXPECT_EQ(L.Messaggio(), kIncompleto);
  }
}

// A data file from DOS ends at a trailing end-of-file byte 0x1A; one inside the data is a
// byte like any other.
TEST(LettoreDati, FineFileDos) {
  const struct {
    std::string dati;
    std::vector<std::string> campi;
  } casi[] = {
      {"1,2\r\n\x1a", {"1", "2"}},
      {"1,2\x1a", {"1", "2"}},
      {"1\r\n\x1a\r\n\x1a\x1a\n", {"1"}},
      {"1,\x1a,2\r\n", {"1", "\x1a", "2"}},
      {"1\r\n\x1a"
       "2\r\n",
       {"1",
        "\x1a"
        "2"}},
      {"\x1a", {}},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati);
    EXPECT_EQ(TuttiICampi(L), c.campi);
    EXPECT_EQ(L.Messaggio(), kIncompleto);
  }
}

TEST(LettoreDati, FineFileDopoUltimoNumero) {
  Lettura L("3\n7");
  EXPECT_EQ(L.Numero(), 3);
  EXPECT_EQ(L.Numero(), 7);
  EXPECT_EQ(L.Errore, 0);
  EXPECT_TRUE(L.msg.voci.empty());
  EXPECT_EQ(L.Numero(), 0);  // 0 after the failure
  EXPECT_EQ(L.Errore, 1);
  EXPECT_EQ(L.Messaggio(), kIncompleto);
  EXPECT_TRUE(L.FileChiusi());
}

TEST(LettoreDati, InizializzaScartaIlRestoDellaRiga) {
  Lettura L("1,2,3\n4\n");
  EXPECT_EQ(L.Campo(), "1");
  AggiungiEco(L.S.eco, "riga");
  std::string t = "Inizializza";
  LeggiDato(L.S, t);
  EXPECT_EQ(t, "Inizializza");  // nothing else changes
  EXPECT_EQ(L.S.eco.NumeroRighe(), 1u);
  EXPECT_EQ(L.Errore, 0);
  EXPECT_EQ(L.Campo(), "4");
  // The comparison is exact: any other content on entry is ignored and a field is read.
  Lettura M("1,2\n");
  std::string u = "inizializza";
  LeggiDato(M.S, u);
  EXPECT_EQ(u, "1");
  u = "Inizializza ";
  LeggiDato(M.S, u);
  EXPECT_EQ(u, "2");
}

// The conversion takes the longest numeric start of the text and gives 0 when there is none:
// "3.2.1" is 3.2 and "0x10" is 0. Blanks, tabs and line ends are ignored even inside a number, D
// stands for E, and an exponent without digits is left out.
TEST(ValoreNumerico, RegoleDiConversione) {
  struct Caso {
    const char* testo;
    double valore;
  } casi[] = {
      {"1.5", 1.5},   {"-.5", -0.5},     {"2.5E3", 2500},    {"2.5d3", 2500},   {"2.5e-3", 0.0025},
      {"1D-2", 0.01}, {"1 000", 1000},   {"12abc", 12},      {"3.2.1", 3.2},    {"abc", 0},
      {"", 0},        {"+7", 7},         {"- 5", -5},        {" 1\t2\n3", 123}, {"5.", 5},
      {".", 0},       {"-", 0},          {"+-5", 0},         {"1e", 1},         {"1E+", 1},
      {"1e 2", 100},  {"1.5E3.2", 1500}, {"0x10", 0},        {"E5", 0},         {"12  ", 12},
      {"0.1", 0.1},   {"30000", 30000},  {"1e-310", 1e-310}, {"1e-400", 0},     {"00012", 12},
  };
  for (const auto& c : casi) EXPECT_EQ(ValoreNumerico(c.testo), c.valore) << c.testo;
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ValoreNumerico("1e999999"), inf);
  EXPECT_EQ(ValoreNumerico("-1e999999"), -inf);
  EXPECT_EQ(ValoreNumerico("1E99999999999999999999999999"), inf);
  EXPECT_EQ(ValoreNumerico("1E-99999999999999999999999999"), 0);
  // Long mantissas: exact decimal values well inside or outside the range of a double.
  std::string zeri(400, '0');
  // The digits alone would overflow, so the exponent has to be combined with them first: 1E+400
  // times 1E-398 is 100.
  EXPECT_EQ(ValoreNumerico("1" + zeri + "E-398"), 100);
  EXPECT_EQ(ValoreNumerico("0." + zeri + "1E+402"), 10);
  EXPECT_EQ(ValoreNumerico("1" + zeri), inf);            // 1E+400
  EXPECT_EQ(ValoreNumerico("-1" + zeri + "E-5"), -inf);  // -1E+395
  EXPECT_EQ(ValoreNumerico("0." + zeri + "1"), 0);       // 1E-401
  EXPECT_EQ(ValoreNumerico("1" + zeri + "E-800"), 0);    // 1E-400
  EXPECT_EQ(ValoreNumerico(std::string(400, '9')), inf);
  EXPECT_EQ(ValoreNumerico("3." + std::string(400, '3')), 3 + 1.0 / 3);
}

// The reader of the usual field (sign, digits, a point) gives the very bits of the general
// reader and of std::from_chars on the same text, and declines every other text untouched.
TEST(NumeroSemplice, GliStessiBitDelLettoreGenerale) {
  const auto bit = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (const char* t : {"",
                        "+",
                        "-",
                        ".",
                        "-.",
                        "1 ",
                        " 1",
                        "1\t",
                        "1e5",
                        "1E5",
                        "1d5",
                        "1.2.3",
                        "+-1",
                        "--1",
                        "1,5",
                        "1234567890123456",
                        "0.000000000000001",
                        "nan",
                        "inf",
                        "0x10",
                        "1-"}) {
    double v = 7;
    EXPECT_FALSE(NumeroSemplice(t, v)) << t;
    EXPECT_EQ(v, 7) << t;
  }
  struct Caso {
    const char* testo;
    double valore;
  } casi[] = {{"0", 0},          {"+7", 7},       {"5.", 5},
              {".5", 0.5},       {"-.25", -0.25}, {"003.000", 3},
              {"0.1", 0.1},      {"-2.5", -2.5},  {"123456789012345", 123456789012345.0},
              {"0.3", 3 / 10.0}, {"1.1", 1.1},    {"0.00000000000001", 1e-14}};
  for (const auto& c : casi) {
    double v = 7;
    EXPECT_TRUE(NumeroSemplice(c.testo, v)) << c.testo;
    EXPECT_EQ(bit(v), bit(c.valore)) << c.testo;
  }
  double zero = 7;
  EXPECT_TRUE(NumeroSemplice("-0", zero));
  EXPECT_EQ(bit(zero), bit(-0.0));  // as std::from_chars reads it
  // Random texts of 1 to 15 digits, a point anywhere or none, a sign or none.
  std::mt19937_64 caso(26);
  std::string t;
  int diversi = 0;
  std::string primo;
  for (int n = 0; n < 100000; ++n) {
    t.clear();
    const int segno = static_cast<int>(caso() % 3);
    if (segno == 1) t += '-';
    if (segno == 2) t += '+';
    const int cifre = 1 + static_cast<int>(caso() % 15);
    const int punto = static_cast<int>(caso() % (cifre + 2));  // cifre + 1: no point
    for (int k = 0; k < cifre; ++k) {
      if (k == punto) t += '.';
      t += static_cast<char>('0' + caso() % 10);
    }
    if (punto == cifre) t += '.';
    double v = 0, atteso = 0;
    const std::string_view senza_piu = t[0] == '+' ? std::string_view(t).substr(1) : t;
    std::from_chars(senza_piu.data(), senza_piu.data() + senza_piu.size(), atteso);
    const bool letto = NumeroSemplice(t, v);
    if (!letto || bit(v) != bit(atteso) || bit(v) != bit(ValoreNumerico(t)) || !SoloNumero(t)) {
      if (diversi++ == 0) primo = t;
    }
  }
  EXPECT_EQ(diversi, 0) << "first: " << primo;
}

TEST(LettoreDati, NumeroFuoriDaiLimitiRifiutato) {
  for (const char* dati : {"1e999999\n", "-1e999999\n", "1E400,2\n"}) {
    Lettura L(dati, '.', "prima\n");
    AggiungiEco(L.S.eco, "eco 1");
    EXPECT_EQ(L.Numero(), 0) << dati;
    EXPECT_EQ(L.Errore, 1);
    EXPECT_EQ(L.Titolo(), kTitoloErroreCalcolo);
    EXPECT_EQ(L.Messaggio(),
              "Esecuzione interrotta: Un numero del file dati è fuori dai limiti ammessi");
    EXPECT_TRUE(L.FileChiusi());
    EXPECT_EQ(L.Report(), "prima\neco 1\n");
  }
  // Underflow is harmless: the nearest value, 0.
  Lettura M("1e-999999\n");
  EXPECT_EQ(M.Numero(), 0);
  EXPECT_EQ(M.Errore, 0);
}

TEST(ListaEco, EcoNelReportDopoUnErrore) {
  Lettura L("1\n", '.', "intestazione del report\n");
  EXPECT_EQ(L.Numero(), 1);
  AggiungiEco(L.S.eco, "uno");
  AggiungiEco(L.S.eco, "due, con virgola");
  AggiungiEco(L.S.eco, "tre è");
  L.Numero();
  EXPECT_EQ(L.Errore, 1);
  EXPECT_TRUE(L.FileChiusi());
  EXPECT_EQ(L.Report(), "intestazione del report\nuno\ndue, con virgola\ntre è\n");
}

TEST(ListaEco, InterrompiLettura) {
  Lettura L("1\n");
  AggiungiEco(L.S.eco, "a");
  EXPECT_FALSE(L.Esegui([] { InterrompiLettura("Esecuzione interrotta: prova"); }));
  EXPECT_EQ(L.Errore, 1);
  ASSERT_EQ(L.msg.voci.size(), 1u);
  EXPECT_EQ(L.msg.voci[0].titolo, "Errore durante l'esecuzione del calcolo");
  EXPECT_EQ(L.msg.voci[0].testo, "Esecuzione interrotta: prova");
  EXPECT_TRUE(L.FileChiusi());
  EXPECT_EQ(L.Report(), "a\n");
}

TEST(LettoreDati, RigaLungaDiMoltiCampi) {
  std::string riga;
  for (int i = 1; i <= 50000; ++i) riga += std::to_string(i % 10) + ",";
  Lettura L(riga + "\nfine\n");
  double somma = 0;
  for (int i = 1; i <= 50000; ++i) somma += L.Numero();
  EXPECT_EQ(somma, 5000 * 45);
  EXPECT_EQ(L.Campo(), "");  // after the trailing comma
  EXPECT_EQ(L.Campo(), "fine");
  EXPECT_EQ(L.Errore, 0);
}

TEST(AltriDati, CampiConTestoRimasti) {
  struct Caso {
    const char* dati;
    int letti;  // fields read before asking
    bool altri;
  } casi[] = {
      {"1,2\n", 1, true},
      {"1,2\n", 2, false},
      {"1, 2 \n", 1, true},
      {"1,  ,\n", 1, false},
      {"1\n\n   \n' c\n\r\n", 1, false},
      {"1\n\n  \t \n' 5\n,,\n", 1, false},
      {"1\n' c\n  x\n", 1, true},
      {"1 ' 2\n", 1, false},
      {"1,2, 3\n", 2, true},
      {"", 0, false},
      {"1\r2", 1, true},
      {"1\n'", 1, false},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati);
    for (int k = 0; k < c.letti; ++k) L.Campo();
    EXPECT_EQ(AltriDati(L.S), c.altri) << c.dati << " " << c.letti;
    EXPECT_EQ(L.Errore, 0);
    EXPECT_TRUE(L.msg.voci.empty());
  }
  // Asking consumes nothing: a scheme that starts on the line of the previous one is read.
  Lettura L("1,2,3\n4\n");
  EXPECT_EQ(L.Campo(), "1");
  EXPECT_TRUE(AltriDati(L.S));
  EXPECT_EQ(L.Campo(), "2");
  EXPECT_EQ(L.Campo(), "3");
  EXPECT_TRUE(AltriDati(L.S));
  EXPECT_EQ(L.Campo(), "4");
  EXPECT_FALSE(AltriDati(L.S));
  // After a failure the data file is closed.
  L.Campo();
  EXPECT_FALSE(AltriDati(L.S));
}

}  // namespace
}  // namespace qx
