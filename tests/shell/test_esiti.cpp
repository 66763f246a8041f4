// Runs whose report cannot be used never end with status 0: small data files through the
// executable, each with its status, its message on standard error and what its report keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;

struct Caso {
  std::string file;
  int stato;
  std::string err;         // standard error, whole
  std::string ultimaRiga;  // the report's last line (before the message of a fatal end)
  bool tabelle = false;    // a program of result tables: err ends with TabelleNonScritte
};

const std::string kPivotKAA = "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA\n";
const std::string kPivotKTT = "ERRORE 6 in TriangK2 - valore 0 nella diagonale principale di KTT\n";
const std::string kLabile = "La struttura è labile (rigidezza nulla per ";
constexpr const char* kModuli = "Modulo di elasticita' normale =      30000  N/mm2";
// The last data table of the space frame: the floor of each traverso of the last frame.
constexpr const char* kImpalcatiSpa = "    1              1";

// Mechanisms whose last pivot is a rounding error, not 0: the fatal end of a zero pivot, one
// more line saying where, and a report that keeps the data tables and no result.
const Caso kLabili[] = {
    {"labile_cerniere_verticale.dat", 3,
     kPivotKTT + kLabile + "lo spostamento orizzontale del traverso  1)\n", kModuli},
    {"labile_cerniere_orizzontale.dat", 3, kPivotKAA + kLabile + "la rotazione del nodo  1)\n",
     kModuli},
    {"labile_senza_appoggio_verticale.dat", 3,
     kPivotKAA + kLabile + "lo spostamento y del nodo  1)\n", kModuli},
    {"labile_senza_vincoli.dat", 3, kPivotKAA + kLabile + "la rotazione del nodo  1)\n", kModuli},
    {"labile_piano_pendolare.dat", 3,
     kPivotKTT + kLabile + "lo spostamento orizzontale del traverso  2)\n", kModuli},
    // The space frame's floor system: every frame along x. The frames' files stay, and the
    // message says where.
    {"labile_impalcato.dat", 3,
     "ERRORE 4 in Triang - matrice dei coefficienti A singolare\n" + kLabile +
         "lo spostamento y dell'impalcato  1)\n"
         "I file temporanei del calcolo restano nella cartella <privata>\n",
     kImpalcatiSpa, true},
};

std::string UltimaRiga(const std::string& testo) {
  std::string t = testo;
  if (!t.empty() && t.back() == '\n') t.pop_back();
  const std::size_t a = t.rfind('\n');
  return a == std::string::npos ? t : t.substr(a + 1);
}

// The report of a run of the data file `dati`, with its status and standard error, and the
// files its private temporary folder keeps; the folder's name is "<privata>" in both texts.
struct Corsa {
  EsitoProcesso r;
  std::string report;
  std::string cartella;  // where it ran (removed since)
  std::vector<std::string> conservati;
};

Corsa Esegui(const std::string& dati) {
  CartellaTemp d;
  Corsa c;
  c.cartella = d.Percorso();
  // A private temporary folder that a fatal end leaves behind goes with d.
  c.r = prova::Esegui(QX_EXE, {"/E", "/INP=" + dati, "/OUT=" + (d / "r.out")}, d.Percorso(),
                      {"TMPDIR=" + d.Percorso()});
  c.report = Leggi(d / "r.out");
  const std::regex privata(d.Percorso() + "/qendrix-[A-Za-z0-9]{6}");
  c.r.err = std::regex_replace(c.r.err, privata, "<privata>");
  c.report = std::regex_replace(c.report, privata, "<privata>");
  for (const auto& e : std::filesystem::directory_iterator(d.Percorso()))
    if (e.path().filename().string().rfind("qendrix-", 0) == 0)
      for (const auto& f : std::filesystem::directory_iterator(e.path()))
        c.conservati.push_back(f.path().filename().string());
  std::sort(c.conservati.begin(), c.conservati.end());
  return c;
}

