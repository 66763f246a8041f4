// The folder of /TEM= never at the user's expense, through the executable: a report or data
// file that one of the run's temporary files would replace is refused before anything is
// written, a folder held by another run is waited for with one line that says so, and a request
// to stop ends that wait as it ends a run.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

const std::string kCalcolo = "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: ";

class CartellaTem : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(d / "tmp");
    fs::create_directory(d / "tem");
    fs::create_directory(d / "sotto");
    dati = prova::Leggi(std::string(QX_TEST_DATA) + "/diveda.dat");
    prova::Scrivi(d / "edificio.dat", dati);
  }
  prova::EsitoProcesso Run(const std::vector<std::string>& arg) {
    prova::EsitoProcesso r = prova::Esegui(QX_EXE, arg, d.Percorso(), {"TMPDIR=" + (d / "tmp")});
    EXPECT_FALSE(r.scaduto) << "the program hung";
    return r;
  }
  prova::CartellaTemp d;
  std::string dati;
};

// Each user's file that would be one of the run's temporary files, however it is named or
// reached, is refused with status 1, and nothing in the folders changes (each file is there
// beforehand: a missing report is made empty by the file checks, before the program is known);
// names that only look like them run.
TEST_F(CartellaTem, FileDellUtenteCheSarebberoFileTemporaneiRifiutati) {
  fs::create_symlink("tem/OutMod3", d / "collegamento.out");
  const struct {
    std::vector<std::string> arg;
    const char* file;  // the user's file, filled beforehand
    std::string messaggio;
  } rifiutati[] = {
      {{"/INP=edificio.dat", "/OUT=GEOMSPA.TMP", "/TEM=."},
       "GEOMSPA.TMP",
       "il report GEOMSPA.TMP sarebbe sostituito dal file temporaneo ./GEOMSPA.TMP del calcolo"},
      {{"/INP=edificio.dat", "/OUT=MATRSPA.TMP", "/TEM=."},
       "MATRSPA.TMP",
       "il report MATRSPA.TMP sarebbe sostituito dal file temporaneo ./MATRSPA.TMP del calcolo"},
      {{"/INP=CARSPA.TMP", "/OUT=r.out", "/TEM=."},
       "CARSPA.TMP",
       "il file dati CARSPA.TMP sarebbe sostituito dal file temporaneo ./CARSPA.TMP del calcolo"},
      // Another spelling of the folder, and a link into it.
      {{"/INP=edificio.dat", "/OUT=sotto/../tem/OutMod12", "/TEM=" + (d / "tem")},
       "tem/OutMod12",
       "il report sotto/../tem/OutMod12 sarebbe sostituito dal file temporaneo " + (d / "tem") +
           "/OutMod12 del calcolo"},
      {{"/INP=edificio.dat", "/OUT=collegamento.out", "/TEM=tem"},
       "tem/OutMod3",
       "il report collegamento.out sarebbe sostituito dal file temporaneo tem/OutMod3 del calcolo"},
  };
  for (const auto& c : rifiutati) {
    SCOPED_TRACE(c.messaggio);
    prova::Scrivi(d / "r.out", "OLD REPORT\n");
    prova::Scrivi(d / c.file, c.file == std::string("CARSPA.TMP") ? dati : "OLD\n");
    const prova::Istantanea prima = prova::Fotografa(d.Percorso(), "tmp");
    std::vector<std::string> arg = c.arg;
    arg.insert(arg.begin(), "/E");
    const prova::EsitoProcesso r = Run(arg);
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.err, kCalcolo + c.messaggio + "\n" + prova::TabelleNonScritte(d.Percorso()));
    EXPECT_EQ(prova::Differenze(prima, prova::Fotografa(d.Percorso(), "tmp")), "");
    EXPECT_TRUE(fs::is_empty(d / "tmp"));
    fs::remove(d / c.file);
  }
  // The same names elsewhere, in another case or with more to them are the user's own.
  for (const std::string out : {"sotto/GEOMSPA.TMP", "geomspa.tmp", "OutMod0", "OutMod1.out"}) {
    SCOPED_TRACE(out);
    const prova::EsitoProcesso r = Run({"/E", "/INP=edificio.dat", "/OUT=" + out, "/TEM=."});
    EXPECT_EQ(r.stato, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(prova::Leggi(d / out).find("DIVEDA"), std::string::npos);
  }
}

// True once a run of the program has the folder open: it has reached its wait. (A child of
// this process that has not yet become the program holds this process's descriptors.)
bool AltroProcessoApre(const std::string& cartella) {
  std::error_code ec;
  const fs::path programma = fs::canonical(QX_EXE, ec);
  for (const auto& p : fs::directory_iterator("/proc", ec)) {
    if (!std::isdigit(static_cast<unsigned char>(p.path().filename().c_str()[0]))) continue;
    std::error_code e1;
    if (fs::read_symlink(p.path() / "exe", e1) != programma) continue;
    std::error_code e2;
    for (const auto& f : fs::directory_iterator(p.path() / "fd", e2)) {
      std::error_code e3;
      if (fs::read_symlink(f.path(), e3) == cartella) return true;
    }
  }
  return false;
}

TEST_F(CartellaTem, UnaCartellaOccupataSiAttendeDicendoloUnaVolta) {
  const std::string nota =
      "La cartella dei file temporanei tem è in uso da un altro calcolo: si "
      "attende che sia libera\n";
  prova::CartellaTenuta altra(d / "tem");
  prova::EsitoProcesso r;
  std::thread corsa([&] { r = Run({"/E", "/INP=edificio.dat", "/OUT=r.out", "/TEM=tem"}); });
  // Well into the wait, the other run ends.
  const auto inizio = std::chrono::steady_clock::now();
  while (!AltroProcessoApre(d / "tem") &&
         std::chrono::steady_clock::now() - inizio < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  altra.Libera();
  corsa.join();
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, nota);
  EXPECT_NE(prova::Leggi(d / "r.out").find("DIVEDA"), std::string::npos);
}

TEST_F(CartellaTem, UnaRichiestaDiArrestoFinisceLAttesa) {
  const std::string nota =
      "La cartella dei file temporanei tem è in uso da un altro calcolo: si "
      "attende che sia libera\n";
  for (const int segnale : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(segnale);
    prova::Scrivi(d / "r.out", "OLD REPORT\n");
    prova::CartellaTenuta altra(d / "tem");
    const std::string cartella = d / "tem";
    const prova::EsitoProcesso r = prova::EseguiESegnala(
        QX_EXE, {"/E", "/INP=edificio.dat", "/OUT=r.out", "/TEM=tem"}, d.Percorso(),
        {"TMPDIR=" + (d / "tmp")}, [&] { return AltroProcessoApre(cartella); }, segnale);
    EXPECT_EQ(r.stato, 128 + segnale) << r.err;
    const std::string nome = segnale == SIGINT    ? "SIGINT"
                             : segnale == SIGTERM ? "SIGTERM"
                                                  : "SIGHUP";
    EXPECT_EQ(r.err, nota + "CALCOLO INTERROTTO dal segnale " + nome +
                         ": il report non è stato scritto\n" +
                         prova::TabelleNonScritte(d.Percorso()));
    // The run never got as far as its report.
    EXPECT_EQ(prova::Leggi(d / "r.out"), "OLD REPORT\n");
    EXPECT_TRUE(fs::is_empty(d / "tmp"));
    EXPECT_TRUE(fs::is_empty(d / "tem"));
  }
}

}  // namespace
}  // namespace qx
