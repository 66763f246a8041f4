// File checks before a run, the program choice and the top-level catch, in process.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <new>

#include <filesystem>

#include "Processo.h"
#include "library/base/FineAnticipata.h"
#include "library/base/Messaggi.h"
#include "shell/Avvio.h"
#include "shell/ControlloFile.h"
#include "shell/EseguiCalcolo.h"
#include "shell/FileSistema.h"
#include "shell/SceltaProgramma.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::Esiste;
using prova::Fotografa;
using prova::Leggi;
using prova::Scrivi;

// Every test starts from a fresh folder holding one path for each way a check can go: good, empty
// and read-only files, a folder, a fifo, and several names that lead to the same data.
class ControlloFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Scrivi(d / "dati.txt", "DUVARU, prova\n1, 2\n");
    Scrivi(d / "vuoto.txt", "");
    Scrivi(d / "report.out", "OLD REPORT\n");
    Scrivi(d / "ro.out", "READ ONLY\n");
    ::chmod((d / "ro.out").c_str(), 0444);
    std::filesystem::create_directory(d / "cartella");
    // Through the symbolic link and the hard link below, the data file has other names, so
    // comparing path texts alone would not show that a report would overwrite its own input.
    std::filesystem::create_symlink(d / "dati.txt", d / "link.txt");
    std::filesystem::create_symlink(d / "nuovo-bersaglio.out", d / "pendente.out");
    std::filesystem::create_hard_link(d / "dati.txt", d / "duro.txt");
    std::filesystem::create_directory(d / "sub");
    Scrivi(d / "sub/tel.txt", "DUVARU\n");
    // An empty report name is derived from the data file's: tel.txt gives TEL.OUT in the same
    // folder. The link's relative target is resolved from sub, so here the derived report is the
    // data file itself.
    std::filesystem::create_symlink("tel.txt", d / "sub/TEL.OUT");  // the derived name
    ::mkfifo((d / "fifo").c_str(), 0644);
  }
  CartellaTemp d;
};

// Both accepted cases name a report that already exists. A new one would be created empty, and the
// folder would no longer match the single snapshot taken before the loop.
TEST_F(ControlloFile, RifiutiSenzaModificheEAccettazioni) {
  struct Caso {
    std::string fi, fo;
    bool ok;
    std::string fo_dopo;  // "" = FO unchanged
  } casi[] = {
      {"", d / "r.out", false, ""},
      {d / "manca.txt", d / "r.out", false, ""},
      {d / "vuoto.txt", d / "r.out", false, ""},
      {d / "cartella", d / "r.out", false, ""},
      {d / "fifo", d / "r.out", false, ""},
      {d / "dati.txt", d.Percorso() + "/./dati.txt", false, ""},
      {d / "dati.txt", d / "link.txt", false, ""},
      {d / "link.txt", d / "dati.txt", false, ""},
      {d / "dati.txt", d / "duro.txt", false, ""},
      {d / "sub/tel.txt", "", false, d / "sub/TEL.OUT"},  // derived name links to the data
      {d / "dati.txt", d / "ro.out", false, ""},
      {d / "dati.txt", d / "cartella", false, ""},
      {d / "dati.txt", d / "fifo", false, ""},
      {d / "dati.txt", d / "pendente.out", false, ""},  // a dangling link is not followed
      {d / "dati.txt", d / "manca/r.out", false, ""},
      {d / std::string(5000, 'x'), d / "r.out", false, ""},
      {d / "dati.txt", d / std::string(5000, 'y'), false, ""},
      {d / "dati.txt", d / "report.out", true, ""},  // kept as it is
      {d / "link.txt", d / "report.out", true, ""},  // a link to a data file is fine
  };
  const auto prima = Fotografa(d.Percorso());
  for (const auto& c : casi) {
    std::string fo = c.fo;
    // Starts as the opposite of the expected answer, so a check that never sets it fails the case.
    bool ok = !c.ok;
    VerificaFile(c.fi, fo, ok);
    EXPECT_EQ(ok, c.ok) << c.fi.substr(0, 200) << " -> " << c.fo.substr(0, 200);
    // The derived name is handed back even on a refusal: for sub/tel.txt with an empty report
    // name, fo comes back as sub/TEL.OUT while ok is false.
    EXPECT_EQ(fo, c.fo_dopo.empty() ? c.fo : c.fo_dopo) << c.fi.substr(0, 200);
    EXPECT_EQ(Fotografa(d.Percorso()), prima) << c.fi.substr(0, 200);
  }
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
}

