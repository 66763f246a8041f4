// The executable as a child process: exit statuses, messages on standard error, files left
// as they were, the ini file beside the executable and the temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Processo.h"
#include "shell/FileIni.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::Differenze;
using prova::Esiste;
using prova::EsitoProcesso;
using prova::Fotografa;
using prova::Istantanea;
using prova::Leggi;
using prova::Scrivi;
namespace fs = std::filesystem;

const std::string kMessaggioFile =
    "Errore nell'aperture dei files: Attenzione si è verificato un errore nell'accesso o nella "
    "lettura dei files di input o di output: impossibile effettuare il calcolo";
// The file-access message with its file and reason, "file dati non indicato" alone.
std::string MessaggioFile(const std::string& file, const std::string& motivo = "") {
  if (motivo.empty()) return kMessaggioFile + " (" + file + ")\n";
  return kMessaggioFile + " (file \"" + file + "\": " + motivo + ")\n";
}
const std::string kNessunFile = MessaggioFile("file dati non indicato");
const std::string kInesistente = "No such file or directory";
const std::string kNonOrdinario = "non è un file ordinario";
const std::string kCartella = "è una cartella, non un file";
// The line on standard error for an argument that has no effect.
std::string Ignorato(const std::string& argomento, const std::string& motivo) {
  return "Qendrix: argomento \"" + argomento + "\" " + motivo + "\n";
}
const std::string kNonRiconosciuto = "ignorato: non è un'opzione riconosciuta";
const std::string kStesso = "il file dati e il report sono lo stesso file";
const std::string kSolaLettura = "il file è in sola lettura";
const std::string kTroppoLungo = "File name too long";
// A generic data file read by the space frame program: its frame list holds no frame type.
const std::string kMessaggioTipoTelaio =
    "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: Il codice 0 che identifica "
    "la tipologia del telaio  1 non è ammissibile\n";
const std::string kScelta =
    "Tipologia del file di input: Il programma non è in grado di individuare la tipologia del "
    "file di input. E' necessario scegliere tra le seguenti alternative:";

// A working folder with the test data files, a private TMPDIR and a few traps.
class Esecuzione : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f :
         {"portale.dat", "senza_chiave.dat", "asta_nulla.dat", "ruvede.dat", "diveda.dat"})
      fs::copy_file(std::string(QX_TEST_DATA) + "/" + f, d / f);
    fs::create_directory(d / "tmp");
    Scrivi(d / "vuoto.dat", "");
    Scrivi(d / "report.out", "OLD REPORT\n");
    Scrivi(d / "ro.out", "READ ONLY\n");
    ::chmod((d / "ro.out").c_str(), 0444);
    fs::create_directory(d / "cartella");
    fs::create_symlink("portale.dat", d / "link.out");
    fs::create_directory(d / "sub");
    fs::copy_file(d / "portale.dat", d / "sub/tel.dat");
    Scrivi(d / "sub/TEL.OUT", "READ ONLY DERIVED\n");
    ::chmod((d / "sub/TEL.OUT").c_str(), 0444);
  }
  EsitoProcesso Run(const std::vector<std::string>& arg) {
    EsitoProcesso r = prova::Esegui(QX_EXE, arg, d.Percorso(), {"TMPDIR=" + (d / "tmp")});
    EXPECT_FALSE(r.scaduto) << "the program hung";
    // Every run leaves the private temporary folder empty or gone.
    EXPECT_TRUE(fs::is_empty(d / "tmp"));
    return r;
  }
  Istantanea Foto() { return Fotografa(d.Percorso(), d / "tmp"); }
  CartellaTemp d;
};