// A run that ends on a failure: its status, its whole standard error, the report's last line
// and no result in the report. A fatal end closes the report with the lines of its message,
// after that last line. A file name without folder is one of the test data files.
void Verifica(const Caso& c) {
  const Corsa r = Esegui(c.file[0] == '/' ? c.file : std::string(QX_TEST_DATA) + "/" + c.file);
  EXPECT_EQ(r.r.stato, c.stato) << c.file;
  EXPECT_EQ(r.r.err, c.err + (c.tabelle ? prova::TabelleNonScritte(r.cartella) : "")) << c.file;
  // The note on the result tables is for standard error alone.
  std::string report = r.report;
  if (c.stato == 3) {
    ASSERT_GE(report.size(), c.err.size()) << c.file;
    EXPECT_EQ(report.substr(report.size() - c.err.size()), c.err) << c.file;
    report.resize(report.size() - c.err.size());
  }
  EXPECT_EQ(UltimaRiga(report), c.ultimaRiga) << c.file;
  EXPECT_EQ(r.report.find("SPOSTAMENTI E ROTAZIONI DEI NODI"), std::string::npos) << c.file;
  // A private folder keeps the frames' files after a fatal end only, and only when the message
  // names it; a refusal of the data leaves nothing behind.
  if (c.err.find("<privata>") != std::string::npos)
    EXPECT_EQ(r.conservati, (std::vector<std::string>{"GEOMSPA.TMP", "MATRSPA.TMP"})) << c.file;
  else
    EXPECT_TRUE(r.conservati.empty()) << c.file;
}

TEST(Esiti, StruttureLabili) {
  for (const Caso& c : kLabili) Verifica(c);
}

// The test data file `nome` with its lines `righe` (from 1) replaced, written into folder d.
std::string DatiCon(const CartellaTemp& d, const std::string& nome,
                    const std::map<int, std::string>& righe) {
  std::ifstream in(std::string(QX_TEST_DATA) + "/" + nome);
  std::ostringstream out;
  std::string r, etichetta;
  for (int n = 1; std::getline(in, r); ++n) {
    const auto it = righe.find(n);
    out << (it != righe.end() ? it->second : r) << '\n';
  }
  for (const auto& [n, testo] : righe) etichetta += "_" + std::to_string(n);
  const std::string p = d / (nome.substr(0, nome.find('.')) + etichetta + ".dat");
  prova::Scrivi(p, out.str());
  return p;
}

// The test's portal with line `riga` (from 1) replaced, written into folder d.
std::string PortaleCon(const CartellaTemp& d, int riga, const std::string& testo) {
  return DatiCon(d, "portale.dat", {{riga, testo}});
}

const std::string kCalcolo = "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: ";

std::string NonNumero(const std::string& campo, int riga) {
  return kCalcolo + "Il campo \"" + campo + "\" della riga  " + std::to_string(riga) +
         " del file dati non è un numero\n";
}

// Data that make no sense, refused by the readers with status 1: every program of the
// generic kind takes them through the same readers and checks.
TEST(Esiti, DatiSenzaSenso) {
  const struct {
    int riga;
    const char* testo;
    const char* messaggio;
    const char* ultimaRiga;
  } casi[] = {
      {8, "1, 2, 3, 0", "Il nodo  1 del traverso  1 è vincolato in direzione x",
       "traverso orizzontale inestensibile1 :   1 2 3 0"},
      {3, "4, 0, 1, 2", "Il telaio non ha aste", "numero di tipi di sezione: 2"},
      {5, "0, 4, 00C, -1", "La costante elastica  3 del nodo  2 è negativa",
       "      costante elastica 3 = -1"},
      {10, "G, 0, 0, 0", "Sezione nulla (A = 0 e I = 0) per la trave  1",
       "asta tipo \"T\"       sezione tipo 1"},
      {13, "TR, 2, 3, 2, 3, 3",
       "I tratti rigidi della trave  2 raggiungono o superano la sua "
       "lunghezza",
       "asta tipo \"T\"       sezione tipo 1"},
      {13, "W, 2, 3, 2, 0, 5", "Larghezza B o costante K del suolo non positive per la trave  2",
       "   asta su suolo alla Winkler    B = 0   K = 5"},
  };
  CartellaTemp d;
  for (const auto& c : casi)
    Verifica(Caso{PortaleCon(d, c.riga, c.testo), 1, kCalcolo + c.messaggio + "\n", c.ultimaRiga});
}

// Results that are not finite numbers (a stiffness that overflows): the report is written
// whole, its results as fields of "+", and the run ends with a message and status 3.
TEST(Esiti, RisultatiNonFiniti) {
  CartellaTemp d;
  for (const auto& [riga, testo] :
       std::vector<std::pair<int, std::string>>{
           {9, "1e308"},                     // E in calculation units overflows
           {10, "G, 1e300, 1e300, 1e300"}})  // so do the section's stiffnesses
  {
    const Corsa r = Esegui(PortaleCon(d, riga, testo));
    EXPECT_EQ(r.r.stato, 3) << testo;
    EXPECT_EQ(r.r.err,
              "ERRORE - il calcolo ha prodotto risultati che non sono numeri finiti, stampati come "
              "campi di \"+\": il report non è utilizzabile\n")
        << testo;
    EXPECT_NE(r.report.find("  2       +++++++++   +++++++++   +++++++++"), std::string::npos);
    EXPECT_NE(r.report.find("- trascurando la deformazione a taglio delle aste\n\n\n"),
              std::string::npos);
    // The report, complete, ends with the message.
    EXPECT_EQ(UltimaRiga(r.report) + "\n", r.r.err);
  }
}

