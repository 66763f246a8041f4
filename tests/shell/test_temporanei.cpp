// The space frame program's temporary folder through the executable: the folder given by
// /TEM= used as it is, its files gone after a normal end and kept after a failure, a folder
// that cannot be used refused with status 1 and the report untouched, and two runs at once,
// with one /TEM= folder or with private folders, giving the reports of lone runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;
using prova::Scrivi;
namespace fs = std::filesystem;

// A building of `telai` rectangular-mesh frames, half along X and half along Y, of `piani`
// storeys and `campate` bays, with a static case (floor forces and beam loads) and a modal
// case of 2 `piani` modes.
std::string Edificio(int telai, int piani, int campate) {
  std::ostringstream s;
  s << "DIVEDA, edificio generato\n" << telai << ", " << piani << ", 3, R\n";
  for (int i = 0; i < telai; ++i) {
    if (i > 0) s << "R, ";
    const bool x = i % 2 == 0;
    s << (x ? 0 : 5 * (i / 2)) << ", " << (x ? 5 * (i / 2) : 0) << ", " << (x ? "X" : "Y") << "\n";
  }
  s << "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\nR, 0.4, 0.4\n";
  for (int i = 0; i < telai; ++i) {
    s << campate + 1 << ", " << piani << ", 0\n";
    for (int c = 1; c <= campate + 1; ++c) s << 100 * i + c << (c <= campate ? ", " : "\n");
    for (int f = 0; f < piani; ++f) s << "3" << (f + 1 < piani ? ", " : "\n");
    for (int c = 0; c < campate; ++c) s << "5" << (c + 1 < campate ? ", " : "\n");
    for (int f = 0; f < piani; ++f)
      for (int c = 0; c < campate; ++c) s << "2" << (c + 1 < campate ? ", " : "\n");
    for (int f = 0; f < piani; ++f)
      for (int c = 0; c <= campate; ++c)
        s << (f < piani / 2 ? "3" : "1") << (c < campate ? ", " : "\n");
    for (int f = 1; f <= piani; ++f) s << f << (f < piani ? ", " : "\n");
  }
  s << "1, 1\n";
  for (int f = piani; f >= 1; --f) s << "10, 10, 50, 30, 0\n";
  for (int i = 0; i < telai; ++i) {
    s << "1, 0, 0, 0\n";
    for (int f = 0; f < piani; ++f)
      for (int c = 0; c < campate; ++c) s << "-30" << (c + 1 < campate ? ", " : "\n");
  }
  s << 2 * piani << ", 0\n";
  for (int f = piani; f >= 1; --f) s << "10, 10, 40, 8\n";
  s << "30\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";
  return s.str();
}

class Temporanei : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(d / "tmp");
    fs::create_directory(d / "tem");
    Scrivi(d / "edificio.dat", Edificio(4, 3, 2));
    Scrivi(d / "report.out", "OLD REPORT\n");
  }
  EsitoProcesso Run(const std::vector<std::string>& arg) {
    EsitoProcesso r = prova::Esegui(QX_EXE, arg, d.Percorso(), {"TMPDIR=" + (d / "tmp")});
    EXPECT_FALSE(r.scaduto) << "the program hung";
    return r;
  }
  // The report without its first line (date and time).
  std::string Report(const std::string& nome) {
    const std::string r = Leggi(d / nome);
    return r.substr(r.find('\n') + 1);
  }
  std::vector<std::string> Nomi(const std::string& cartella) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(d / cartella)) v.push_back(e.path().filename());
    std::sort(v.begin(), v.end());
    return v;
  }
  CartellaTemp d;
};

