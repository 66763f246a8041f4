#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>

#include <filesystem>
#include <string>
#include <vector>

#include "library/risultati/StampaSpostamentiTraversi.h"
#include "library/risultati/TabelleOutput.h"
#include "tests/support/AiutiProva.h"
#include "tests/support/Report.h"

namespace fs = std::filesystem;
using namespace qx;
using prova::VettoreDa;

namespace {

// The lines of a file written by the tables, every one ended by its line feed.
std::vector<std::string> Righe(const fs::path& p) {
  const std::vector<std::string> r = prova::LeggiRighe(p.string());
  EXPECT_TRUE(r.empty() || !r.back().ends_with("<senza fine riga>")) << "last line without LF";
  return r;
}

// Runs each test in a private current directory, where action 9 writes its files.
class Tabelle : public ::testing::Test {
 protected:
  void SetUp() override {
    vecchia_ = fs::current_path();
    cartella_ = fs::temp_directory_path() /
                ("qx_tab_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella_);
    fs::create_directories(cartella_);
    fs::current_path(cartella_);
  }
  void TearDown() override {
    fs::current_path(vecchia_);
    fs::remove_all(cartella_);
  }
  fs::path vecchia_, cartella_;
};

}  // namespace

TEST_F(Tabelle, DueSchemiDiTreTraversi) {
  TabelleRisultati T;
  TabelleOutput(T, 0);
  RegistraSpostamenti(T, 3, 1, VettoreDa({0.001, 0.002, 0.0125}));
  TabelleOutput(T, 0);
  RegistraSpostamenti(T, 3, 1, VettoreDa({-0.001, 0.0005, -0.00325}));
  TabelleOutput(T, 7, {1, 2, 3, {99}});  // an unknown action changes nothing
  ASSERT_TRUE(TabelleOutput(T, 9));
  const auto spo = Righe("OUTPUT.SPO");
  ASSERT_EQ(spo.size(), 4u);
  EXPECT_EQ(spo[0], "      Telaio                   Piano              CondCar  1  CondCar  2");
  EXPECT_EQ(spo[1], "           1                       3                  12.500      -3.250");
  EXPECT_EQ(spo[1].size(), 72u);
  EXPECT_EQ(spo[2], "           1                       2                   2.000       0.500");
  EXPECT_EQ(spo[3], "           1                       1                   1.000      -1.000");
  // Tables that received no record hold their header only.
  for (const char* nome : {"OUTPUT.TRA", "OUTPUT.PIL", "OUTPUT.AST"}) {
    const auto r = Righe(nome);
    ASSERT_EQ(r.size(), 1u) << nome;
    EXPECT_EQ(r[0].size(), 48u + 24u);
  }
  EXPECT_EQ(Righe("OUTPUT.AST")[0],
            "        Asta      Estr.1      Estr.2              CondCar  1  CondCar  2");
}

TEST_F(Tabelle, EtichetteDeiQuattroTipi) {
  TabelleRisultati T;
  TabelleOutput(T, 0);
  TabelleOutput(T, 2, {11, 12, 3, {1, 2, 3, 4}});
  TabelleOutput(T, 3, {7, 99, 2, {5, 6, 7, 8}});
  TabelleOutput(T, 4, {5, 1, 2, {1, 2, 3, 4, 5, 6.0005}});
  ASSERT_TRUE(TabelleOutput(T, 9));
  const auto tra = Righe("OUTPUT.TRA");
  ASSERT_EQ(tra.size(), 5u);
  EXPECT_EQ(tra[1], "          11          12           3        Msin       1.000");
  EXPECT_EQ(tra[4], "          11          12           3        Vdes       4.000");
  const auto pil = Righe("OUTPUT.PIL");
  ASSERT_EQ(pil.size(), 5u);
  EXPECT_EQ(pil[1], "           7                       2        Msup       5.000");
  EXPECT_EQ(pil[4], "           7                       2           N       8.000");
  const auto ast = Righe("OUTPUT.AST");
  ASSERT_EQ(ast.size(), 7u);
  EXPECT_EQ(ast[1], "           5           1           2          M1       1.000");
  EXPECT_EQ(ast[6], "           5           1           2          N2       6.001");
  for (const auto& r : ast) EXPECT_EQ(r.size(), 60u);
}

// Values go to the row of their identity, never by position alone; rows a column did not
// fill hold blanks; equal labels within one column are told apart by their rank.
TEST_F(Tabelle, RigheIdentificatePerEtichetteERango) {
  TabelleRisultati T;
  TabelleOutput(T, 0);
  TabelleOutput(T, 1, {1, 0, 2, {20}});
  TabelleOutput(T, 1, {1, 0, 1, {10}});
  TabelleOutput(T, 1, {1, 0, 1, {11}});  // a second record of the same labels
  TabelleOutput(T, 0);
  TabelleOutput(T, 1, {1, 0, 1, {30}});  // only traverso 1 (first rank), then a new one
  TabelleOutput(T, 1, {2, 0, 1, {40}});
  TabelleOutput(T, 0);  // a column with no record at all
  ASSERT_TRUE(TabelleOutput(T, 9));
  const auto spo = Righe("OUTPUT.SPO");
  ASSERT_EQ(spo.size(), 5u);
  const std::string b(12, ' ');
  EXPECT_EQ(spo[1].substr(48), "      20.000" + b + b);
  EXPECT_EQ(spo[2].substr(48), "      10.000      30.000" + b);
  EXPECT_EQ(spo[3].substr(48), "      11.000" + b + b);
  EXPECT_EQ(spo[4].substr(0, 24), "           2            ");
  EXPECT_EQ(spo[4].substr(48), b + "      40.000" + b);
  for (const auto& r : spo) EXPECT_EQ(r.size(), 48u + 36u);
}

TEST_F(Tabelle, RecordSenzaValoriTengonoIlPostoNelRango) {
  // Two frames send members of the same labels; in the second column the first frame has no
  // values but keeps its rank, so the second frame's value stays in its own row.
  TabelleRisultati T;
  for (int colonna = 1; colonna <= 2; ++colonna) {
    TabelleOutput(T, 0);
    T.SenzaValori = colonna == 2;
    TabelleOutput(T, 4, {1, 1, 2, {10.0 * colonna, 0, 0, 0, 0, 0}});
    T.SenzaValori = false;
    TabelleOutput(T, 4, {1, 1, 2, {20.0 * colonna, 0, 0, 0, 0, 0}});
  }
  ASSERT_TRUE(TabelleOutput(T, 9));
  const auto ast = Righe("OUTPUT.AST");
  ASSERT_EQ(ast.size(), 13u);
  const std::string b(12, ' ');
  EXPECT_EQ(ast[1].substr(48), "      10.000" + b);
  EXPECT_EQ(ast[7].substr(48), "      20.000      40.000");
}

TEST_F(Tabelle, SenzaColonneFileVuotiEErroreDiScrittura) {
  TabelleRisultati T;
  TabelleOutput(T, 1, {1, 0, 1, {5}});  // no column open: nothing stored
  ASSERT_TRUE(TabelleOutput(T, 9));
  for (const char* nome : {"OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL", "OUTPUT.AST"}) {
    EXPECT_TRUE(fs::exists(nome));
    EXPECT_EQ(fs::file_size(nome), 0u);
  }
  fs::remove("OUTPUT.TRA");
  fs::create_directory("OUTPUT.TRA");  // cannot be created as a file
  EXPECT_FALSE(TabelleOutput(T, 9));
  EXPECT_EQ(T.FileNonScritto, "OUTPUT.TRA");
  // The table cannot take the folder's place: the system's reason is that of the rename.
  EXPECT_EQ(T.ErroreNonScritto, EISDIR);
  EXPECT_EQ(TestoErroreTabelle("OUTPUT.TRA", "È una directory"),
            "Esecuzione interrotta: impossibile scrivere la tabella dei risultati OUTPUT.TRA "
            "nella cartella \"" +
                fs::current_path().string() + "\" (È una directory)");
  // Nothing is left under a temporary name.
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().find("OUTPUT.TRA."), std::string::npos);
}