const std::string kTraboccati =
    "ERRORE - il calcolo ha prodotto risultati troppo grandi per il loro campo, stampati come "
    "campi di \"+\": i risultati non sono utilizzabili\n";

// Finite results too wide for their fields: the report is written to its end with its fields
// of "+", and the run ends with a message and status 3, in each of the three programs.
TEST(Esiti, RisultatiTroppoGrandi) {
  const struct {
    std::string nome;
    std::map<int, std::string> righe;
    const char* fine;   // a line of the report's last section
    const char* campo;  // a row with its fields of "+"
  } casi[] = {
      // Pinned feet and a pendulum beam held by rotational springs of 1e12 only: each column
      // of I = 1e-8 is a cantilever of EI = 0.3 kNm2 under 25 kN, its top sways 1778 m.
      {"meccanismo_molle.dat",
       {},
       "- trascurando la deformazione a taglio delle aste",
       "  2       +++++++++       0.000   +++++++++"},
      // A modulus of 1e-300: displacements of some 1e300 m, every one of them finite.
      {"portale.dat",
       {{9, "1e-300"}},
       "- trascurando la deformazione a taglio delle aste",
       "  2       +++++++++   +++++++++   +++++++++"},
      {"ruvede.dat",
       {{7, "1e-300"}},
       "    RIGIDEZZE DEI TELAI:",
       "    1          ++++++++         ++++++++"},
      {"diveda.dat",
       {{7, "1e-300"}},
       "Il calcolo e' stato eseguito :",
       "    1       ++++++++     ++++++++     ++++++++"},
  };
  CartellaTemp d;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const Corsa r = Esegui(c.righe.empty() ? std::string(QX_TEST_DATA) + "/" + c.nome
                                           : DatiCon(d, c.nome, c.righe));
    EXPECT_EQ(r.r.stato, 3);
    EXPECT_EQ(r.r.err, kTraboccati);
    EXPECT_EQ(UltimaRiga(r.report) + "\n", kTraboccati);
    EXPECT_NE(r.report.find(std::string("\n") + c.fine + "\n"), std::string::npos);
    EXPECT_NE(r.report.find(std::string("\n") + c.campo), std::string::npos);
  }
  // The mechanism's forces are still those of statics: 25 kN on each column, 100 kNm at its
  // foot's spring.
  const Corsa m = Esegui(std::string(QX_TEST_DATA) + "/meccanismo_molle.dat");
  EXPECT_NE(
      m.report.find("\n  1       -100.00       0.00      25.00      25.00       0.00       0.00\n"),
      std::string::npos);
  EXPECT_NE(m.report.find("\n  4           ----         ----      -100.00\n"), std::string::npos);
}

// A value that fits its report picture but not the result tables' one: the tables cannot be
// used, the run ends with the same message and status 3.
TEST(Esiti, RisultatiTroppoGrandiPerLeTabelle) {
  CartellaTemp d;
  // The portal of 5 m and 3 m under 500000 kN: its columns' shears of 250000 kN fit both
  // pictures, the moments at their feet of about 900000 kNm only the report's.
  const std::string dati = DatiCon(d, "ruvede.dat", {{7, "30000000"}, {12, "500000"}});
  const EsitoProcesso r = prova::Esegui(QX_EXE, {"/E", "/INP=" + dati, "/OUT=r.out"}, d.Percorso(),
                                        {"TMPDIR=" + d.Percorso()});
  EXPECT_EQ(r.stato, 3);
  EXPECT_EQ(r.err, kTraboccati);
  // The report's numbers fit their fields: the one "+" is in the message that ends it.
  const std::string report = Leggi(d / "r.out");
  ASSERT_GE(report.size(), kTraboccati.size());
  EXPECT_EQ(report.substr(report.size() - kTraboccati.size()), kTraboccati);
  EXPECT_EQ(report.substr(0, report.size() - kTraboccati.size()).find('+'), std::string::npos);
  const std::string pil = Leggi(d / "OUTPUT.PIL");
  EXPECT_NE(pil.find("        Minf  ++++++++++"), std::string::npos) << pil;
  EXPECT_NE(pil.find("           V  250000.000"), std::string::npos) << pil;
}