TEST_F(Temporanei, CartellaDataSvuotataAllaFineENonRimossa) {
  EsitoProcesso r = Run({"/E", "/INP=edificio.dat", "/OUT=a.out", "/TEM=tem"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_TRUE(fs::is_directory(d / "tem"));
  EXPECT_TRUE(Nomi("tem").empty());
  EXPECT_TRUE(fs::is_empty(d / "tmp"));
  // A failure in a load case keeps the frames' files for inspection; the next run starts
  // afresh and removes them at its end.
  std::string dati = Leggi(d / "edificio.dat");
  Scrivi(d / "interrotto.dat", dati.substr(0, dati.rfind("30\n")));
  r = Run({"/E", "/INP=interrotto.dat", "/OUT=b.out", "/TEM=tem"});
  EXPECT_EQ(r.stato, 1) << r.err;
  const std::vector<std::string> rimasti = {"GEOMSPA.TMP", "MATRSPA.TMP"};
  EXPECT_EQ(Nomi("tem"), rimasti);
  r = Run({"/E", "/INP=edificio.dat", "/OUT=c.out", "/TEM=tem"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_TRUE(Nomi("tem").empty());
  EXPECT_EQ(Report("a.out"), Report("c.out"));
  // Without /TEM= the private folder goes at a normal end, and after a refusal of the data
  // too: the report holds the echo of what was read, the frames' files help nobody.
  r = Run({"/E", "/INP=interrotto.dat", "/OUT=b.out"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_TRUE(Nomi("tmp").empty());
}

// How each end leaves the temporary folder, private or given by /TEM=, and what standard error
// and the report's last lines say of it: a normal end and a refusal of the data leave no
// private folder; a fatal end keeps the frames' files and names the folder on standard error
// and in the report, after the message; a fatal end that wrote no temporary file leaves nothing
// to name. A folder of /TEM= is never removed.
TEST_F(Temporanei, OgniFineLasciaLaCartellaComeDice) {
  const std::string dati = Leggi(d / "edificio.dat");
  Scrivi(d / "interrotto.dat", dati.substr(0, dati.rfind("30\n")));
  const std::string cartelle = std::string(QX_TEST_DATA) + "/";
  const std::vector<std::string> telai = {"GEOMSPA.TMP", "MATRSPA.TMP"};
  const struct {
    std::string file;
    int stato;
    std::vector<std::string> privata, tem;  // what each folder keeps
    bool tabelle = true;                    // a program of result tables
  } casi[] = {
      {"edificio.dat", 0, {}, {}},
      {"interrotto.dat", 1, {}, telai},
      {cartelle + "labile_impalcato.dat", 3, telai, telai},       // the floor system is singular
      {cartelle + "labile_senza_vincoli.dat", 3, {}, {}, false},  // a generic frame: no such file
  };
  const std::string nota = "I file temporanei del calcolo restano nella cartella ";
  for (const auto& c : casi) {
    for (const bool tem : {false, true}) {
      SCOPED_TRACE(c.file + (tem ? " /TEM=tem" : ""));
      for (const char* f : {"tem", "tmp"}) {
        fs::remove_all(d / f);
        fs::create_directory(d / f);
      }
      std::vector<std::string> arg = {"/E", "/INP=" + c.file, "/OUT=r.out"};
      if (tem) arg.push_back("/TEM=tem");
      const EsitoProcesso r = Run(arg);
      EXPECT_EQ(r.stato, c.stato) << r.err;
      const std::vector<std::string> private_ = Nomi("tmp");
      const std::vector<std::string>& attesi = tem ? c.tem : c.privata;
      std::string cartella = "tem";
      if (tem) {
        EXPECT_TRUE(private_.empty());
        EXPECT_EQ(Nomi("tem"), attesi);
      } else if (attesi.empty()) {
        EXPECT_TRUE(private_.empty());
      } else {
        ASSERT_EQ(private_.size(), 1u);
        EXPECT_EQ(Nomi("tmp/" + private_[0]), attesi);
        cartella = d / ("tmp/" + private_[0]);
      }
      const std::string report = Leggi(d / "r.out");
      if (c.stato == 0) {
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(report.find("ERRORE"), std::string::npos);
        continue;
      }
      // One message on standard error, and the line naming the folder when it keeps files;
      // last, on standard error alone, the note that the result tables were not written.
      std::string err = r.err;
      if (c.tabelle) {
        const std::string tabelle = prova::TabelleNonScritte(d.Percorso());
        ASSERT_GE(err.size(), tabelle.size());
        EXPECT_EQ(err.substr(err.size() - tabelle.size()), tabelle);
        err.resize(err.size() - tabelle.size());
      }
      const std::string riga = nota + cartella + "\n";
      const bool nominata = c.stato == 3 && !attesi.empty();
      EXPECT_EQ(err.find(nota), nominata ? err.size() - riga.size() : std::string::npos);
      if (c.stato == 3) {
        // The message, then the folder's line, close the report.
        EXPECT_EQ(err.rfind("ERRORE", 0), 0u);
        ASSERT_GE(report.size(), err.size());
        EXPECT_EQ(report.substr(report.size() - err.size()), err);
      } else {
        // A refusal's report ends with the echo list, not with the message.
        EXPECT_EQ(report.find(err.substr(err.find(": ") + 2)), std::string::npos);
      }
    }
  }
}

TEST_F(Temporanei, CartellaInutilizzabileRifiutataConStato1) {
  // A folder this process cannot write: its own, made read-only, or (for a user that may
  // write anywhere) one of the process's own folders under /proc.
  fs::create_directory(d / "chiusa");
  ::chmod((d / "chiusa").c_str(), 0555);
  std::string chiusa = d / "chiusa";
  if (::access(chiusa.c_str(), W_OK) == 0) chiusa = "/proc/self";
  const std::string titolo = "Errore durante l'esecuzione del calcolo: ";
  EsitoProcesso r = Run({"/E", "/INP=edificio.dat", "/OUT=report.out", "/TEM=" + chiusa});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, titolo + "Esecuzione interrotta: nella cartella dei file temporanei " + chiusa +
                       " non si può scrivere\n" + prova::TabelleNonScritte(d.Percorso()));
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
  r = Run({"/E", "/INP=edificio.dat", "/OUT=report.out", "/TEM=manca"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, titolo +
                       "Esecuzione interrotta: la cartella dei file temporanei manca non esiste\n" +
                       prova::TabelleNonScritte(d.Percorso()));
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
  // A file is no folder, and the message says so.
  r = Run({"/E", "/INP=edificio.dat", "/OUT=report.out", "/TEM=edificio.dat"});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err, titolo +
                       "Esecuzione interrotta: il percorso dei file temporanei edificio.dat non è "
                       "una cartella\n" +
                       prova::TabelleNonScritte(d.Percorso()));
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
  // No private folder can be made: the run is refused the same way.
  r = prova::Esegui(QX_EXE, {"/E", "/INP=edificio.dat", "/OUT=report.out"}, d.Percorso(),
                    {"TMPDIR=" + (d / "manca")});
  EXPECT_EQ(r.stato, 1);
  EXPECT_EQ(r.err,
            titolo + "Esecuzione interrotta: la cartella dei file temporanei non è stata creata\n" +
                prova::TabelleNonScritte(d.Percorso()));
  EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
}

TEST_F(Temporanei, DueCorseInsiemeComeDueCorseDaSole) {
  Scrivi(d / "grande.dat", Edificio(8, 8, 6));
  EsitoProcesso r = Run({"/E", "/INP=grande.dat", "/OUT=solo.out", "/S=CQC"});
  ASSERT_EQ(r.stato, 0) << r.err;
  for (const bool tem : {true, false}) {
    std::vector<std::string> arg = {"/E", "/INP=grande.dat", "/S=CQC"};
    if (tem) arg.push_back("/TEM=tem");
    EsitoProcesso a, b;
    std::vector<std::string> arg_a = arg, arg_b = arg;
    arg_a.push_back("/OUT=a.out");
    arg_b.push_back("/OUT=b.out");
    std::thread ta([&] { a = Run(arg_a); });
    std::thread tb([&] { b = Run(arg_b); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.stato, 0) << a.err;
    EXPECT_EQ(b.stato, 0) << b.err;
    EXPECT_EQ(Report("a.out"), Report("solo.out")) << tem;
    EXPECT_EQ(Report("b.out"), Report("solo.out")) << tem;
    EXPECT_TRUE(Nomi("tem").empty());
    EXPECT_TRUE(fs::is_empty(d / "tmp"));
  }
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

TEST_F(Temporanei, InterrottoDaUnSegnale) {
  // A building whose run goes on well after its report has passed its first 64 KiB (about 70
  // ms, a report of 20 MB, on an idle machine), so that the signal comes mid-run however busy
  // the machine is; the run stops at the signal, so little of it is written.
  Scrivi(d / "grande.dat", Edificio(16, 20, 8));
  const auto pronto = [&] {
    std::error_code ec;
    return fs::exists(d / "r.out") && fs::file_size(d / "r.out", ec) >= 65536;
  };
  const std::string riga = "CALCOLO INTERROTTO dal segnale SIGTERM: il report è incompleto";
  // A private folder goes with the run; the folder of /TEM= keeps the frames' files.
  for (const bool tem : {false, true}) {
    std::vector<std::string> arg = {"/E", "/INP=grande.dat", "/OUT=r.out"};
    if (tem) arg.push_back("/TEM=tem");
    fs::remove(d / "r.out");
    const EsitoProcesso r = prova::EseguiESegnala(QX_EXE, arg, d.Percorso(),
                                                  {"TMPDIR=" + (d / "tmp")}, pronto, SIGTERM);
    EXPECT_EQ(r.stato, 128 + SIGTERM) << r.err;
    EXPECT_EQ(r.err, riga + "\n" + prova::TabelleNonScritte(d.Percorso()));
    const std::string report = Leggi(d / "r.out");
    EXPECT_EQ(report.substr(report.size() - riga.size() - 1), riga + "\n");
    EXPECT_TRUE(fs::is_empty(d / "tmp"));
    if (tem) {
      const std::vector<std::string> rimasti = {"GEOMSPA.TMP", "MATRSPA.TMP"};
      const auto nomi = Nomi("tem");
      for (const std::string& n : rimasti)
        EXPECT_NE(std::find(nomi.begin(), nomi.end(), n), nomi.end()) << n;
    }
  }
}

}  // namespace
}  // namespace qx