TEST_F(Tabelle, SezioneSpostamentiTraversi) {
  const auto stampa = [](int piani, int n, const Vettore& s, const Vettore& r) {
    {
      FileUscita out;
      EXPECT_TRUE(out.Apri("rep.txt"));
      CampiTraboccati campi;
      StampaSpostamentiTraversi(out, campi, piani, n, s, r);
    }
    return Righe("rep.txt");
  };
  const Vettore s = VettoreDa({0.004, 0.009, 0.012});
  const Vettore r = VettoreDa({0.004, 0.005, 0.003});
  auto a = stampa(3, 3, s, r);
  ASSERT_EQ(a.size(), 11u);
  EXPECT_EQ(a[0], "");
  EXPECT_EQ(a[3], "SPOSTAMENTO ORIZZONTALE DEI TRAVERSI");
  EXPECT_EQ(a[5], " traverso      spostamento      spostamento");
  EXPECT_EQ(a[6], "              assoluto (mm)    relativo (mm)");
  EXPECT_EQ(a[7], "");
  EXPECT_EQ(a[8], "    3            12.000            3.000");
  EXPECT_EQ(a[9], "    2             9.000            5.000");
  EXPECT_EQ(a[10], "    1             4.000            4.000");
  auto b = stampa(3, 4, VettoreDa({0.001, 0.002, 0.003, -1.5}), VettoreDa({0, 0, 0, 0}));
  ASSERT_EQ(b.size(), 12u);
  EXPECT_EQ(b[5], " traverso      spostamento");
  EXPECT_EQ(b[6], "                   (mm)");
  EXPECT_EQ(b[8], "    4          ++++++++         ");
  EXPECT_EQ(b[11], "    1             1.000         ");
  auto c = stampa(2, 0, Vettore(0, 0), Vettore(0, 0));
  EXPECT_EQ(c.size(), 8u);
}