TEST_F(Esecuzione, SenzaESoloUso) {
  // Without /E the program opens its window; here there is no display (nor, in a build
  // without the window, any window): one line or the usage text says to use /E.
#ifdef QX_CON_FINESTRA
  const std::string inizio = "Qendrix: nessun display disponibile";
#else
  const std::string inizio = "uso: qendrix /E /INP=";
#endif
  const Istantanea prima = Foto();
  const struct {
    std::vector<std::string> arg;
    std::string ignorati;  // the lines that come first, for the arguments that are no switch
  } casi[] = {
      {{}, ""},
      {{"/INP=portale.dat"}, ""},
      {{"/EXE", "/INP=portale.dat"}, Ignorato("/EXE", kNonRiconosciuto)},
      {{"E"}, Ignorato("E", kNonRiconosciuto)},
  };
  for (const auto& [arg, ignorati] : casi) {
    const EsitoProcesso r = Run(arg);
    EXPECT_EQ(r.stato, 2);
    EXPECT_EQ(r.err.rfind(ignorati + inizio, 0), 0u) << r.err;
    EXPECT_NE(r.err.find("/E"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(Differenze(prima, Foto()), "");
}

TEST_F(Esecuzione, ControlliFallitiLascianoTuttoComEra) {
  const std::string a5000(5000, 'a'), b5000(5000, 'b');
  const struct {
    std::vector<std::string> arg;
    std::string err;
  } casi[] = {
      {{"/E"}, kNessunFile},  // no data file at all
      {{"/E", "/INP=manca.dat", "/OUT=r.out"}, MessaggioFile("manca.dat", kInesistente)},
      {{"/E", "/INP=vuoto.dat", "/OUT=r.out"}, MessaggioFile("vuoto.dat", "il file è vuoto")},
      {{"/E", "/INP=vuoto.dat"}, MessaggioFile("vuoto.dat", "il file è vuoto")},
      {{"/E", "/INP=cartella"}, MessaggioFile("cartella", kCartella)},
      {{"/E", "/INP=portale.dat", "/OUT=./portale.dat"}, MessaggioFile("./portale.dat", kStesso)},
      {{"/E", "/INP=./portale.dat", "/OUT=" + (d / "portale.dat")},
       MessaggioFile(d / "portale.dat", kStesso)},
      {{"/E", "/INP=portale.dat", "/OUT=link.out"}, MessaggioFile("link.out", kStesso)},
      {{"/E", "/INP=link.out", "/OUT=portale.dat"}, MessaggioFile("portale.dat", kStesso)},
      {{"/E", "/INP=portale.dat", "/OUT=ro.out"}, MessaggioFile("ro.out", kSolaLettura)},
      // The derived report sub/TEL.OUT is read-only.
      {{"/E", "/INP=sub/tel.dat"}, MessaggioFile("sub/TEL.OUT", kSolaLettura)},
      {{"/E", "/INP=portale.dat", "/OUT=cartella"}, MessaggioFile("cartella", kCartella)},
      // A report path ending in "/" names a folder, there or not.
      {{"/E", "/INP=portale.dat", "/OUT=cartella/"}, MessaggioFile("cartella/", kCartella)},
      {{"/E", "/INP=portale.dat", "/OUT=manca/"},
       MessaggioFile("manca/", "la cartella non esiste")},
      {{"/E", "/INP=portale.dat", "/OUT=manca/r.out"}, MessaggioFile("manca/r.out", kInesistente)},
      {{"/E", "/INP=" + a5000}, MessaggioFile(a5000, kTroppoLungo)},
      {{"/E", "/INP=portale.dat", "/OUT=" + b5000}, MessaggioFile(b5000, kTroppoLungo)},
      {{"/E", "/INP=/OUT=", "/OUT="}, MessaggioFile("/OUT=", kInesistente)},
      // The first /INP= counts; the second is named as ignored.
      {{"/E", "/INP=", "/INP=portale.dat"},
       Ignorato("/INP=portale.dat", "ignorato: vale il primo, \"/INP=\"") + kNessunFile},
      {{"/E", "/INP=\xff\xfe\x80", "/OUT=\xc3\xa9"}, MessaggioFile("\xff\xfe\x80", kInesistente)},
      // Values are case-sensitive file names.
      {{"/e", "/Inp=PORTALE.DAT"}, MessaggioFile("PORTALE.DAT", kInesistente)},
      {{"/E", "/TEM=", "/PROG=", "/S=", "/", "", " ", "/INP=cartella/"},
       Ignorato("/PROG=", kNonRiconosciuto) + Ignorato("/S=", kNonRiconosciuto) +
           Ignorato("/", kNonRiconosciuto) + Ignorato("", kNonRiconosciuto) +
           Ignorato(" ", kNonRiconosciuto) + MessaggioFile("cartella/", kCartella)},
  };
  const Istantanea prima = Foto();
  for (const auto& c : casi) {
    std::string quale;
    for (const auto& a : c.arg) quale += a.substr(0, 40) + " ";
    const EsitoProcesso r = Run(c.arg);
    EXPECT_EQ(r.stato, 1) << quale;
    EXPECT_EQ(r.err, c.err) << quale;
    EXPECT_EQ(r.out, "") << quale;
    EXPECT_EQ(Differenze(prima, Foto()), "") << quale;
  }
}

TEST_F(Esecuzione, DispositiviEIngressoStandardRifiutatiSenzaAttesa) {
  // Standard input is a pipe that is never written: reading it would hang. Devices are no
  // ordinary files, neither as data file nor as report.
  const std::vector<std::vector<std::string>> casi = {
      {"/E", "/INP=/dev/stdin", "/OUT=r.out"},       {"/E", "/INP=/proc/self/fd/0", "/OUT=r.out"},
      {"/E", "/INP=/dev/zero", "/OUT=r.out"},        {"/E", "/INP=/dev/null", "/OUT=r.out"},
      {"/E", "/INP=portale.dat", "/OUT=/dev/null"},  {"/E", "/INP=portale.dat", "/OUT=/dev/full"},
      {"/E", "/INP=portale.dat", "/OUT=/dev/stdin"},
  };
  const Istantanea prima = Foto();
  for (const auto& arg : casi) {
    const EsitoProcesso r = Run(arg);
    // The device is named, as the data file or as the report.
    const std::string dev = arg[1] == "/INP=portale.dat" ? arg[2].substr(5) : arg[1].substr(5);
    EXPECT_EQ(r.stato, 1) << arg[1] << " " << arg[2];
    EXPECT_EQ(r.err, MessaggioFile(dev, kNonOrdinario)) << arg[1] << " " << arg[2];
    EXPECT_EQ(Differenze(prima, Foto()), "") << arg[1] << " " << arg[2];
  }
}

TEST_F(Esecuzione, SceltaDelProgramma) {
  // No keyword and no /PROG=: the choice is shown and answered "none"; nothing written.
  EsitoProcesso r = Run({"/E", "/INP=senza_chiave.dat", "/OUT=report.out"});
  EXPECT_EQ(r.stato, 2);
  EXPECT_EQ(r.err.rfind(kScelta, 0), 0u) << r.err;
  EXPECT_NE(r.err.find("/PROG=GEN"), std::string::npos);
  EXPECT_NE(r.err.find("/PROG=RET"), std::string::npos);
  EXPECT_NE(r.err.find("/PROG=SPA"), std::string::npos);
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");

  // /PROG=SPA reads a generic data file as a space frame and refuses it as one.
  r = Run({"/E", "/INP=senza_chiave.dat", "/OUT=report.out", "/PROG=SPA"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, kMessaggioTipoTelaio + prova::TabelleNonScritte(d.Percorso()));
  EXPECT_EQ(Leggi(d / "report.out").rfind("intestazione: \"Portale senza parola chiave\"", 0), 0u);

  // The keyword wins over /PROG=: the rectangular-mesh program writes its report and its
  // four result tables into the current folder.
  r = Run({"/E", "/INP=ruvede.dat", "/OUT=report.out", "/PROG=GEN"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Leggi(d / "report.out").rfind("Programma: RUVEDE 2.4", 0), 0u);
  for (const char* t : {"OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL", "OUTPUT.AST"})
    EXPECT_TRUE(fs::exists(d / t)) << t;
  // A generic data file given to it with /PROG=RET is read as a rectangular-mesh frame and
  // refused as one.
  r = Run({"/E", "/INP=senza_chiave.dat", "/OUT=report.out", "/PROG=RET"});
  EXPECT_EQ(r.stato, 1);
  Scrivi(d / "report.out", "OLD REPORT\n");
  // The keyword DIVEDA wins over /PROG=GEN: the space frame program runs.
  r = Run({"/E", "/INP=diveda.dat", "/OUT=report.out", "/prog=gen"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Leggi(d / "report.out").rfind("Programma: DIVEDA 3.0", 0), 0u);

  // /PROG=GEN runs the generic plane frame program on a file without keyword.
  r = Run({"/E", "/INP=senza_chiave.dat", "/OUT=report.out", "/PROG=GEN"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(Leggi(d / "report.out"), "OLD REPORT\n");
  EXPECT_NE(Leggi(d / "report.out"), "");
  EXPECT_EQ(Leggi(d / "senza_chiave.dat"), Leggi(std::string(QX_TEST_DATA) + "/senza_chiave.dat"));
}

TEST_F(Esecuzione, CorsaNormaleConNomeDerivato) {
  fs::copy_file(d / "portale.dat", d / "Portale è due.dat");
  const EsitoProcesso r = Run({"/E", "/INP=Portale è due.dat", "/NOR", "/OR"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, Ignorato("/OR", "ignorato: vale \"/NOR\""));
  // No "/" in the name: ".out" is appended.
  EXPECT_NE(Leggi(d / "Portale è due.dat.out"), "");
  const EsitoProcesso r2 = Run({"/E", "/INP=./Portale è due.dat"});
  EXPECT_EQ(r2.stato, 0) << r2.err;
  // The report names the data file as given.
  EXPECT_NE(Leggi(d / "Portale è due.dat.out").find("File dati: Portale è due.dat\n"),
            std::string::npos);
  EXPECT_NE(Leggi(d / "PORTALE è DUE.OUT").find("File dati: ./Portale è due.dat\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(d / "tmp") && !fs::is_empty(d / "tmp"));
}

TEST_F(Esecuzione, TemporaneaDataNonCreataNeRimossa) {
  fs::create_directory(d / "miatemp");
  EsitoProcesso r = Run({"/E", "/INP=portale.dat", "/OUT=a.out", "/TEM=miatemp"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_TRUE(fs::is_directory(d / "miatemp"));
  r = Run({"/E", "/INP=portale.dat", "/OUT=b.out", "/TEM=non esiste"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_FALSE(Esiste(d / "non esiste"));
}

TEST_F(Esecuzione, ErroreFataleDa3ETieneIlReport) {
  const EsitoProcesso r = Run({"/E", "/INP=asta_nulla.dat", "/OUT=report.out"});
  EXPECT_EQ(r.stato, 3) << r.err;
  EXPECT_EQ(r.err,
            "ERRORE 1 in Geometria - asta di lunghezza nulla\n"
            "Asta di lunghezza nulla: asta  1 (estremi  1 e  2 nello stesso punto)\n");
  // What was written before the fault is kept.
  const std::string report = Leggi(d / "report.out");
  EXPECT_NE(report.find("Portale con un pilastro di lunghezza nulla\n"), std::string::npos);
  EXPECT_NE(report.find("COORDINATE E VINCOLI DEI NODI"), std::string::npos);
}

// The rectangular-mesh program under the options of the command line: each shows in the
// report, and inextensible columns on a foundation beam are refused.
TEST_F(Esecuzione, OpzioniDelTelaioAMaglieRettangolari) {
  fs::copy_file(std::string(QX_SOURCE_DIR) + "/examples/maglia_fondazione.dat", d / "maglia.dat");
  EsitoProcesso r = Run({"/E", "/INP=maglia.dat", "/OUT=a.out", "/OR", "/DT", "/NRIG"});
  EXPECT_EQ(r.stato, 0) << r.err;
  std::string report = Leggi(d / "a.out");
  EXPECT_NE(report.find("- tenendo conto della deformazione a taglio di travi e pilastri\n"
                        "- trascurando la deformazione a taglio della trave di fondazione\n"),
            std::string::npos);
  EXPECT_EQ(report.find("RIGIDEZZE DEI TELAI"), std::string::npos);
  EXPECT_EQ(report.find("SPOSTAMENTO VERTICALE E ROTAZIONE DEI NODI"),
            report.rfind("SPOSTAMENTO VERTICALE E ROTAZIONE DEI NODI"));  // no mode printed
  r = Run({"/E", "/INP=maglia.dat", "/OUT=b.out", "/RIG"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_NE(Leggi(d / "b.out").find("    RIGIDEZZE DEI TELAI:"), std::string::npos);
  r = Run({"/E", "/INP=maglia.dat", "/OUT=c.out", "/NDE"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err,
            "Errore durante l'esecuzione del calcolo: Esecuzione interrotta:  il programma non "
            "consente l'ipotesi di aste inestensibili quando esiste una trave di fondazione\n" +
                prova::TabelleNonScritte(d.Percorso()));
  // The data file's unit keyword wins over /ST.
  r = Run({"/E", "/INP=maglia.dat", "/OUT=d.out", "/ST"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_NE(Leggi(d / "d.out").find("N/mm2"), std::string::npos);
}

TEST_F(Esecuzione, DatiIncompletiDanno1) {
  Scrivi(d / "corto.dat", "DUVARU, Portale interrotto\n4, 3, 1, 2\n0, 0, 111\n");
  const EsitoProcesso r = Run({"/E", "/INP=corto.dat", "/OUT=report.out"});
  EXPECT_EQ(r.stato, 1) << r.err;
  EXPECT_EQ(r.err.rfind("Errore durante la lettura del file dati: ", 0), 0u) << r.err;
  EXPECT_NE(Leggi(d / "report.out"), "OLD REPORT\n");  // the driver has written the report
}

// Under an Italian locale the numbers written without a picture in report and echo lines take
// the decimal comma; pictures and message texts keep the point.
TEST_F(Esecuzione, VirgolaDecimaleSottoLocaleItaliano) {
  const char* it = "it_IT.UTF-8";
  if (!std::setlocale(LC_NUMERIC, it)) {
    // CI generates the locale: there its absence is a failure, elsewhere a skip.
    if (std::getenv("CI") != nullptr) FAIL() << it << " is not installed";
    GTEST_SKIP() << it << " is not installed";
  }
  std::setlocale(LC_NUMERIC, "C");
  std::string dati = Leggi(d / "portale.dat");
  dati.replace(dati.find("\n30000\n"), 7, "\n30000.5\n");
  Scrivi(d / "virgola.dat", dati);
  EsitoProcesso r = prova::Esegui(QX_EXE, {"/E", "/INP=virgola.dat", "/OUT=v.out"}, d.Percorso(),
                                  {"TMPDIR=" + (d / "tmp"), std::string("LC_ALL=") + it});
  ASSERT_EQ(r.stato, 0) << r.err;
  const std::string report = Leggi(d / "v.out");
  EXPECT_NE(report.find("Modulo di elasticita' normale =      30000,5  N/mm2\n"),
            std::string::npos);
  EXPECT_NE(report.find("  1        0.00        0.00       111"), std::string::npos);
  // A failing run: the echo list takes the comma, the message keeps the point.
  Scrivi(d / "negativo.dat", "DUVARU, Prova\n2, 1, 0, 0\n0.5, 0, 111\n1, 0, 000\n-2.5\n");
  r = prova::Esegui(QX_EXE, {"/E", "/INP=negativo.dat", "/OUT=n.out"}, d.Percorso(),
                    {"TMPDIR=" + (d / "tmp"), std::string("LC_ALL=") + it});
  EXPECT_EQ(r.stato, 1);
  EXPECT_NE(r.err.find("-2.5"), std::string::npos) << r.err;
  const std::string eco = Leggi(d / "n.out");
  EXPECT_NE(eco.find("x = 0,5"), std::string::npos) << eco;
  EXPECT_NE(eco.find("-2,5"), std::string::npos) << eco;
}

// The ini file lies beside the executable: a copy of it in a folder of its own.
class FileIniAccanto : public Esecuzione {
 protected:
  void SetUp() override {
    Esecuzione::SetUp();
    fs::create_directory(d / "bin");
    exe = d / "bin/qendrix";
    fs::copy_file(QX_EXE, exe);
  }
  EsitoProcesso RunCopia(const std::vector<std::string>& arg) {
    EsitoProcesso r = prova::Esegui(exe, arg, d.Percorso(), {"TMPDIR=" + (d / "tmp")});
    EXPECT_FALSE(r.scaduto);
    return r;
  }
  std::string exe;
};

TEST_F(FileIniAccanto, PercorsiDalFileIniEPrecedenzaDellaRigaDiComando) {
  Scrivi(d / "bin/qendrix.ini", "OUTRID=TRUE\r\nFILEINP = " + (d / "senza_chiave.dat") +
                                    "  \r\nfileout=" + (d / "da ini.out") + "\r\n");
  // Paths from the ini file: the data file without keyword and a new report.
  EsitoProcesso r = RunCopia({"/E", "/PROG=GEN"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(Leggi(d / "da ini.out").rfind("Programma: DUVARU 2.0", 0), 0u);
  // The command line overrides the ini file.
  r = RunCopia({"/E", "/INP=vuoto.dat"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, MessaggioFile("vuoto.dat", "il file è vuoto"));
  r = RunCopia({"/E", "/INP=portale.dat", "/OUT=report.out"});
  EXPECT_EQ(r.stato, 0) << r.err;
}

TEST_F(FileIniAccanto, OpzioniDalFileIniPoiDallaRigaDiComandoFinoAlProgramma) {
  const std::string taglio_si = "- tenendo conto della deformazione a taglio delle aste";
  const std::string taglio_no = "- trascurando la deformazione a taglio delle aste";
  Scrivi(d / "bin/qendrix.ini", "DEFTAG=true\nSISTINT=FALSE\n");
  EsitoProcesso r = RunCopia({"/E", "/INP=portale.dat", "/OUT=ini.out"});
  EXPECT_EQ(r.stato, 0) << r.err;
  std::string report = Leggi(d / "ini.out");
  EXPECT_NE(report.find(taglio_si), std::string::npos);
  EXPECT_NE(report.find("Fx (t)"), std::string::npos);
  // The command line overrides the ini file; of /DT and /NDT the negative form wins.
  r = RunCopia({"/E", "/INP=portale.dat", "/OUT=riga.out", "/DT", "/ndt", "/SI"});
  EXPECT_EQ(r.stato, 0) << r.err;
  report = Leggi(d / "riga.out");
  EXPECT_NE(report.find(taglio_no), std::string::npos);
  EXPECT_NE(report.find("Fx (kN)"), std::string::npos);
}

TEST_F(FileIniAccanto, FileIniStraniNonFannoDanni) {
  for (const std::string& ini :
       {std::string("\xff\xfe\x00\x01=TRUE", 8), std::string(200000, '='),
        std::string("FILEINP=") + std::string(100000, 'x'), std::string("FILEINP=\r\r\n\n")}) {
    Scrivi(d / "bin/qendrix.ini", ini);
    const Istantanea con_ini = Foto();
    const EsitoProcesso r = RunCopia({"/E"});
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.err.rfind(kMessaggioFile + " (", 0), 0u) << r.err;
    EXPECT_EQ(Differenze(con_ini, Foto()), "");
  }
}

// The message of an ini file that is there but cannot be read.
std::string MessaggioIni(const std::string& file, const std::string& motivo) {
  return "Errore nella lettura del file di inizializazione: Attenzione non è stato possibile "
         "leggere il file di inizializazione: impossibile effettuare il calcolo (file \"" +
         file + "\": " + motivo + ")\n";
}

// Settings that cannot be read never vanish without a word: a run from the command line
// names the file and the reason and ends with status 1 before it analyses anything, whatever
// the command line says; only a missing ini file passes silently.
TEST_F(FileIniAccanto, FileIniIlleggibileFermaLaCorsa) {
  const std::string ini = d / "bin/qendrix.ini";
  // A file larger than any ini file, its first line a real setting.
  const std::string grande = "SISTINT=FALSE\n" + std::string(kMassimoFileIni, '\n');
  const struct Caso {
    std::string nome;
    std::function<void()> prepara;
    std::string motivo;
  } casi[] = {
      {"cartella", [&] { fs::create_directory(ini); }, "è una cartella, non un file"},
      {"fifo", [&] { ::mkfifo(ini.c_str(), 0644); }, "non è un file ordinario"},
      // A file whose reading fails: /proc/self/mem has no page at offset 0.
      {"errore di lettura", [&] { fs::create_symlink("/proc/self/mem", ini); },
       "Input/output error"},
      {"troppo grande", [&] { Scrivi(ini, grande); }, "il file è più grande di 1 MB"},
      // Refused at once, without reading it.
      {"enorme",
       [&] {
         Scrivi(ini, "SISTINT=FALSE\n");
         fs::resize_file(ini, 8ull << 30);
       },
       "il file è più grande di 1 MB"},
  };
  for (const auto& c : casi) {
    c.prepara();
    const auto inizio = std::chrono::steady_clock::now();
    const EsitoProcesso r = RunCopia({"/E", "/INP=portale.dat", "/OUT=report.out", "/SI"});
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5)) << c.nome;
    EXPECT_EQ(r.stato, 1) << c.nome;
    EXPECT_EQ(r.err, MessaggioIni(ini, c.motivo)) << c.nome;
    // Nothing was analysed: the report is as it was, nothing else was made.
    EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n") << c.nome;
    EXPECT_TRUE(fs::is_empty(d / "tmp")) << c.nome;
    fs::remove(ini);
  }
  // The reason in the user's language, the rest as the program writes it.
  if (prova::ItalianoPresente()) {
    fs::create_symlink("/proc/self/mem", ini);
    const EsitoProcesso r = prova::Esegui(exe, {"/E", "/INP=portale.dat"}, d.Percorso(),
                                          {"TMPDIR=" + (d / "tmp"), "LC_ALL=it_IT.UTF-8"});
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.err, MessaggioIni(ini, "Errore di input/output"));
    fs::remove(ini);
  }
  // Missing: the run goes on with the defaults.
  EXPECT_EQ(RunCopia({"/E", "/INP=portale.dat", "/OUT=r.out"}).stato, 0);
  EXPECT_NE(Leggi(d / "r.out").find("Fx (kN)"), std::string::npos);
}

// A file that the user cannot read (no test of it as root, who reads every file).
TEST_F(FileIniAccanto, FileIniSenzaPermessoDiLettura) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
  const std::string ini = d / "bin/qendrix.ini";
  Scrivi(ini, "SISTINT=FALSE\n");
  ::chmod(ini.c_str(), 0);
  const EsitoProcesso r = RunCopia({"/E", "/INP=portale.dat", "/OUT=r.out"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, MessaggioIni(ini, "Permission denied"));
  EXPECT_FALSE(Esiste(d / "r.out"));
}

TEST_F(FileIniAccanto, UnLinkSimbolicoLeggeIlFileIniDelBersaglio) {
  // /proc/self/exe names the executable itself, not the link: an ini beside the link is not
  // read, the one beside the executable is.
  fs::create_directory(d / "link");
  fs::create_symlink(exe, d / "link/qendrix");
  Scrivi(d / "link/qendrix.ini", "FILEINP=" + (d / "portale.dat") + "\n");
  EsitoProcesso r = prova::Esegui(d / "link/qendrix", {"/E"}, d.Percorso());
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, kNessunFile);
  Scrivi(d / "bin/qendrix.ini", "FILEINP=" + (d / "portale.dat") + "\nFILEOUT=l.out\n");
  r = prova::Esegui(d / "link/qendrix", {"/E"}, d.Percorso());
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_NE(Leggi(d / "l.out"), "");
}

}  // namespace
}  // namespace qx