// The examples and the data of the golden reports, with the options of their reports, end
// normally; the only fields of "+" in their reports and tables are those that say something:
// the storey stiffness of a floor that does not move, and the omega2 of a stiff mode (its
// period stands beside it).
TEST(Esiti, EsempiEReportDiRiferimentoSenzaCampiPieni) {
  const std::string gen = std::string(QX_SOURCE_DIR) + "/tests/plane_generic/data/";
  const std::string ret = std::string(QX_SOURCE_DIR) + "/tests/plane_rect/data/";
  const std::string es = std::string(QX_SOURCE_DIR) + "/examples/";
  const struct {
    std::string file;
    std::vector<std::string> opzioni;
  } casi[] = {
      {es + "portale.dat", {}},
      {es + "telaio_multipiano.dat", {}},
      {es + "molle_winkler.dat", {}},
      {es + "maglia_fondazione.dat", {}},
      {es + "edificio_spaziale.dat", {}},
      {gen + "portale_chiuso.dat", {}},
      {gen + "portale_tecnico.dat", {}},
      {gen + "portale_modale.dat", {}},
      {gen + "portale_modale_tecnico.dat", {}},
      {gen + "taglio_tre_piani.dat", {}},
      {gen + "taglio_tre_piani.dat", {"/OR"}},
      {gen + "molle_winkler.dat", {}},
      {ret + "maglia_fondazione.dat", {}},
      {ret + "maglia_fondazione.dat", {"/OR", "/DT"}},
      {ret + "telaio_tecnico.dat", {"/ST", "/NRIG", "/DE"}},
      {ret + "telaio_tecnico.dat", {"/ST", "/RIG", "/NDE"}},
  };
  const std::regex ammessi(
      // omega2 of a stiff mode
      "T =[ 0-9.]{7} s {10}omega2 =\\+{10} {9}p =[ 0-9.-]{9}"
      // the storey stiffness of a floor without drift, rectangular-mesh frame and space frame
      "|.* 0\\.000 {13}\\+{8}|.* 0\\.0000 {7}\\+{7}");
  for (const auto& c : casi) {
    SCOPED_TRACE(c.file + (c.opzioni.empty() ? "" : " " + c.opzioni[0]));
    CartellaTemp d;
    std::vector<std::string> argomenti = {"/E", "/INP=" + c.file, "/OUT=" + (d / "r.out")};
    argomenti.insert(argomenti.end(), c.opzioni.begin(), c.opzioni.end());
    const EsitoProcesso r =
        prova::Esegui(QX_EXE, argomenti, d.Percorso(), {"TMPDIR=" + d.Percorso()});
    EXPECT_EQ(r.stato, 0);
    EXPECT_EQ(r.err, "");
    for (const char* nome : {"r.out", "OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL", "OUTPUT.AST"}) {
      if (!prova::Esiste(d / nome)) continue;
      std::istringstream testo(Leggi(d / nome));
      for (std::string riga; std::getline(testo, riga);) {
        if (riga.find("++") != std::string::npos) {
          EXPECT_TRUE(std::regex_match(riga, ammessi)) << nome << ": " << riga;
        }
      }
    }
  }
}