// Num2 plays no part in the labels of kinds 1 and 3, so it does not tell their rows apart; a
// later column that sends its records in another order still fills the rows of their labels.
TEST_F(Tabelle, IdentitaSenzaNum2EOrdineDiversoDeiRecord) {
  TabelleRisultati T;
  TabelleOutput(T, 0);
  TabelleOutput(T, 3, {7, 99, 2, {5, 6, 7, 8}});
  TabelleOutput(T, 3, {8, 99, 2, {1, 2, 3, 4}});
  TabelleOutput(T, 1, {1, 4, 1, {2.5}});
  TabelleOutput(T, 0);
  TabelleOutput(T, 3, {8, 1, 2, {-1, -2, -3, -4}});
  TabelleOutput(T, 3, {7, 2, 2, {50, 60, 70, 80}});
  TabelleOutput(T, 1, {1, 0, 1, {3.5}});
  ASSERT_TRUE(TabelleOutput(T, 9));
  const auto pil = Righe("OUTPUT.PIL");
  ASSERT_EQ(pil.size(), 9u);
  EXPECT_EQ(pil[1], "           7                       2        Msup       5.000      50.000");
  EXPECT_EQ(pil[4], "           7                       2           N       8.000      80.000");
  EXPECT_EQ(pil[5], "           8                       2        Msup       1.000      -1.000");
  EXPECT_EQ(pil[8], "           8                       2           N       4.000      -4.000");
  const auto spo = Righe("OUTPUT.SPO");
  ASSERT_EQ(spo.size(), 2u);
  EXPECT_EQ(spo[1].substr(48), "       2.500       3.500");
}
