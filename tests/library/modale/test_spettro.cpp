/*
 * Follows a response spectrum from its text record to its use: reading with echo and refusals, the
 * ordinate at a period, the ordinates of the modes, and the report section. LeggiSpettro fills
 * Par, whose item 1 is the type, and for type 1 also the tables of periods and ordinates; the same
 * three arrays then feed OrdinataSpettroTipo, OrdinateModi and StampaSpettro. Type 1 is given by
 * T-R pairs, 2 is the generalized EC8 form, 3 the EC8 spectrum by soil class and 4 the DM 1986
 * one. Some ordinate and report tests fill Par by hand and so bypass the checks of the reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "library/modale/Spettro.h"
#include "tests/library/modale/FixtureModale.h"

namespace qx {
namespace {

using test::VettoreDa;

// Title shared by the refusals of the reader and those of OrdinateModi.
constexpr const char* kTitolo = "Errore durante l'esecuzione del calcolo";

// A spectrum record read from `dati` into freshly sized tables, as the callers size them.
struct LetturaSpettro : Lettura {
  // The record is read in the constructor body, once the base that owns S and the three tables
  // exist, so a test can inspect the outcome as soon as the object is built. The tables start with
  // bounds 0 to 1; a type 1 record that is accepted gets them resized to 1 up to the number of
  // pairs. sep is the decimal separator of the echo.
  explicit LetturaSpettro(std::string dati, char sep = '.')
      : Lettura(std::move(dati), sep), Par(0, 12), PeriodiTR(0, 1), OrdinateTR(0, 1) {
    Esegui([&] { LeggiSpettro(S, Par, PeriodiTR, OrdinateTR); });
  }
  std::vector<std::string> Eco() const { return S.eco.Righe(); }
  Vettore Par, PeriodiTR, OrdinateTR;
};

TEST(LeggiSpettro, EC8SuoloB) {
  LetturaSpettro l("3, 0.35, 3.5, b\n");
  ASSERT_EQ(l.Errore, 0);
  // Entry 0 is padding. Items 2 and 3 come from the record; 4 to 11 are S, beta0, TB, TC, TD, the
  // two exponents and the lower bound, which follow from the type and the soil. Item 12 is the
  // class, 2 for B, and a lower-case letter is accepted. The exponents are the rounded decimals,
  // not 2/3 and 5/3.
  const double atteso[] = {0, 3, 0.35, 3.5, 1, 2.5, 0.15, 0.6, 3, 0.6666667, 1.666667, 0.2, 2};
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(l.Par(i), atteso[i]) << "item " << i;
  EXPECT_EQ(l.Eco(), (std::vector<std::string>{"tipo di spettro 3", "alfa = 0.35     q = 3.5",
                                               "tipo di suolo: b"}));
  EXPECT_TRUE(l.msg.voci.empty());
}

TEST(LeggiSpettro, EcoConVirgolaDecimale) {
  // The record keeps its decimal points under a comma separator; only the echo changes.
  LetturaSpettro l("3, 0.35, 3.5, b\n", ',');
  EXPECT_EQ(l.Eco()[1], "alfa = 0,35     q = 3,5");
}

// Only the first letter of the field decides the class, in either case, so c2 is class 3. A blank
// field counts as soil A, whether more data follow it or the line ends at the comma. The echo
// repeats the field as written.
TEST(LeggiSpettro, ClassiDiSuolo) {
  struct Caso {
    const char* dati;
    double classe, S, TB, TC;
    const char* eco;
  };
  const Caso casi[] = {
      {"3, 0.2, 2, A\n", 1, 1, 0.1, 0.4, "tipo di suolo: A"},
      {"3, 0.2, 2, c2\n", 3, 0.9, 0.2, 0.8, "tipo di suolo: c2"},
      {"3, 0.2, 2,   , 7\n", 1, 1, 0.1, 0.4, "tipo di suolo: "},
      {"3, 0.2, 2,\n", 1, 1, 0.1, 0.4, "tipo di suolo: "},
  };
  for (const Caso& c : casi) {
    LetturaSpettro l(c.dati);
    ASSERT_EQ(l.Errore, 0) << c.dati;
    EXPECT_EQ(l.Par(12), c.classe) << c.dati;
    EXPECT_EQ(l.Par(4), c.S) << c.dati;
    EXPECT_EQ(l.Par(6), c.TB) << c.dati;
    EXPECT_EQ(l.Par(7), c.TC) << c.dati;
    EXPECT_EQ(l.Eco().back(), c.eco) << c.dati;
  }
}

// The message names the first letter only, while the echo keeps the whole field. In the report the
// error line precedes the echo, and the data file is closed after the refusal.
TEST(LeggiSpettro, SuoloNonAmmesso) {
  LetturaSpettro l("3, 0.35, 3.5, Dense\n");
  EXPECT_EQ(l.Errore, 1);
  EXPECT_EQ(l.Titolo(), kTitolo);
  EXPECT_EQ(l.Messaggio(), "Esecuzione interrotta: il tipo di suolo D non è ammissibile");
  EXPECT_EQ(prova::RigheDi(l.Report()),
            (std::vector<std::string>{"ERRORE - il tipo di suolo D non è ammissibile",
                                      "tipo di spettro 3", "alfa = 0.35     q = 3.5",
                                      "tipo di suolo: Dense"}));
  EXPECT_FALSE(l.file.Dati.Aperto());
}

// The soil letter of the message is the field's first byte: one that cannot be seen, or the
// first byte of a character of several, is shown by its code.
TEST(LeggiSpettro, SuoloNonAmmessoConByteInvisibili) {
  // In UTF-8 the first field is the two bytes C3 A9, of which only C3 is shown. In the second
  // literal the hex escape stops at x, which is not a hex digit, so the field is byte 01 followed
  // by a plain x.
  const struct {
    const char* dati;
    const char* X;
  } casi[] = {{"3, 0.35, 3.5, \xc3\xa9\n", "<0xC3>"},
              {"3, 0.35, 3.5, \x01x\n", "<0x01>"},
              {"3, 0.35, 3.5, \xe8\n", "<0xE8>"}};
  for (const auto& c : casi) {
    LetturaSpettro l(c.dati);
    EXPECT_EQ(l.Messaggio(),
              std::string("Esecuzione interrotta: il tipo di suolo ") + c.X + " non è ammissibile");
    EXPECT_EQ(prova::RigheDi(l.Report()).front(),
              std::string("ERRORE - il tipo di suolo ") + c.X + " non è ammissibile");
  }
}

// The pairs are checked as they are read: the echo ends with the pair refused.
TEST(LeggiSpettro, CoppiaRifiutataUltimaDellEco) {
  LetturaSpettro l("1, 3, 0.1, 0.2, 0.05, 0.6, 0.7, 0.1\n");
  EXPECT_EQ(l.Messaggio(),
            "Esecuzione interrotta: le coppie T-R 1 e 2 non sono in ordine di periodo crescente");
  EXPECT_EQ(l.Eco().back(), "T = 0.05     R = 0.6");
  // Type, heading, count and two pairs: the third pair, (0.7, 0.1), is not echoed.
  EXPECT_EQ(l.Eco().size(), 5u);
}

TEST(LeggiSpettro, CoppieTR) {
  // The values run on over the line break. The count goes into Par(2), and the tables move from
  // bounds 0 to 1 to bounds 1 to 2.
  LetturaSpettro l("1, 2, 0.1, 0.2\n 0.5, 0.6\n");
  ASSERT_EQ(l.Errore, 0);
  EXPECT_EQ(l.Par(2), 2);
  EXPECT_EQ(l.PeriodiTR.Lo1(), 1);
  EXPECT_EQ(l.PeriodiTR.Hi1(), 2);
  EXPECT_EQ(l.OrdinateTR.Lo1(), 1);
  EXPECT_EQ(l.OrdinateTR.Hi1(), 2);
  EXPECT_EQ(l.PeriodiTR(1), 0.1);
  EXPECT_EQ(l.PeriodiTR(2), 0.5);
  EXPECT_EQ(l.OrdinateTR(1), 0.2);
  EXPECT_EQ(l.OrdinateTR(2), 0.6);
  EXPECT_EQ(l.Eco(), (std::vector<std::string>{
                         "tipo di spettro 1", "spettro di risposta assegnato con coppie T-R",
                         "numero coppie = 2", "T = 0.1     R = 0.2", "T = 0.5     R = 0.6"}));
}

TEST(LeggiSpettro, NumeroCoppieNonAmmesso) {
  // Fewer than one pair; a count that is not whole or beyond the tables is refused alike.
  for (const char* dati : {"1, 0\n", "1, -3\n", "1, 2.5, 0.1, 0.2, 0.5, 0.6\n", "1, 40000\n"}) {
    LetturaSpettro l(dati);
    EXPECT_EQ(l.Errore, 1) << dati;
    EXPECT_EQ(l.Messaggio(), "Esecuzione interrotta: numero di coppie T-R non ammissibile");
    // The bounds are still those set by the constructor: the count is refused before the tables
    // are resized.
    EXPECT_EQ(l.PeriodiTR.Lo1(), 0);
    EXPECT_EQ(l.PeriodiTR.Hi1(), 1);
    EXPECT_EQ(l.OrdinateTR.Hi1(), 1);
  }
  LetturaSpettro l("1, 0\n");
  EXPECT_EQ(
      prova::RigheDi(l.Report()),
      (std::vector<std::string>{"tipo di spettro 1", "spettro di risposta assegnato con coppie T-R",
                                "numero coppie = 0"}));
}

TEST(LeggiSpettro, TipoNonAmmesso) {
  for (const char* dati : {"5\n", "0\n", "1.5\n"}) {
    LetturaSpettro l(dati);
    EXPECT_EQ(l.Errore, 1);
    // Drops the newline that ends the record, leaving the type as it was typed.
    const std::string t = std::string(dati, std::string(dati).size() - 1);
    EXPECT_EQ(l.Messaggio(),
              "Esecuzione interrotta: il tipo di spettro " + t + " non è ammissibile");
    EXPECT_EQ(prova::RigheDi(l.Report()).back(), "tipo di spettro " + t);
  }
  // The type is joined like an echo number (no blank); the echo line takes the locale's
  // separator, the message text always ".".
  LetturaSpettro l("2.5\n", ',');
  EXPECT_EQ(l.Messaggio(), "Esecuzione interrotta: il tipo di spettro 2.5 non è ammissibile");
  EXPECT_EQ(prova::RigheDi(l.Report()).back(), "tipo di spettro 2,5");
}

TEST(LeggiSpettro, FileIncompleto) {
  // Type 3 without a soil field is incomplete, unlike the empty field after a comma, which
  // ClassiDiSuolo takes as soil A. The second record announces two pairs but lacks the last
  // ordinate.
  for (const char* dati : {"2, 0.35, 3\n", "1, 2, 0.1, 0.2, 0.5\n", "3, 0.35, 3.5\n", "4, 9\n"}) {
    LetturaSpettro l(dati);
    EXPECT_EQ(l.Errore, 1) << dati;
    ASSERT_EQ(l.msg.voci.size(), 1u) << dati;
    EXPECT_EQ(l.Messaggio(), "Lettura dati impossibile: il File dati è incompleto");
  }
}

TEST(LeggiSpettro, EC8Generalizzato) {
  // The twelve values go into Par in the order of the record. Item 12 is the damping in percent
  // here, where type 3 keeps the soil class.
  LetturaSpettro l("2, 0.35, 3.5, 1.2, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, 5\n");
  ASSERT_EQ(l.Errore, 0);
  const double atteso[] = {0, 2, 0.35, 3.5, 1.2, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, 5};
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(l.Par(i), atteso[i]) << "item " << i;
  EXPECT_EQ(l.Eco(),
            (std::vector<std::string>{
                "tipo di spettro 2", "spettro tipo EC8 generalizzato", "alfa = 0.35     q = 3.5",
                "S = 1.2     beta0 = 2.5", "periodi    TB = 0.15     TC = 0.6     TD = 2",
                "esponenti  k1 = 1     k2 = 2", "R minimo = 0.2", "smorzamento del telaio = 5 %"}));
}

TEST(LeggiSpettro, DM86) {
  // Items 2 to 5 hold S, epsilon, beta and I, so item 2 changes meaning with the type: the number
  // of pairs for type 1, alfa for 2 and 3.
  LetturaSpettro l("4, 9, 1, 1.2, 1\n");
  ASSERT_EQ(l.Errore, 0);
  EXPECT_EQ(l.Par(2), 9);
  EXPECT_EQ(l.Par(5), 1);
  EXPECT_EQ(l.Eco(),
            (std::vector<std::string>{
                "tipo di spettro 4", "DM 1986 - spettro di progetto", "grado di sismicita' S = 9",
                "coefficiente di fondazione epsilon = 1", "coefficiente di struttura beta = 1.2",
                "coefficiente di destinazione I = 1"}));
}

TEST(LeggiSpettro, VoceNonRiscrittaDaAltroTipo) {
  // Uses Lettura directly, because item 9 must be set before the record is read. A type 4 record
  // leaves it at 77, so a caller cannot count on unused items being zero.
  Lettura l("4, 9, 1, 1.2, 1\n");
  Vettore Par(0, 12), PTR(0, 1), OTR(0, 1);
  Par(9) = 77;
  l.Esegui([&] { LeggiSpettro(l.S, Par, PTR, OTR); });
  EXPECT_EQ(Par(9), 77);
}

// Records whose ordinates would divide by zero or be no number: refused with a message.
TEST(LeggiSpettro, RifiutiOrdinateSenzaSenso) {
  struct Caso {
    const char* dati;
    // A number in these texts brings its own sign place, a blank when it is not negative and the
    // minus otherwise: hence TD 0 but TD-1.
    const char* messaggio;
  };
  const std::string p = "Esecuzione interrotta: ";
  // Overflow is judged on what the formulas would compute, since the values read are finite
  // themselves. The type 3 record gives 1E300 · 2.5 / 1E-300. In the first overflowing set of
  // pairs the slope is 1.7E308 / 0.5E300 = 3.4E8, which times the period 1E300 passes the limit of
  // a double, about 1.8E308.
  const Caso casi[] = {
      {"2, 0.35, 0, 1, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, 5\n",
       "il fattore di struttura q = 0 non è ammissibile"},
      {"3, 0.35, 0, B\n", "il fattore di struttura q = 0 non è ammissibile"},
      {"2, 0.35, 3, 1, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, -2\n",
       "lo smorzamento del telaio-2 % non è ammissibile"},
      {"2, 0.35, 3, 1, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, -7.5\n",
       "lo smorzamento del telaio-7.5 % non è ammissibile"},
      {"2, 0.35, 3, 1, 2.5, 0.15, 0.6, 0, 1, 2, 0.2, 5\n", "il periodo TD 0 non è ammissibile"},
      {"2, 0.35, 3, 1, 2.5, 0.15, 0.6, -1, 1, 2, 0.2, 5\n", "il periodo TD-1 non è ammissibile"},
      {"2, 0.35, 3, 1, 2.5, 0.15, -0.6, 2, 1, 2, 0.2, 5\n", "il periodo TC-0.6 non è ammissibile"},
      {"2, 0.35, 3, 1, 2.5, 0, 0, 2, -1, 2, 0.2, 5\n", "il periodo TC 0 non è ammissibile"},
      {"1, 2, 0.3, 0.2, 0.3, 0.6\n", "le coppie T-R 1 e 2 hanno lo stesso periodo"},
      {"1, 3, 0, 0.1, 0, 0.25, 0.5, 0.25\n", "le coppie T-R 1 e 2 hanno lo stesso periodo"},
      {"1, 3, 0.1, 0.2, 0.5, 0.6, 0.5, 0.3\n", "le coppie T-R 2 e 3 hanno lo stesso periodo"},
      {"1, 3, 0.5, 0.1, 0.2, 0.3, 0.1, 0.4\n",
       "le coppie T-R 1 e 2 non sono in ordine di periodo crescente"},
      {"1, 3, 0.1, 0.2, 0.5, 0.6, 0.3, 0.3\n",
       "le coppie T-R 2 e 3 non sono in ordine di periodo crescente"},
      {"1, 2, 0.1, -0.2, 0.5, 0.6\n", "l'ordinata R-0.2 della coppia T-R 1 non è ammissibile"},
      {"1, 2, 0.1, 0.2, 0.5, -1E-9\n", "l'ordinata R-1E-09 della coppia T-R 2 non è ammissibile"},
      {"3, 1E300, 1E-300, A\n", "i parametri dello spettro di risposta non sono ammissibili"},
      {"4, 1E300, 1E300, 1E300, 1\n", "i parametri dello spettro di risposta non sono ammissibili"},
      // A plateau beyond the range of a double that the lower bound hides from 0.8 s on.
      {"4, -1E300, -2, -1E300, 7\n", "i parametri dello spettro di risposta non sono ammissibili"},
      // Segments whose slope times a period overflows: the first one extended down to 0, a
      // falling one, a rising one.
      {"1, 2, 1E300, 0, 1.5E300, 1.7E308\n",
       "i parametri dello spettro di risposta non sono ammissibili"},
      {"1, 3, 0, 0, 1, 1E308, 1.7E308, 0\n",
       "i parametri dello spettro di risposta non sono ammissibili"},
      {"1, 3, 0, 0, 1E300, 0, 1.7E308, 1E300\n",
       "i parametri dello spettro di risposta non sono ammissibili"},
  };
  for (const Caso& c : casi) {
    LetturaSpettro l(c.dati);
    EXPECT_EQ(l.Errore, 1) << c.dati;
    EXPECT_EQ(l.Titolo(), kTitolo) << c.dati;
    EXPECT_EQ(l.Messaggio(), p + c.messaggio) << c.dati;
    EXPECT_FALSE(l.file.Dati.Aperto()) << c.dati;
  }
}

// Every record the reader accepts has a finite ordinate at every period.
TEST(LeggiSpettro, RecordAccettatiDannoOrdinateFinite) {
  // Accepted does not mean positive: a negative q gives negative ordinates, which OrdinateModi
  // refuses later. The second record has TC = 0 with exponent 1, so the descending branch is 0;
  // with exponent -1, as in the refused record above, it would divide by zero.
  const char* dati[] = {
      "2, 0.35, -3, 1, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, 5\n",  // negative q
      "2, 0.35, 3, 1, 2.5, 0, 0, 2, 1, 2, 0.2, -1.9\n",     // TC = 0, k1 >= 0
      "2, 0.35, 3, 1, 2.5, -1, 0.6, 2, -1, -2, -5, 100\n",  // odd exponents, TB < 0
      "2, 0, 3, 0, 0, 0, 0.6, 0.6, 0, 0, 0, 0\n",           // all zero but q and TD
      "3, -0.35, -3.5, C\n",
      "4, 0, 0, 0, 0\n",
      "4, 2, 1, 1, 1\n",
      "1, 1, 0.2, 0.3\n",
      "1, 3, 0, 0.1, 0.1, 0.25, 0.5, 0\n",  // ordinates of 0
      "1, 2, -1, 0.1, 0.5, 0.2\n",          // a negative period below the modes' ones
  };
  for (const char* d : dati) {
    LetturaSpettro l(d);
    ASSERT_EQ(l.Errore, 0) << d << l.Messaggio();
    // Steps of 7 % cover eight decades with some 270 periods, spaced evenly on a logarithmic
    // scale, so short and long branches are sampled alike.
    for (double T = 1e-4; T < 1e4; T *= 1.07) {
      const double R = OrdinataSpettroTipo(T, l.Par, l.PeriodiTR, l.OrdinateTR);
      ASSERT_TRUE(std::isfinite(R)) << d << " T=" << T;
    }
  }
}

// Ordinates.
Vettore ParEC8(double alfa, double q, int suolo) {
  // Goes through the reader so that items 4 to 12 come from its own values for the soil. suolo is
  // 1 for A, 2 for B, 3 for C. std::to_string writes six decimals, so an alfa or q with more would
  // be rounded before it is read.
  Lettura l(std::to_string(3) + "," + std::to_string(alfa) + "," + std::to_string(q) + "," +
            std::string(1, static_cast<char>('A' + suolo - 1)) + "\n");
  Vettore Par(0, 12), PTR(0, 1), OTR(0, 1);
  l.Esegui([&] { LeggiSpettro(l.S, Par, PTR, OTR); });
  // EXPECT, because the ASSERT macros return without a value and cannot be used in a function that
  // returns one.
  EXPECT_EQ(l.Errore, 0);
  return Par;
}

TEST(OrdinataSpettro, EC8SuoloB) {
  const Vettore Par = ParEC8(0.35, 3.5, 2);
  // Rising branch, T / TB = 2/3: 0.35 · (1 + 2/3 · (2.5 / 3.5 - 1)) = 0.35 · 17 / 21. The plateau
  // on the next line is 0.35 · 2.5 / 3.5 = 0.25.
  EXPECT_NEAR(OrdinataSpettro(0.1, Par), 0.35 * 17 / 21, 1e-15);
  EXPECT_NEAR(OrdinataSpettro(0.3, Par), 0.25, 1e-15);
  EXPECT_NEAR(OrdinataSpettro(1.0, Par), 0.177845, 5e-7);
  // The exponent must be the rounded 0.6666667: with 2.0 / 3 the result moves by about 3e-9, far
  // beyond the tolerance.
  EXPECT_NEAR(OrdinataSpettro(1.0, Par), 0.25 * std::pow(0.6, 0.6666667), 1e-15);
  // The last branch would give about 0.053 at 4 s, less than the lower bound alfa · 0.2 = 0.07, so
  // the bound is returned. At 3.2 s, below, the branch gives about 0.077 and still governs.
  EXPECT_NEAR(OrdinataSpettro(4.0, Par), 0.35 * 0.2, 1e-15);
  EXPECT_NEAR(OrdinataSpettro(10.0, Par), 0.35 * 0.2, 1e-15);
  // Between TD and the lower bound: the last branch.
  EXPECT_NEAR(OrdinataSpettro(3.2, Par),
              0.25 * std::pow(0.2, 0.6666667) * std::pow(3 / 3.2, 1.666667), 1e-15);
  // eta is 1 for type 3 whatever item 12 holds: soil C, S = 0.9.
  const Vettore ParC = ParEC8(0.35, 3.5, 3);
  // Taken for a damping, class 3 would give eta = sqrt(7 / 5) = 1.18 and an ordinate of 0.266
  // instead of 0.225.
  EXPECT_NEAR(OrdinataSpettro(0.5, ParC), 0.35 * 0.9 * 2.5 / 3.5, 1e-15);
}

Vettore ParEC8Gen(double smorzamento) {
  // Filled by hand in the item order of a type 2 record: alfa 0.3, q 2, S 1.2, beta0 2.5, TB 0.1,
  // TC 0.5, TD 2, exponents 1 and 2, lower bound 0.1, then the damping.
  Vettore P = VettoreDa({2, 0.3, 2, 1.2, 2.5, 0.1, 0.5, 2, 1, 2, 0.1, smorzamento});
  return P;
}

TEST(OrdinataSpettro, EC8GeneralizzatoCorrezioneSmorzamento) {
  // eta = sqrt(7 / (2 + xi)) with a floor of 0.7: 5 % gives 1, 10 % gives sqrt(7 / 12), and 30 %
  // would give 0.468 and is held at 0.7.
  const double eta[] = {1, std::sqrt(7.0 / 12), 0.7};
  const double xi[] = {5, 10, 30};
  for (int c = 0; c < 3; ++c) {
    const Vettore P = ParEC8Gen(xi[c]);
    const double plateau = 0.3 * eta[c] * 1.2 * 2.5 / 2;
    EXPECT_NEAR(OrdinataSpettro(0.3, P), plateau, 1e-15) << xi[c];
    // Rising branch from alfa S at T = 0.
    EXPECT_NEAR(OrdinataSpettro(0.05, P), 0.36 * (1 + 0.5 * (eta[c] * 2.5 / 2 - 1)), 1e-15);
    // Continuous at the corners.
    for (double Tc : {0.1, 0.5, 2.0})
      EXPECT_NEAR(OrdinataSpettro(Tc * (1 - 1e-12), P), OrdinataSpettro(Tc, P), 1e-10);
    EXPECT_NEAR(OrdinataSpettro(1.0, P), plateau * 0.5, 1e-15);
    // The factors are TC / TD = 0.25 and (TD / T)² = 0.25. Even the highest plateau, 0.45, comes
    // down to 0.028, so the bound 0.3 · 0.1 = 0.03 wins for the three dampings.
    EXPECT_NEAR(OrdinataSpettro(4.0, P), std::max(plateau * 0.25 * 0.25, 0.03), 1e-15);
  }
  // Damping 10 %, worked by hand from the law: eta = sqrt(7 / 12) = 0.7637626, the plateau
  // alfa eta S beta0 / q = 0.3 · 0.7637626 · 1.2 · 2.5 / 2 = 0.3436932, the rising branch at
  // 0.05 s alfa S (1 + (T / TB) (eta beta0 / q - 1)) = 0.36 · (1 + 0.5 · (0.9547033 - 1)) =
  // 0.3518466, the first descending branch at 1 s the plateau times TC / T = 0.1718466.
  const Vettore P10 = ParEC8Gen(10);
  EXPECT_NEAR(OrdinataSpettro(0.3, P10), 0.3436932, 5e-8);
  EXPECT_NEAR(OrdinataSpettro(0.05, P10), 0.3518466, 5e-8);
  EXPECT_NEAR(OrdinataSpettro(1.0, P10), 0.1718466, 5e-8);
}

TEST(OrdinataSpettro, DM86) {
  const Vettore P = VettoreDa({4, 9, 1, 1.2, 1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_NEAR(OrdinataSpettro(0.01, P), 0.084, 1e-15);
  EXPECT_NEAR(OrdinataSpettro(0.5, P), 0.084, 1e-15);
  EXPECT_NEAR(OrdinataSpettro(0.8, P), 0.084, 1e-15);
  EXPECT_NEAR(OrdinataSpettro(1.6, P), 0.084 * std::pow(0.5, 0.6666667), 1e-15);
  EXPECT_NEAR(OrdinataSpettro(200, P), 0.084 * std::pow(0.008, 0.6666667) * 0.5, 1e-15);
  // The type picks the formula; the pairs of a type 1 spectrum are not read.
  EXPECT_EQ(OrdinataSpettroTipo(1.6, P, Vettore(0, 1), Vettore(0, 1)), OrdinataSpettro(1.6, P));
}

TEST(OrdinataSpettroTR, InterpolazioneEstremi) {
  // The slope is 1, so 0.3 s gives 0.4. Below the first period the first segment is extended, 0.2
  // - 0.05 = 0.15, while beyond the last one the ordinate stays at 0.6. A single pair has no slope
  // and gives a constant.
  const Vettore T = VettoreDa({0.1, 0.5}), R = VettoreDa({0.2, 0.6});
  EXPECT_NEAR(OrdinataSpettroTR(0.3, 2, T, R), 0.4, 1e-15);
  EXPECT_NEAR(OrdinataSpettroTR(0.05, 2, T, R), 0.15, 1e-15);
  EXPECT_EQ(OrdinataSpettroTR(0.5, 2, T, R), 0.6);
  EXPECT_EQ(OrdinataSpettroTR(0.7, 2, T, R), 0.6);
  const Vettore T1 = VettoreDa({0.4}), R1 = VettoreDa({0.3});
  for (double t : {0.01, 0.4, 3.0}) EXPECT_EQ(OrdinataSpettroTR(t, 1, T1, R1), 0.3);
  // Three pairs: the middle segment.
  const Vettore T3 = VettoreDa({0, 0.4, 1.0}), R3 = VettoreDa({0.1, 0.5, 0.2});
  EXPECT_NEAR(OrdinataSpettroTR(0.7, 3, T3, R3), 0.35, 1e-15);
  // Type 1 with ParSpettro(2) pairs: 2 of the 3 given.
  const Vettore P = VettoreDa({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // With two pairs the table ends at 0.4 s, so 0.7 s takes the last ordinate, 0.5, and not the
  // 0.35 that three pairs give above. The count comes from Par(2), not from the size of the
  // tables.
  EXPECT_NEAR(OrdinataSpettroTipo(0.7, P, T3, R3), 0.5, 1e-15);
  EXPECT_NEAR(OrdinataSpettroTipo(0.2, P, T3, R3), 0.3, 1e-15);
}

// The modes' ordinates: a spectrum by pairs extended below its first period, or a code
// spectrum of odd parameters, may give a negative one, which is refused naming the mode.
TEST(OrdinateModi, OrdinataNegativaRifiutata) {
  // OrdinateModi reads Periodi and writes BetaModo, which is sized here beforehand. The same M
  // serves the three blocks below, and mode 2 at 0.05 s lies below the first period of both sets
  // of pairs.
  ModiCalcolati M;
  M.Periodi = VettoreDa({0.6, 0.05});
  M.BetaModo = Vettore(0, 2);
  const Vettore P1 = VettoreDa({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  {
    // Pairs (0.1, 0.2) and (0.5, 0.6): 0.15 at 0.05 s.
    Lettura L("");
    EXPECT_TRUE(L.Esegui([&] {
      OrdinateModi(M, 2, P1, VettoreDa({0.1, 0.5}), VettoreDa({0.2, 0.6}));
    }));
    EXPECT_EQ(M.BetaModo(1), 0.6);
    EXPECT_NEAR(M.BetaModo(2), 0.15, 1e-15);
  }
  {
    // Pairs (0.1, 0.05) and (0.5, 0.6): 0.05 - 0.05 * 1.375 at 0.05 s. Only the modes asked
    // for are looked at.
    const Vettore T = VettoreDa({0.1, 0.5}), R = VettoreDa({0.05, 0.6});
    Lettura L("");
    EXPECT_TRUE(L.Esegui([&] { OrdinateModi(M, 1, P1, T, R); }));
    EXPECT_FALSE(L.Esegui([&] { OrdinateModi(M, 2, P1, T, R); }));
    EXPECT_EQ(L.Titolo(), kTitolo);
    EXPECT_EQ(L.Messaggio(),
              "Esecuzione interrotta: al periodo 0.05 s del modo 2 lo spettro di risposta dà "
              "un'ordinata negativa (-0.01875)");
  }
  {
    // A code spectrum of negative q: a negative plateau (the lower bound hides it from TC on).
    LetturaSpettro l("2, 0.35, -3, 1, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, 5\n");
    ASSERT_EQ(l.Errore, 0);
    Lettura L("");
    // Accepted because neither period falls on the plateau. At 0.6 s, which is TC, the lower bound
    // applies; at 0.05 s the rising branch is still positive, 0.35 · (1 + 1/3 · (-2.5 / 3 - 1)) =
    // 0.136.
    EXPECT_TRUE(L.Esegui([&] { OrdinateModi(M, 2, l.Par, l.PeriodiTR, l.OrdinateTR); }));
    // At 0.3 s mode 2 lands on the plateau, 0.35 · 2.5 / -3 = -0.29, and is refused.
    M.Periodi(2) = 0.3;
    EXPECT_FALSE(L.Esegui([&] { OrdinateModi(M, 2, l.Par, l.PeriodiTR, l.OrdinateTR); }));
    // rfind from position 0 tests the start of the text only, so the digits of the ordinate are
    // left out of the comparison.
    EXPECT_EQ(L.Messaggio().rfind("Esecuzione interrotta: al periodo 0.3 s del modo 2 lo", 0), 0u)
        << L.Messaggio();
  }
}

// Report section.
std::vector<std::string> Sezione(const Vettore& Par, const Vettore& T = Vettore(0, 1),
                                 const Vettore& R = Vettore(0, 1)) {
  // Prints the section into a report and returns its lines. The default tables suit the types that
  // have no pairs.
  test::Report rep;
  StampaSpettro(rep.out, Par, T, R);
  return rep.Righe();
}

TEST(StampaSpettro, EC8) {
  // The soil letter is rebuilt from the class in item 12, 2 giving B. Decimals are fixed for each
  // quantity, so the exponent 0.6666667 is printed as 0.666667.
  EXPECT_EQ(Sezione(ParEC8(0.35, 3.5, 2)),
            (std::vector<std::string>{"", "", "", "SPETTRO DI PROGETTO DELL'EC8 (1993)", "",
                                      "suolo B           alfa = 0.350 g           q = 3.50", "",
                                      "s = 1.000         beta0 = 2.50", "",
                                      "TB = 0.15 s       TC = 0.60 s       TD = 3.00 s", "",
                                      "kd1 = 0.666667    kd2 = 1.666667    Rmin = 0.200"}));
}

TEST(StampaSpettro, EC8Generalizzato) {
  const Vettore P = VettoreDa({2, 0.35, 3.5, 1.2, 2.5, 0.15, 0.6, 2, 1, 2, 0.2, 5});
  EXPECT_EQ(
      Sezione(P),
      (std::vector<std::string>{
          "", "", "", "SPETTRO TIPO EC8 GENERALIZZATO", "", "alfa = 0.350 g           q = 3.50", "",
          "s = 1.200         beta0 = 2.50", "", "TB = 0.15 s       TC = 0.60 s       TD = 2.00 s",
          "", "k1 = 1.000000     k2 = 2.000000     Rmin = 0.200", "",
          "smorzamento del telaio =  5.00 %"}));
}

TEST(StampaSpettro, DM86) {
  const Vettore P = VettoreDa({4, 9, 1, 1.2, 1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Sezione(P),
            (std::vector<std::string>{
                "", "", "", "SPETTRO DI PROGETTO DELLA NORMA ITALIANA (DM 86)", "",
                "grado di sismicita'  S =  9", "", "epsilon = 1.00     beta = 1.20     I = 1.00"}));
}

TEST(StampaSpettro, CoppieTR) {
  const Vettore P = VettoreDa({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The printer takes the number of rows from item 2 and shows the values as they are: it prints
  // the ordinate -0.0625, which the reader would refuse in a record.
  EXPECT_EQ(Sezione(P, VettoreDa({0.1, 12.5}), VettoreDa({0.2, -0.0625})),
            (std::vector<std::string>{"", "", "", "SPETTRO DI RISPOSTA DEFINITO CON COPPIE T-R", "",
                                      "  T (s)   R (a meno di g)", "", "  0.100      0.2000",
                                      " 12.500     -0.0625"}));
}

TEST(StampaSpettro, TipoIgnoto) {
  // An unknown type raises no error here: only the three blank lines that open the other sections
  // are printed.
  EXPECT_EQ(Sezione(VettoreDa({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
            (std::vector<std::string>{"", "", ""}));
}

}  // namespace
}  // namespace qx