TEST(Esiti, CampiNumericiConErroriDiBattitura) {
  const struct {
    int riga;
    const char* testo;
    const char* campo;
    const char* ultimaRiga;
  } casi[] = {
      {3, "4, 3, 1, 5O", "5O", "intestazione: \"Portale della prova di esecuzione\""},
      {5, "0, 5e, 000", "5e", "nodo 1   x = 0   y = 0   vincolo 111"},
      {6, "nan, 4, 000", "nan", "nodo 2   x = 0   y = 4   vincolo 000"},
      {10, "G, 100, 100, O.25", "O.25", "   forma della sezione \"G\""},
      {16, "1x, 0", "1x", "asta tipo \"T\"       sezione tipo 1"},
      {17, "2, l00, 0, 0", "l00", "1 carichi nodali"},
      {17, "2, +-50, 0, 0", "+-50", "1 carichi nodali"},
  };
  CartellaTemp d;
  for (const auto& c : casi)
    Verifica(Caso{PortaleCon(d, c.riga, c.testo), 1, NonNumero(c.campo, c.riga), c.ultimaRiga});
  // In place of the unit record a field that is neither a number nor a keyword gets the unit
  // record's message.
  Verifica(Caso{PortaleCon(d, 9, "inf"), 1,
                kCalcolo + "non è stato specificato correttamente il sistema di misura da adottare "
                           "nel calcoli\n",
                "traverso orizzontale inestensibile1 :   2 3 0"});
  // An empty field still reads as 0: the same report as with the 0 written.
  const Corsa vuoto = Esegui(PortaleCon(d, 4, ", 0, 111"));
  const Corsa zero = Esegui(PortaleCon(d, 4, "0, 0, 111"));
  EXPECT_EQ(vuoto.r.stato, 0);
  EXPECT_EQ(vuoto.r.err, "");
  EXPECT_EQ(vuoto.report.substr(vuoto.report.find("\n\n")),
            zero.report.substr(zero.report.find("\n\n")));
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

// A frame of 150 storeys and `schemi` modal schemes of one mode each: every scheme takes the
// eigen-solution of 150 traversi, some tens of milliseconds.
std::string Modale(int schemi) {
  const int piani = 150;
  std::ostringstream d;
  d << "DUVARU, Molti schemi modali\n"
    << 2 * (piani + 1) << ", " << 3 * piani << ", " << piani << ", 2\n";
  for (int s = 0; s <= piani; ++s)
    for (int c = 0; c < 2; ++c) d << 6 * c << ", " << 3 * s << (s == 0 ? ", 111\n" : ", 000\n");
  for (int s = 1; s <= piani; ++s) d << 2 * s + 1 << ", " << 2 * s + 2 << ", 0\n";
  d << "30000\nR, 1, 2\nR, 0.3, 0.6\n";
  for (int s = 1; s <= piani; ++s)
    d << "T, " << 2 * s - 1 << ", " << 2 * s + 1 << ", 1\nT, " << 2 * s << ", " << 2 * s + 2
      << ", 1\nT, " << 2 * s + 1 << ", " << 2 * s + 2 << ", 2\n";
  for (int k = 0; k < schemi; ++k) {
    d << "M=1, 0, 0\n";
    for (int s = 1; s <= piani; ++s) d << (s == 1 ? "" : ", ") << 10;
    d << "\n1, 1, 0.5, 0.25\n";
  }
  return d.str();
}

// The report without its header's date and time.
std::string SenzaData(const std::string& report) {
  const std::size_t a = report.find("data: "), b = report.find('\n');
  return a < b ? report.substr(0, a) + report.substr(b) : report;
}

TEST(Esiti, InterrottoDaUnSegnale) {
  namespace fs = std::filesystem;
  const int kSchemi = 20;
  const std::string inviluppo = "ANALISI MODALE - inviluppo dei modi";
  for (int segnale : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(segnale);
    CartellaTemp d;
    prova::Scrivi(d / "dati.dat", Modale(kSchemi));
    fs::create_directory(d / "tmp");
    // Signalled once the report holds its first 64 KiB, well before its last scheme.
    const auto pronto = [&] {
      std::error_code ec;
      return fs::exists(d / "r.out") && fs::file_size(d / "r.out", ec) >= 65536;
    };
    const EsitoProcesso r =
        prova::EseguiESegnala(QX_EXE, {"/E", "/INP=dati.dat", "/OUT=r.out"}, d.Percorso(),
                              {"TMPDIR=" + (d / "tmp")}, pronto, segnale);
    const std::string nome = segnale == SIGINT    ? "SIGINT"
                             : segnale == SIGTERM ? "SIGTERM"
                                                  : "SIGHUP";
    const std::string riga = "CALCOLO INTERROTTO dal segnale " + nome + ": il report è incompleto";
    EXPECT_EQ(r.stato, 128 + segnale);
    EXPECT_EQ(r.err, riga + "\n");
    EXPECT_TRUE(fs::is_empty(d / "tmp"));  // the private temporary folder is gone

    // The report ends with that line after whole schemes: before it stands exactly the report
    // of the data file cut after those schemes.
    const std::string report = Leggi(d / "r.out");
    ASSERT_GE(report.size(), riga.size() + 1);
    EXPECT_EQ(UltimaRiga(report), riga);
    int fatti = 0;
    for (std::size_t p = report.find(inviluppo); p != std::string::npos;
         p = report.find(inviluppo, p + 1))
      ++fatti;
    EXPECT_GT(fatti, 0);
    EXPECT_LT(fatti, kSchemi);
    CartellaTemp e;
    prova::Scrivi(e / "dati.dat", Modale(fatti));
    const EsitoProcesso intero =
        prova::Esegui(QX_EXE, {"/E", "/INP=dati.dat", "/OUT=r.out"}, e.Percorso());
    EXPECT_EQ(intero.stato, 0);
    EXPECT_EQ(SenzaData(report.substr(0, report.size() - riga.size() - 1)),
              SenzaData(Leggi(e / "r.out")));
  }
}

}  // namespace
}  // namespace qx
