// The executable's messages say what failed and where: a report or a result table that could
// not be written (a full disk, a folder in a table's place), the system's reason in the
// user's language; and every argument that is ignored is named on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;
using prova::Scrivi;
namespace fs = std::filesystem;

class Messaggi : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"portale.dat", "ruvede.dat"})
      fs::copy_file(std::string(QX_TEST_DATA) + "/" + f, d / f);
    fs::create_directory(d / "tmp");
  }
  EsitoProcesso Run(const std::vector<std::string>& arg, std::vector<std::string> ambiente = {},
                    const std::string& exe = QX_EXE) {
    ambiente.push_back("TMPDIR=" + (d / "tmp"));
    EsitoProcesso r = prova::Esegui(exe, arg, d.Percorso(), ambiente);
    EXPECT_FALSE(r.scaduto) << "the program hung";
    return r;
  }
  // A shell command run in a mount namespace of its own with a file system of 64 KiB mounted
  // on the folder "piccolo" (gone when the command ends); false when the machine allows none.
  bool SuDiscoPiccolo(const std::string& comando, EsitoProcesso& r) {
    fs::create_directory(d / "piccolo");
    const std::string piccolo = d / "piccolo";
    r = prova::Esegui("/usr/bin/unshare",
                      {"-m", "/bin/sh", "-c",
                       "mount -t tmpfs -o size=64k qx " + piccolo + " || exit 99\n" + comando},
                      d.Percorso(), {"TMPDIR=" + (d / "tmp"), "QX_EXE=" QX_EXE});
    return r.stato != 99 && fs::exists("/usr/bin/unshare");
  }
  CartellaTemp d;
};

// A data file whose report is far larger than the small file system: the analysis runs to its
// end, and only the last writes find the disk full.
std::string MoltiSchemi() {
  std::string dati = Leggi(std::string(QX_TEST_DATA) + "/portale.dat");
  for (int k = 0; k < 400; ++k) dati += "1, 0\n2, 50, 0, 0\n";
  return dati;
}

TEST_F(Messaggi, ReportSuDiscoPienoDiceCheLaScritturaEFallita) {
  Scrivi(d / "molti.dat", MoltiSchemi());
  EsitoProcesso r;
  if (!SuDiscoPiccolo("exec \"$QX_EXE\" /E /INP=molti.dat /OUT=piccolo/r.out", r))
    GTEST_SKIP() << "no file system can be mounted here: " << r.err;
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err,
            "Errore nella scrittura del file: Attenzione si è verificato un errore nella scrittura "
            "del file di output: il report è incompleto (file \"piccolo/r.out\": No space left on "
            "device)\n");
}

TEST_F(Messaggi, TabellaNonScrittaDiceCartellaEMotivo) {
  // The disk full before the tables are written: the report lies elsewhere.
  EsitoProcesso r;
  if (SuDiscoPiccolo("cd piccolo && head -c 100k /dev/zero > pieno 2>/dev/null; "
                     "exec \"$QX_EXE\" /E /INP=../ruvede.dat /OUT=../r.out",
                     r)) {
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.err,
              "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: impossibile "
              "scrivere la tabella dei risultati OUTPUT.SPO nella cartella \"" +
                  (d / "piccolo") + "\" (No space left on device)\n" +
                  prova::TabelleNonScritte(d / "piccolo"));
  }
  // A folder in a table's place, in the user's language.
  fs::create_directory(d / "OUTPUT.PIL");
  std::vector<std::pair<std::string, std::string>> lingue = {{"C", "Is a directory"}};
  if (prova::ItalianoPresente()) lingue.push_back({"it_IT.UTF-8", "È una directory"});
  for (const auto& [lingua, motivo] : lingue) {
    r = Run({"/E", "/INP=ruvede.dat", "/OUT=r.out"}, {"LC_ALL=" + lingua});
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.err,
              "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: impossibile "
              "scrivere la tabella dei risultati OUTPUT.PIL nella cartella \"" +
                  d.Percorso() + "\" (" + motivo + ")\n" + prova::TabelleNonScritte(d.Percorso()))
        << lingua;
    // Nothing of the set is written, not even the tables before the folder's name.
    EXPECT_FALSE(prova::Esiste(d / "OUTPUT.SPO"));
    EXPECT_FALSE(prova::Esiste(d / "OUTPUT.TRA"));
  }
}

