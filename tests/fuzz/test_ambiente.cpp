// The fuzz harness itself: a run is isolated in the private folder and leaves nothing behind,
// a fatal end is status 3 as at the top level, and what a run must not do stops the process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

#include "fuzz/Ambiente.h"
#include "library/base/Archivi.h"
#include "library/base/FineAnticipata.h"

namespace qx::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(Ambiente, UnaCorsaScriveSoloNellaCartellaPrivataCheVieneSvuotata) {
  const fs::path qui = fs::current_path();
  MessaggiRegistrati msg;
  fs::path dove;
  const int esito = EseguiIsolato(msg, [&] {
    dove = fs::current_path();
    FileUscita f;  // a result table, written into the current folder as the programs do
    EXPECT_TRUE(f.Apri("OUTPUT.SPO"));
    f.Riga("x");
    fs::create_directory("temp");
    return 0;
  });
  EXPECT_EQ(esito, 0);
  EXPECT_EQ(dove, fs::path(Cartella()));
  EXPECT_EQ(fs::current_path(), qui);
  EXPECT_FALSE(fs::exists(qui / "OUTPUT.SPO"));
  EXPECT_TRUE(fs::is_empty(Cartella()));
}

TEST(Ambiente, FineFataleComeAlLivelloPiuAlto) {
  struct Caso {
    std::function<int()> corpo;
    const char* testo;
  } casi[] = {
      {[]() -> int { throw ErroreFatale("ERRORE 3 in InversaMat - matrice singolare"); },
       "ERRORE 3 in InversaMat - matrice singolare"},
      {[]() -> int { throw std::bad_alloc(); },
       "Memoria insufficiente per il calcolo: il programma è stato interrotto"},
  };
  for (const auto& c : casi) {
    MessaggiRegistrati msg;
    EXPECT_EQ(EseguiIsolato(msg, c.corpo), 3);
    ASSERT_EQ(msg.voci.size(), 1u);
    EXPECT_EQ(msg.voci[0].tipo, "fatale");
    EXPECT_EQ(msg.voci[0].testo, c.testo);
  }
}

// Each violation stops the process with its reason, and the private folder goes with it.
TEST(AmbienteDeathTest, LeViolazioniFermanoIlProcesso) {
  const fs::path base =
      fs::path(::testing::TempDir()) / ("qx_violazioni_" + std::to_string(::getpid()));
  fs::create_directories(base);
  const char* prima = std::getenv("TMPDIR");
  const std::string tmpdir = prima ? prima : "";
  ::setenv("TMPDIR", base.c_str(), 1);  // where the children make their folders
  MessaggiRegistrati msg;
  EXPECT_DEATH(EseguiIsolato(msg, [] { return ::open("/dev/null", O_RDONLY) >= 0 ? 0 : 1; }),
               "la corsa ha lasciato file aperti");
  EXPECT_DEATH(EseguiIsolato(msg, []() -> int { throw std::out_of_range("substr"); }),
               "eccezione non prevista: substr");
  const std::uint8_t dati[] = {'x'};
  EXPECT_DEATH(EseguiProgramma(dati, 1,
                               [](RunProgramma& r) {
                                 r.msg.Avviso("titolo", "testo");
                                 return true;
                               }),
               "una corsa riuscita ha mostrato il messaggio: testo");
  // A program that carries state from one run to the next.
  EXPECT_DEATH(EseguiProgramma(dati, 1,
                               [](RunProgramma&) {
                                 static int corse = 0;
                                 return ++corse == 1;
                               }),
               "la stessa corsa ripetuta ha dato un altro esito");
  if (prima)
    ::setenv("TMPDIR", tmpdir.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_TRUE(fs::is_empty(base)) << base;
  fs::remove_all(base);
}

TEST(Ambiente, OpzioniDaiByteStabiliEInEntrambiIValori) {
  std::set<bool> visti[6];
  std::set<char> separatori;
  for (int i = 0; i < 64; ++i) {
    const std::uint8_t b[] = {static_cast<std::uint8_t>(i), 7};
    separatori.insert(SeparatoreDaByte(b, 2));
    EXPECT_EQ(SeparatoreDaByte(b, 2), SeparatoreDaByte(b, 2));
    const OpzioniCalcolo o = OpzioniDaByte(b, 2), p = OpzioniDaByte(b, 2);
    const bool vo[] = {o.OutRid, o.CalcRig, o.SovrCQC, o.DefEst, o.DefTag, o.SistInt};
    const bool vp[] = {p.OutRid, p.CalcRig, p.SovrCQC, p.DefEst, p.DefTag, p.SistInt};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(vo[k], vp[k]);
      visti[k].insert(vo[k]);
    }
  }
  for (const auto& v : visti) EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(separatori, (std::set<char>{'.', ','}));
}

TEST(Ambiente, ArgomentiSeparatiDaiByteNulli) {
  const std::uint8_t tre[] = {'/', 'E', 0, 0, 'a'};
  EXPECT_EQ(ArgomentiDaByte(tre, 5), (std::vector<std::string>{"/E", "", "a"}));
  EXPECT_TRUE(ArgomentiDaByte(tre, 0).empty());
  const std::uint8_t fine[] = {'/', 'E', 0};
  EXPECT_EQ(ArgomentiDaByte(fine, 3), (std::vector<std::string>{"/E", ""}));
}

}  // namespace
}  // namespace qx::fuzz