TEST_F(ControlloFile, ReportNuovoCreatoVuoto) {
  std::string fo = d / "nuovo.out";
  bool ok = false;
  VerificaFile(d / "dati.txt", fo, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Leggi(fo), "");
  // Emptying the name asks for the derived one: dati.txt becomes DATI.OUT beside the data, created
  // empty like a named report.
  fo.clear();
  VerificaFile(d / "dati.txt", fo, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(fo, d / "DATI.OUT");
  EXPECT_EQ(Leggi(fo), "");
  EXPECT_EQ(Leggi(d / "dati.txt"), "DUVARU, prova\n1, 2\n");
}

// EseguiCalcolo makes the file checks itself: an empty data file ends the run with one warning
// that names the file and the reason.
TEST_F(ControlloFile, UnRifiutoNonBloccaIlControlloSeguente) {
  MessaggiRegistrati msg;
  OpzioniCalcolo o;
  std::string fi = d / "vuoto.txt", fo = d / "r.out", tipo;
  EXPECT_EQ(EseguiCalcolo(o, fi, fo, "", tipo, '.', msg), kEsitoErrore);
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(msg.voci[0].tipo, "avviso");
  EXPECT_EQ(msg.voci[0].titolo, "Errore nell'aperture dei files");
  EXPECT_EQ(msg.voci[0].testo,
            "Attenzione si è verificato un errore nell'accesso o nella lettura dei files di "
            "input o di output: impossibile effettuare il calcolo (file \"" +
                fi + "\": il file è vuoto)");
  // The refused run must not leave an empty report behind; the direct check that follows is what
  // creates it.
  EXPECT_FALSE(Esiste(fo));
  // The same report checked again with a good input passes.
  bool ok = false;
  VerificaFile(d / "dati.txt", fo, ok);
  EXPECT_TRUE(ok);
}

// The program code goes in and out through tipo: the first line's keyword sets it, otherwise a
// code already there is kept, and only with neither is the user asked.
TEST_F(ControlloFile, SceltaDelProgramma) {
  // DUVARU on the second line must not count, since the keyword is looked for in the first line
  // alone.
  Scrivi(d / "senza.txt", "Telaio senza parola chiave\r\nDUVARU sulla seconda riga\n");
  Scrivi(d / "ret.txt", "Titolo RUVEDE, seguito\n");
  MessaggiRegistrati msg;
  std::string tipo, intest;
  // No keyword, no code: the dialog is shown, its answer becomes the code.
  msg.risposta_scelta = "GEN";
  TipoFileInput(d / "senza.txt", tipo, intest, msg);
  EXPECT_EQ(tipo, "GEN");
  EXPECT_EQ(intest, "0");
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(msg.voci[0].tipo, "scelta");
  EXPECT_EQ(msg.voci[0].titolo, "Tipologia del file di input");
  EXPECT_EQ(msg.voci[0].testo,
            "Il programma non è in grado di individuare la tipologia del file di input. E' "
            "necessario scegliere tra le seguenti alternative:");
  // A second run keeps the code without asking.
  intest.clear();
  TipoFileInput(d / "senza.txt", tipo, intest, msg);
  EXPECT_EQ(tipo, "GEN");
  EXPECT_EQ(intest, "0");
  EXPECT_EQ(msg.voci.size(), 1u);
  // The keyword wins over the kept code.
  TipoFileInput(d / "ret.txt", tipo, intest, msg);
  EXPECT_EQ(tipo, "RET");
  // What follows the keyword on its line becomes the heading, in capitals; without a keyword the
  // heading is "0".
  EXPECT_EQ(intest, ", SEGUITO");
  // No answer, or one that is not a program code, drops the run.
  for (const char* risposta : {"", "gen", "XYZ"}) {
    // A code left from the previous step would be kept without asking, and the answer under test
    // would never be used.
    tipo.clear();
    intest = "kept";
    msg.risposta_scelta = risposta;
    TipoFileInput(d / "senza.txt", tipo, intest, msg);
    EXPECT_EQ(tipo, "") << risposta;
    EXPECT_EQ(intest, "kept") << risposta;
  }
}

// Here the file check passes and the run stops at the unanswered program choice, which has its own
// status and must come before the report is rewritten.
TEST_F(ControlloFile, NessunaSceltaLasciaIlReportComEra) {
  Scrivi(d / "senza.txt", "Telaio senza parola chiave\n");
  MessaggiRegistrati msg;
  OpzioniCalcolo o;
  std::string fi = d / "senza.txt", fo = d / "report.out", tipo;
  EXPECT_EQ(EseguiCalcolo(o, fi, fo, "", tipo, '.', msg), kEsitoNessunProgramma);
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(msg.voci[0].tipo, "scelta");
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
}

// A normal return passes through with no message. ErroreFatale is shown with its own text and
// bad_alloc with a fixed one, and both give status 3.
TEST(EseguiProtetto, FatalePassaPerIMessaggiEDa3) {
  MessaggiRegistrati msg;
  EXPECT_EQ(EseguiProtetto(msg, [] { return 1; }), 1);
  EXPECT_TRUE(msg.voci.empty());
  EXPECT_EQ(EseguiProtetto(msg,
                           []() -> int {
                             throw ErroreFatale("ERRORE - le matrici non sono definite positive");
                           }),
            3);
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(msg.voci[0].tipo, "fatale");
  EXPECT_EQ(msg.voci[0].testo, "ERRORE - le matrici non sono definite positive");
  EXPECT_EQ(EseguiProtetto(msg, []() -> int { throw std::bad_alloc(); }), 3);
  ASSERT_EQ(msg.voci.size(), 2u);
  EXPECT_EQ(msg.voci[1].testo,
            "Memoria insufficiente per il calcolo: il programma è stato interrotto");
}

TEST(FileSistema, CartellaTemporaneaPrivata) {
  CartellaTemp t;
  const char* vecchio = std::getenv("TMPDIR");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
  // pointer only tells whether the variable was set.
  const std::string salvato = vecchio ? vecchio : "";
  ::setenv("TMPDIR", (t.Percorso() + "/").c_str(), 1);
  std::string dir;
  EXPECT_TRUE(ImpostaDirTemp(dir));
  // TMPDIR was given with a final slash, and the name must still have just one before "qendrix-".
  EXPECT_EQ(dir.rfind(t.Percorso() + "/qendrix-", 0), 0u) << dir;
  struct stat st;
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A file left behind keeps the folder unless everything is to go.
  Scrivi(dir + "/MATRSPA.TMP", "x");
  RimuoviDirTemp(dir, false);
  EXPECT_TRUE(Esiste(dir + "/MATRSPA.TMP"));
  RimuoviDirTemp(dir, true);
  EXPECT_FALSE(Esiste(dir));
  // A folder that cannot be made leaves the name empty.
  ::setenv("TMPDIR", (t.Percorso() + "/manca").c_str(), 1);
  // dir still holds the removed folder's name here, so the empty string below proves that a
  // failure clears it.
  EXPECT_FALSE(ImpostaDirTemp(dir));
  EXPECT_EQ(dir, "");
  // An unset variable and an empty one differ, so TMPDIR is removed again if it was not there
  // before.
  if (vecchio)
    ::setenv("TMPDIR", salvato.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

TEST(FileSistema, PrimaRigaECartellaDelProgramma) {
  CartellaTemp t;
  std::string riga;
  // A lone carriage return ends a line too.
  Scrivi(t / "a", "uno\rdue\n");
  EXPECT_TRUE(LeggiPrimaRiga(t / "a", riga));
  EXPECT_EQ(riga, "uno");
  // With no line end at all, the whole file is the first line.
  Scrivi(t / "b", std::string(10000, 'z'));
  EXPECT_TRUE(LeggiPrimaRiga(t / "b", riga));
  EXPECT_EQ(riga.size(), 10000u);
  EXPECT_FALSE(LeggiPrimaRiga(t.Percorso(), riga));
  // Read only up to its end, the first line is the one of the whole text: against the file
  // read whole, with DOS end-of-file bytes in the first line (which end the text only when
  // nothing but more of them and line ends follow) and files longer than a read.
  const std::string lungo(200000, 'x');
  // The literals are split after \x1a where a hex digit would follow: "\x1adue" would take the d
  // into the escape.
  for (const std::string& testo :
       {"GEN 1\n" + lungo, "\r\n" + lungo, lungo + "\n", std::string("uno\x1a\r\n"),
        "uno\x1a" + std::string(70000, '\n') + "\x1a", "uno\x1a" + std::string(70000, '\n') + "x",
        "uno\x1a\x1a\n" + lungo, std::string("uno\x1a") + "due\r" + lungo,
        std::string(70000, 'y') + "\x1a\n"}) {
    Scrivi(t / "c", testo);
    std::string intero;
    // The expected line comes from FileTesto over the whole text, so the short read is held to the
    // same rules on line ends and 0x1A.
    ASSERT_TRUE(LeggiFileRegolare(t / "c", intero));
    FileTesto f;
    f.ApriTesto(intero);
    std::string attesa;
    f.LeggiRiga(attesa);
    EXPECT_TRUE(LeggiPrimaRiga(t / "c", riga));
    EXPECT_EQ(riga, attesa) << testo.substr(0, 20);
  }
  // riga is still that of the last case: 70000 letters, without the 0x1A, which ends the text
  // because only a line end follows it.
  EXPECT_EQ(riga.size(), 70000u);
  std::string dir;
  LeggiDirProgramma(dir);
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
  ASSERT_GT(n, 0);
  // readlink adds no terminating zero, hence the length n. The test runs in process, so the
  // program's folder is that of the test executable.
  EXPECT_EQ(dir, std::filesystem::path(std::string(buf, n)).parent_path().string());
}

}  // namespace
}  // namespace qx
