// cmake --install into a folder of the test's own: the program, its window's module where the
// installed program finds it, the manual page, the README and the examples; the installed
// program analyses an installed example, reads the ini file beside itself and opens its
// window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;
using prova::Scrivi;
using prova::SenzaData;
namespace fs = std::filesystem;

// The names of the files in a folder.
std::set<std::string> Nomi(const fs::path& cartella) {
  std::set<std::string> r;
  for (const auto& e : fs::directory_iterator(cartella)) r.insert(e.path().filename().string());
  return r;
}

class Installazione : public ::testing::Test {
 protected:
  // One install for all the tests of the fixture.
  static void SetUpTestSuite() {
    d_ = new CartellaTemp;
    installa_ = prova::Esegui(QX_CMAKE, {"--install", QX_BUILD_DIR, "--prefix", (*d_) / "p"},
                              d_->Percorso(), {}, 120);
  }
  static void TearDownTestSuite() {
    delete d_;
    d_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(installa_.stato, 0) << installa_.out << installa_.err; }
  static std::string Prefisso(const std::string& dentro) { return (*d_) / "p/" + dentro; }

  static CartellaTemp* d_;
  static EsitoProcesso installa_;
};
CartellaTemp* Installazione::d_ = nullptr;
EsitoProcesso Installazione::installa_;

TEST_F(Installazione, FileAlLoroPosto) {
  const std::string exe = Prefisso("bin/qendrix");
  struct stat st;
  ASSERT_EQ(::stat(exe.c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_EQ(Nomi(Prefisso("bin")), std::set<std::string>{"qendrix"});
  EXPECT_EQ(Leggi(Prefisso("share/man/man1/qendrix.1")),
            Leggi(std::string(QX_SOURCE_DIR) + "/docs/qendrix.1"));
  EXPECT_EQ(Leggi(Prefisso("share/doc/qendrix/README.md")),
            Leggi(std::string(QX_SOURCE_DIR) + "/README.md"));
  // Every example, and nothing that a run of one may have left beside them.
  std::set<std::string> esempi;
  for (const auto& e : fs::directory_iterator(std::string(QX_SOURCE_DIR) + "/examples"))
    if (e.path().extension() == ".dat") esempi.insert(e.path().filename().string());
  EXPECT_EQ(Nomi(Prefisso("share/doc/qendrix/examples")), esempi);
  for (const std::string& n : esempi)
    EXPECT_EQ(Leggi(Prefisso("share/doc/qendrix/examples/" + n)),
              Leggi(std::string(QX_SOURCE_DIR) + "/examples/" + n))
        << n;
#ifdef QX_CON_FINESTRA
  EXPECT_TRUE(
      fs::is_regular_file(Prefisso("bin/") + QX_MODULO_INSTALLATO + "/qendrix_finestra.so"));
#endif
}

TEST_F(Installazione, IlProgrammaInstallatoCalcola) {
  const std::string exe = Prefisso("bin/qendrix");
  CartellaTemp w;
  fs::copy_file(Prefisso("share/doc/qendrix/examples/portale.dat"), w / "portale.dat");
  EsitoProcesso r =
      prova::Esegui(exe, {"/E", "/INP=portale.dat", "/OUT=installato.out"}, w.Percorso());
  EXPECT_EQ(r.stato, 0) << r.err;
  r = prova::Esegui(QX_EXE, {"/E", "/INP=portale.dat", "/OUT=build.out"}, w.Percorso());
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(SenzaData(Leggi(w / "installato.out")), SenzaData(Leggi(w / "build.out")));
  EXPECT_NE(Leggi(w / "installato.out").find("Portale semplice"), std::string::npos);

  r = prova::Esegui(exe, {"--version"}, w.Percorso());
  EXPECT_EQ(r.stato, 0);
  EXPECT_EQ(r.out, "qendrix 3.1.2\n");
  r = prova::Esegui(exe, {"--help"}, w.Percorso());
  EXPECT_NE(r.out.find(Prefisso("bin/qendrix.ini")), std::string::npos) << r.out;

  // The ini file beside the installed executable gives the data file.
  Scrivi(Prefisso("bin/qendrix.ini"), "FILEINP=portale.dat\nFILEOUT=dal_file_ini.out\n");
  r = prova::Esegui(exe, {"/E"}, w.Percorso());
  fs::remove(Prefisso("bin/qendrix.ini"));
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(SenzaData(Leggi(w / "dal_file_ini.out")), SenzaData(Leggi(w / "build.out")));
}

#ifdef QX_CON_FINESTRA
// The installed program loads its installed window: stopped by a signal once the window
// waits for the user (its private temporary folder is made then), the status is 128 + the
// signal.
TEST_F(Installazione, IlProgrammaInstallatoApreLaFinestra) {
  CartellaTemp w;
  fs::create_directory(w / "tmp");
  fs::copy_file(Prefisso("share/doc/qendrix/examples/portale.dat"), w / "portale.dat");
  const auto privata = [&] {
    for (const auto& e : fs::directory_iterator(w / "tmp"))
      if (e.path().filename().string().rfind("qendrix", 0) == 0) return true;
    return false;
  };
  const EsitoProcesso r = prova::EseguiESegnala(
      Prefisso("bin/qendrix"), {"/INP=portale.dat"}, w.Percorso(),
      {"QT_QPA_PLATFORM=offscreen", "TMPDIR=" + (w / "tmp")}, privata, SIGTERM, 30);
  EXPECT_FALSE(r.scaduto);
  EXPECT_EQ(r.stato, 128 + SIGTERM) << r.err;
  EXPECT_EQ(r.err.find("la finestra non è disponibile"), std::string::npos) << r.err;
  EXPECT_FALSE(privata());
}
#endif

}  // namespace
}  // namespace qx
