// Help and version through the executable: --help, -h and /? print the usage text on standard
// output and --version the version, with status 0, before anything else is read, with or
// without a display; only a whole argument asks for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;
namespace fs = std::filesystem;

const std::string kDati = std::string(QX_SOURCE_DIR) + "/tests/shell/data/";
const std::string kVersione = "qendrix 3.1.2\n";
// Every switch of the command line, as the usage text names it at the start of its line.
const std::set<std::string> kOpzioni = {"/E",
                                        "/INP=<file dati>",
                                        "/OUT=<report>",
                                        "/TEM=<cartella>",
                                        "/PROG=GEN|RET|SPA",
                                        "/OR",
                                        "/NOR",
                                        "/RIG",
                                        "/NRIG",
                                        "/S=CQC",
                                        "/S=SRSS",
                                        "/DE",
                                        "/NDE",
                                        "/DT",
                                        "/NDT",
                                        "/SI",
                                        "/ST",
                                        "--help, -h, /?",
                                        "--version"};

// The switches named at the start of the usage text's lines ("  /OR   output ridotto...").
std::set<std::string> OpzioniElencate(const std::string& uso) {
  std::set<std::string> r;
  std::istringstream s(uso);
  for (std::string riga; std::getline(s, riga);) {
    if (riga.rfind("  /", 0) != 0 && riga.rfind("  -", 0) != 0) continue;
    const std::size_t fine = riga.find("  ", 2);
    EXPECT_NE(fine, std::string::npos) << riga;  // the switch, then its text
    r.insert(riga.substr(2, fine - 2));
  }
  return r;
}

class Aiuto : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(kDati + "portale.dat", d / "portale.dat"); }
  EsitoProcesso Run(const std::vector<std::string>& arg,
                    const std::vector<std::string>& ambiente = {}) {
    EsitoProcesso r = prova::Esegui(QX_EXE, arg, d.Percorso(), ambiente, 20);
    EXPECT_FALSE(r.scaduto) << "the program hung";
    return r;
  }
  CartellaTemp d;
};

TEST_F(Aiuto, UsoEVersioneSullUscitaStandard) {
  const std::string cartella = fs::path(QX_EXE).parent_path().string();
  const EsitoProcesso uso = Run({"--help"});
  ASSERT_EQ(uso.stato, 0);
  EXPECT_EQ(uso.err, "");
  EXPECT_EQ(uso.out.rfind("uso: qendrix /E /INP=<file dati> [/OUT=<report>]", 0), 0u) << uso.out;
  EXPECT_EQ(OpzioniElencate(uso.out), kOpzioni) << uso.out;
  // Where the settings come from: the ini file beside this executable.
  EXPECT_NE(uso.out.find(cartella + "/qendrix.ini"), std::string::npos) << uso.out;
  EXPECT_NE(uso.out.find("man qendrix"), std::string::npos);

  const prova::Istantanea prima = prova::Fotografa(d.Percorso());
  const struct {
    std::vector<std::string> arg;
    std::vector<std::string> ambiente;
    const std::string& out;
  } casi[] = {
      {{"-h"}, {}, uso.out},
      {{"/?"}, {}, uso.out},
      {{"--HELP"}, {}, uso.out},
      {{"-H"}, {}, uso.out},
      {{"--version"}, {}, kVersione},
      {{"--Version"}, {}, kVersione},
      // Before any run, and before the window: with a display that cannot be opened, with
      // the offscreen one, with a run asked for.
      {{"--help"}, {"DISPLAY=:97", "XAUTHORITY=/nonexistent"}, uso.out},
      {{"/INP=portale.dat", "--version"}, {"QT_QPA_PLATFORM=offscreen"}, kVersione},
      {{"/E", "/INP=portale.dat", "/OUT=r.out", "/?"}, {}, uso.out},
      {{"/E", "/INP=portale.dat", "--version"}, {}, kVersione},
      // The first one decides.
      {{"--version", "--help"}, {}, kVersione},
      {{"-h", "--version"}, {}, uso.out},
  };
  for (const auto& c : casi) {
    const EsitoProcesso r = Run(c.arg, c.ambiente);
    EXPECT_EQ(r.stato, 0) << c.arg.back();
    EXPECT_EQ(r.out, c.out) << c.arg.back();
    EXPECT_EQ(r.err, "") << c.arg.back();
  }
  // Nothing was read or written: no report, no tables.
  EXPECT_EQ(prova::Differenze(prima, prova::Fotografa(d.Percorso())), "");
}

TEST_F(Aiuto, SoloUnArgomentoInteroLiChiede) {
  // Data files whose names look like the switches: a path is never taken for one.
  for (const char* nome : {"--help", "-h", "--version"}) fs::copy_file(d / "portale.dat", d / nome);
  fs::create_directory(d / "x");
  fs::copy_file(d / "portale.dat", d / "x/?");
  const std::vector<std::vector<std::string>> casi = {
      {"/E", "/INP=--help", "/OUT=r.out"},
      {"/E", "/INP=-h", "/OUT=r.out"},
      {"/E", "/INP=--version", "/OUT=r.out"},
      {"/E", "/INP=x/?", "/OUT=r.out"},
      {"/E", "/INP=portale.dat", "/OUT=r.out", "--helpx", "-hh", "/??", "--version=1"},
  };
  for (const auto& arg : casi) {
    fs::remove(d / "r.out");
    const EsitoProcesso r = Run(arg);
    EXPECT_EQ(r.stato, 0) << arg[1] << r.err;
    EXPECT_EQ(r.out, "") << arg[1];
    EXPECT_NE(Leggi(d / "r.out").find("Portale"), std::string::npos) << arg[1];
  }
}

TEST_F(Aiuto, UscitaStandardCheNonSiScrive) {
  for (const char* a : {"--help", "--version"}) {
    const EsitoProcesso r =
        prova::Esegui("/bin/sh", {"-c", "exec \"$0\" \"$1\" >/dev/full", QX_EXE, a}, d.Percorso());
    EXPECT_EQ(r.stato, 1) << a;
    EXPECT_EQ(r.err, "Qendrix: impossibile scrivere sullo standard output\n") << a;
  }
}

#ifndef QX_CON_FINESTRA
// Without /E a build without the window has nothing to show: the usage text on standard
// error, with a line that says so, and status 2.
TEST_F(Aiuto, SenzaFinestraLUsoSullErroreStandard) {
  const EsitoProcesso uso = Run({"--help"});
  const EsitoProcesso r = Run({"/INP=portale.dat"});
  EXPECT_EQ(r.stato, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, uso.out +
                       "\nQuesta versione di qendrix non ha la finestra: il calcolo si esegue con "
                       "/E.\n");
}
#endif

}  // namespace
}  // namespace qx
