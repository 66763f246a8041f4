// Data that would move every later datum, geometry and spectra that cannot exist, members of
// zero length and data files from DOS: small data files through the executable, each with its
// status, its whole standard error and the report's last lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::ConRighe;
using prova::EsitoProcesso;
using prova::Leggi;
using prova::UltimeRighe;

// A rectangular-mesh portal: 2 lines, 1 floor, no foundation beam; heights on line 4, the
// span on line 5, the beam on line 8, the columns on line 9.
const std::string kMaglia =
    "RUVEDE, Portale a maglie\n2, 1, 1, 0\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\n1\n1, 1\n0, 0, 0, 1\n"
    "10\n";
// Two floors and a null section type 2; heights on line 4, the columns of floor 1 on line 12.
const std::string kDuePiani =
    "RUVEDE, Due piani\n2, 2, 2, 0\n1, 2\n3, 3\n5\n30000\nR, 0.3, 0.5\nG, 0, 0, 0\n1\n1\n1, 1\n"
    "1, 1\n1, 0, 0, 0\n-10\n-10\n";
// A portal on a foundation beam: the spans (left cantilever, bay, right cantilever) on line 5,
// tronco 0 on line 10.
const std::string kFondazione =
    "RUVEDE, Portale su trave di fondazione\n2, 1, 1, 1\n1, 2\n3\n1, 5, 1\n30000\nR, 0.3, 0.5\n"
    "1\n1, 1\n1, 1, 30\n1, 1, 30\n1, 1, 30\n0, 0, 0, 1\n10\n";
// One degree of freedom: a spring of 1000 kN/m under a mass of 10 t (omega2 = 100, T = 2 pi /
// 10); the spectrum on line 11.
const std::string kOscillatore =
    "DUVARU, Oscillatore semplice\n2, 1, 1, 1\n0, 0, 111\n0, 1, C11, 1000\n2, 0\n30000\n"
    "G, 0.01, 0.01, 0.0001\nP, 1, 2, 1\nM=1, 0, 0\n10\n1, 2, 0.5, 0.1, 2, 0.6\n";
// A space frame of one rectangular-mesh frame; its span on line 10.
const std::string kSpaziale =
    "DIVEDA, Un telaio a maglie\n1, 1, 1, R\n0, 0, X\nSISTINT\n30000\nR, 0.3, 0.5\n2, 1, 0\n"
    "1, 2\n3\n5\n1\n1, 1\n1\n1, 0\n2, 3, 10, 5, 0\n";

std::string DatiDiProva(const std::string& nome) {
  return Leggi(std::string(QX_TEST_DATA) + "/" + nome);
}

const std::string kCalcolo = "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: ";
const std::string kAstaNulla =
    "ERRORE 1 in Geometria - asta di lunghezza nulla\nAsta di lunghezza nulla: ";
const std::string kCampata = " (una campata o uno sbalzo senza asta ha la sezione tipo 0)\n";

struct Corsa {
  EsitoProcesso r;
  std::string report;
  std::string cartella;  // where it ran (removed since)
};

// A run of `dati`, written into a folder of its own, with the switches `opzioni`.
Corsa Esegui(const std::string& dati, const std::vector<std::string>& opzioni = {}) {
  CartellaTemp d;
  prova::Scrivi(d / "dati.dat", dati);
  std::vector<std::string> argomenti = {"/E", "/INP=dati.dat", "/OUT=r.out"};
  argomenti.insert(argomenti.end(), opzioni.begin(), opzioni.end());
  Corsa c;
  c.cartella = d.Percorso();
  c.r = prova::Esegui(QX_EXE, argomenti, d.Percorso(), {"TMPDIR=" + d.Percorso()});
  c.report = Leggi(d / "r.out");
  // The private temporary folder that a fatal end of the space frame names.
  const std::regex privata(d.Percorso() + "/qendrix-[A-Za-z0-9]{6}");
  c.r.err = std::regex_replace(c.r.err, privata, "<privata>");
  c.report = std::regex_replace(c.report, privata, "<privata>");
  return c;
}

// After the fatal message of the space frame: where its frames' files stay.
const std::string kConservati = "I file temporanei del calcolo restano nella cartella <privata>\n";

struct Caso {
  const char* nome;
  std::string dati;
  std::vector<std::string> opzioni;
  int stato;
  std::string err;
  std::vector<std::string> ultime;  // the report's last lines, its empty last lines dropped
                                    // (before the message that closes it after a fatal end)
};