// The reasons of the file checks in the user's language (LC_MESSAGES, or LANG), the texts
// around them as the program writes them.
TEST_F(Messaggi, MotivoDelControlloNellaLinguaDellUtente) {
  if (!prova::ItalianoPresente()) GTEST_SKIP() << "it_IT.UTF-8 is not installed";
  const std::string testo =
      "Errore nell'aperture dei files: Attenzione si è verificato un errore nell'accesso o nella "
      "lettura dei files di input o di output: impossibile effettuare il calcolo (file ";
  for (const char* variabile : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty LC_ALL leaves the choice to the other variables.
    std::vector<std::string> ambiente = {std::string(variabile) + "=it_IT.UTF-8"};
    if (ambiente[0].rfind("LC_ALL=", 0) != 0) ambiente.push_back("LC_ALL=");
    EsitoProcesso r = Run({"/E", "/INP=portale.dat", "/OUT=manca/r.out"}, ambiente);
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.err, testo + "\"manca/r.out\": File o directory non esistente)\n") << variabile;
    // A folder named with "/" at its end is a folder, there or not.
    r = Run({"/E", "/INP=portale.dat", "/OUT=manca/"}, ambiente);
    EXPECT_EQ(r.err, testo + "\"manca/\": la cartella non esiste)\n") << variabile;
  }
}

// Every argument without an effect of its own is ignored as before, and named in one line on
// standard error: a mistyped switch, a value switch without "=", a second value for a path, the
// positive form beside the negative one, a repeated switch.
TEST_F(Messaggi, ArgomentiIgnoratiNominati) {
  const std::vector<std::string> ignorati = {
      "/ORX",      "-OR",       "/OR/NRIG", "/S=CQC2", "/INP", "/INP=altro.dat",
      "/prog=ret", "/PROG=GEN", "/E",       "/SI",     "/OUT", "/tem"};
  std::vector<std::string> arg = {"/E", "/INP=portale.dat", "/OUT=con.out", "/PROG=GEN", "/ST"};
  arg.insert(arg.begin() + 2, ignorati.begin(), ignorati.end());
  const EsitoProcesso con = Run(arg);
  EXPECT_EQ(con.stato, 0) << con.err;
  const char* kNo = " ignorato: non è un'opzione riconosciuta\n";
  EXPECT_EQ(con.err, std::string("Qendrix: argomento \"/ORX\"") + kNo +
                         "Qendrix: argomento \"-OR\"" + kNo + "Qendrix: argomento \"/OR/NRIG\"" +
                         kNo + "Qendrix: argomento \"/S=CQC2\"" + kNo +
                         "Qendrix: argomento \"/INP\" ignorato: manca \"=\" (/INP=<percorso>)\n"
                         "Qendrix: argomento \"/INP=altro.dat\" ignorato: vale il primo, "
                         "\"/INP=portale.dat\"\n"
                         "Qendrix: argomento \"/prog=ret\" ignorato: vale \"/PROG=GEN\"\n"
                         "Qendrix: argomento \"/E\" ripetuto\n"
                         "Qendrix: argomento \"/SI\" ignorato: vale \"/ST\"\n"
                         "Qendrix: argomento \"/OUT\" ignorato: manca \"=\" (/OUT=<percorso>)\n"
                         "Qendrix: argomento \"/tem\" ignorato: manca \"=\" (/TEM=<percorso>)\n"
                         "Qendrix: argomento \"/PROG=GEN\" ripetuto\n");
  // Still ignored: the report is that of the same run without them.
  const EsitoProcesso senza = Run({"/E", "/INP=portale.dat", "/OUT=senza.out", "/PROG=GEN", "/ST"});
  EXPECT_EQ(senza.stato, 0);
  EXPECT_EQ(senza.err, "");
  const auto SenzaData = [](const std::string& r) { return r.substr(r.find('\n')); };
  EXPECT_NE(Leggi(d / "con.out").find("Fx (t)"), std::string::npos);
  EXPECT_EQ(SenzaData(Leggi(d / "con.out")), SenzaData(Leggi(d / "senza.out")));
}

}  // namespace
}  // namespace qx