// The last `n` lines of a report, without the empty lines that end it.
std::vector<std::string> UltimeRigheScritte(std::string report, std::size_t n) {
  while (!report.empty() && report.back() == '\n') report.pop_back();
  return UltimeRighe(report, n);
}

// True for a data file of the rectangular-mesh or space frame program, which write result
// tables: a failed run of theirs says on standard error that it wrote none.
bool ConTabelle(const Caso& c) {
  for (const char* chiave : {"RUVEDE", "DIVEDA"})
    if (c.dati.rfind(chiave, 0) == 0) return true;
  for (const std::string& o : c.opzioni)
    if (o == "/PROG=RET" || o == "/PROG=SPA") return true;
  return false;
}

void Verifica(const std::vector<Caso>& casi) {
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Corsa r = Esegui(c.dati, c.opzioni);
    EXPECT_EQ(r.r.stato, c.stato);
    const bool nota = c.stato != 0 && ConTabelle(c);
    EXPECT_EQ(r.r.err, c.err + (nota ? prova::TabelleNonScritte(r.cartella) : ""));
    // A fatal end closes the report with its message (the note on the tables is for standard
    // error alone).
    std::string report = r.report;
    if (c.stato == 3) {
      ASSERT_GE(report.size(), c.err.size());
      EXPECT_EQ(report.substr(report.size() - c.err.size()), c.err);
      report.resize(report.size() - c.err.size());
    }
    EXPECT_EQ(UltimeRigheScritte(report, c.ultime.size()), c.ultime);
  }
}

// The report of a run from its first empty line on: what follows the header's date and the
// data file's name.
std::string Corpo(const Corsa& c) {
  return c.report.substr(c.report.find("\n\n"));
}

// Runs that must give exactly the report of the data as written without the change.
void VerificaUguali(const char* nome, const std::string& dati, const std::string& riferimento) {
  SCOPED_TRACE(nome);
  const Corsa a = Esegui(dati), b = Esegui(riferimento);
  EXPECT_EQ(a.r.stato, 0);
  EXPECT_EQ(a.r.err, "");
  EXPECT_EQ(b.r.stato, 0);
  EXPECT_EQ(Corpo(a), Corpo(b));
}

const char* kNote = "- trascurando la deformazione a taglio delle aste";

// A line of blanks or tabs, with or without a comment, is no datum: before, each read as one
// more 0 and every later datum moved by one place (the portal's horizontal force read as 0).
TEST(DatiImpossibili, RigheDiSoliSpaziNonSonoDati) {
  const std::string portale = DatiDiProva("portale.dat");
  for (const char* riga :
       {"   ' forza orizzontale in testa", "\t' forza orizzontale", "   ", " \t ", "\t"})
    VerificaUguali(riga, ConRighe(portale, {{15, riga}}), portale);
  // The example's indented comment before its storey forces "60, 40".
  const std::string maglia = Leggi(std::string(QX_SOURCE_DIR) + "/examples/maglia_fondazione.dat");
  const std::size_t p = maglia.find("\n60, 40\n");
  ASSERT_NE(p, std::string::npos);
  VerificaUguali("maglia_fondazione.dat",
                 maglia.substr(0, p) + "\n   ' forze orizzontali" + maglia.substr(p), maglia);
}

// Geometry that cannot exist is refused naming bay, line and floor; what the data can mean is
// kept: base levels, spans and cantilevers of 0 without a member.
TEST(DatiImpossibili, GeometriaRifiutata) {
  Verifica({
      {"campata negativa",
       ConRighe(kMaglia, {{5, "-5"}}),
       {},
       1,
       kCalcolo + "campata 1 2luce-5  non accettabile\n",
       {"ritto 2   numerazione in carpenteria 2", "piano 1   altezza 3", "campata 1   luce -5"}},
      {"sbalzo sinistro negativo",
       ConRighe(kFondazione, {{5, "-1, 5, 1"}}),
       {},
       1,
       kCalcolo + "sbalzo sinistro trave fondazione luce-1  non accettabile\n",
       {"sbalzo sinistro trave fondazione   luce -1"}},
      {"sbalzo destro negativo",
       ConRighe(kFondazione, {{5, "1, 5, -0.5"}}),
       {},
       1,
       kCalcolo + "sbalzo destro trave fondazione luce-0.5  non accettabile\n",
       {"campata 1   luce 5", "sbalzo destro trave fondazione    luce -0.5"}},
      {"altezza negativa di un ritto",
       ConRighe(kMaglia, {{4, "0, 3, -3"}}),
       {},
       1,
       kCalcolo + "ritto 2piano 1altezza-3  non accettabile\n",
       {"piano 1   ritto 1   altezza 3", "piano 1   ritto 2   altezza -3"}},
      // Above floor 1 a negative height marks per-line heights, as 0 does.
      {"altezza negativa sopra il piano 1",
       ConRighe(kDuePiani, {{4, "-3, 3, 3, 3"}}),
       {"/NRIG"},
       0,
       "",
       {kNote}},
      // A negative height of floor 1 announces the base levels, which may lie anywhere.
      {"quote di base", ConRighe(kMaglia, {{4, "-3, 3, 3, -0.5, 0"}}), {"/NRIG"}, 0, "", {kNote}},
      // No beam, so no traverso and no horizontal force.
      {"campata di luce 0 senza trave",
       ConRighe(kMaglia, {{5, "0"}, {8, "0"}, {11, ""}}),
       {"/NRIG"},
       0,
       "",
       {kNote}},
      {"sbalzo di luce 0 senza tronco",
       ConRighe(kFondazione, {{5, "0, 5, 1"}, {10, "0, 1, 30"}}),
       {"/NRIG"},
       0,
       "",
       {kNote}},
  });
}

// With inextensible columns a column of a null section is an absent one: the column above it
// stands on nothing, and the frame is refused as for a column of section 0.
TEST(DatiImpossibili, PilastroDiSezioneNullaConRittiInestensibili) {
  const std::string dati = ConRighe(kDuePiani, {{12, "2, 1"}});
  Verifica({
      {"/NDE",
       dati,
       {"/NDE"},
       1,
       kCalcolo + "ritto  1piano  1tipo di sezione non ammissibile\n",
       {"ritto 1   piano 1   sezione tipo 2", "", "ritto 2   piano 1   sezione tipo 1"}},
      {"/DE", dati, {"/DE", "/NRIG"}, 0, "", {kNote}},
  });
}

// Spectra that cannot exist: a negative ordinate or periods that do not increase, refused as
// read naming the pairs, and an ordinate at a mode's period that the first segment extended
// below its period makes negative, refused naming the mode and its period.
TEST(DatiImpossibili, SpettriRifiutati) {
  // The oscillator's period 2 pi / 10, and the pairs (1, 0.1), (2, 0.6) extended down to it.
  const double T = 6.28318530717958 / 10, R = 0.1 + (T - 1) * 0.5;
  EXPECT_NEAR(std::stod("0.628318530717958"), T, 1e-15);
  EXPECT_NEAR(std::stod("-0.085840734641021"), R, 1e-15);
  Verifica({
      {"ordinata negativa al periodo del modo",
       ConRighe(kOscillatore, {{11, "1, 2, 1, 0.1, 2, 0.6"}}),
       {},
       1,
       kCalcolo + "al periodo 0.628318530717958 s del modo 1 lo spettro di risposta dà un'ordinata "
                  "negativa (-0.085840734641021)\n",
       {"numero coppie = 2", "T = 1     R = 0.1", "T = 2     R = 0.6"}},
      {"coppia di ordinata negativa",
       ConRighe(kOscillatore, {{11, "1, 2, 1, -0.1, 2, 0.6"}}),
       {},
       1,
       kCalcolo + "l'ordinata R-0.1 della coppia T-R 1 non è ammissibile\n",
       {"numero coppie = 2", "T = 1     R = -0.1"}},
      {"periodi non crescenti",
       ConRighe(kOscillatore, {{11, "1, 3, 0.1, 0.2, 0.5, 0.6, 0.4, 0.3"}}),
       {},
       1,
       kCalcolo + "le coppie T-R 2 e 3 non sono in ordine di periodo crescente\n",
       {"T = 0.5     R = 0.6", "T = 0.4     R = 0.3"}},
      {"periodi uguali",
       ConRighe(kOscillatore, {{11, "1, 2, 0.5, 0.1, 0.5, 0.6"}}),
       {},
       1,
       kCalcolo + "le coppie T-R 1 e 2 hanno lo stesso periodo\n",
       {"T = 0.5     R = 0.1", "T = 0.5     R = 0.6"}},
      {"spettro accettato", kOscillatore, {}, 0, "", {kNote}},
  });
}

// A member of zero length is named after the fatal message in the terms of its program; the
// report keeps the data tables written before the fault, then the message.
TEST(DatiImpossibili, AstaDiLunghezzaNullaNominata) {
  Verifica({
      {"campata di luce 0",
       ConRighe(kMaglia, {{5, "0"}}),
       {},
       3,
       kAstaNulla + "campata 1 2piano 1" + kCampata,
       {"Modulo di elasticita' normale =      30000  N/mm2"}},
      {"ritto di altezza 0",
       ConRighe(kMaglia, {{4, "0, 3, 0"}}),
       {},
       3,
       kAstaNulla + "ritto 2piano 1 (un ritto senza pilastro ha la sezione tipo 0)\n",
       {"Modulo di elasticita' normale =      30000  N/mm2"}},
      {"sbalzo di luce 0 con il suo tronco",
       ConRighe(kFondazione, {{5, "0, 5, 1"}}),
       {},
       3,
       kAstaNulla + "trave di fondazione - tronco 0" + kCampata,
       {"Modulo di elasticita' normale =      30000  N/mm2"}},
      {"telaio a maglie dell'edificio",
       ConRighe(kSpaziale, {{10, "0"}}),
       {},
       3,
       kAstaNulla + "campata 1 2piano 1 del telaio  1" + kCampata + kConservati,
       {"traverso       impalcato", "    1              1"}},
      {"telaio generico dell'edificio",
       ConRighe(DatiDiProva("diveda.dat"), {{23, "0, 0, 000"}}),
       {},
       3,
       kAstaNulla + "asta  1 del telaio  2 (estremi  1 e  2 nello stesso punto)\n" + kConservati,
       {"traverso       impalcato", "    1              1"}},
  });
}

// Data files from DOS: the end-of-file byte 0x1A at the end is the end of the file; one
// inside the data, a NUL, or the first byte of a character cut off are shown by their codes.
TEST(DatiImpossibili, FileDaDos) {
  const std::string portale = DatiDiProva("portale.dat");
  VerificaUguali("0x1A in fondo", portale + "\x1a", portale);
  std::string crlf;
  for (char c : portale) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  VerificaUguali("CR LF e 0x1A in fondo", crlf + "\x1a", portale);
  const std::string campo = kCalcolo + "Il campo \"";
  const std::string suolo = ConRighe(kOscillatore, {{11, "3, 0.35, 3.5, \xc3\xa9"}});
  Verifica({
      {"0x1A dentro i dati",
       ConRighe(portale, {{16, "1, 0\x1a"}}),
       {},
       1,
       campo + "0<0x1A>\" della riga  16 del file dati non è un numero\n",
       {"asta 3      estremi: -4-3", "asta tipo \"T\"       sezione tipo 1"}},
      {"NUL",
       ConRighe(portale, {{17, std::string("2, 50\0, 0, 0", 12)}}),
       {},
       1,
       campo + "50<0x00>\" della riga  17 del file dati non è un numero\n",
       {"1 carichi nodali"}},
      {"suolo di un carattere di due byte",
       suolo,
       {},
       1,
       kCalcolo + "il tipo di suolo <0xC3> non è ammissibile\n",
       {"alfa = 0.35     q = 3.5", "tipo di suolo: \xc3\xa9"}},
  });
  // The report line written before the echo names the soil alike.
  EXPECT_NE(Esegui(suolo).report.find(
                "\nERRORE - il tipo di suolo <0xC3> non è ammissibile\nintestazione: "),
            std::string::npos);
}

// A data file whose keyword a first comment line hides: the program choice says where the
// keyword must stand, and the report stays empty.
TEST(DatiImpossibili, ParolaChiaveNascosta) {
  const Corsa r = Esegui("' telaio di prova\n" + DatiDiProva("portale.dat"));
  EXPECT_EQ(r.r.stato, 2);
  EXPECT_EQ(r.r.err,
            "Tipologia del file di input: Il programma non è in grado di individuare la "
            "tipologia del file di input. E' necessario scegliere tra le seguenti alternative: "
            "(/PROG=GEN, /PROG=RET, /PROG=SPA). La parola chiave del programma (DUVARU, RUVEDE o "
            "DIVEDA) deve essere la prima parola della prima riga del file dati\n");
  EXPECT_EQ(r.report, "");
}

}  // namespace
}  // namespace qx
