// The lock of a folder that the runs writing into it take in turn: one holder at a time, a
// waiter told once when the wait grows long, a stop request that ends the wait, a folder
// that the run holds already, and a path that is no folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "library/base/CartellaRiservata.h"
#include "library/base/FineAnticipata.h"
#include "library/base/Interruzione.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

class CartellaRiservataProva : public ::testing::Test {
 protected:
  void SetUp() override {
    percorso = fs::path(::testing::TempDir()) / ("qx_riservata_" + std::to_string(::getpid()));
    fs::create_directories(percorso);
  }
  void TearDown() override {
    RegistraSegnale(0);
    std::error_code e;
    fs::remove_all(percorso, e);
  }
  fs::path percorso;
};

TEST_F(CartellaRiservataProva, UnSoloAllaVoltaEChiAspettaLoDiceUnaVolta) {
  auto primo = std::make_unique<CartellaRiservata>();
  ASSERT_TRUE(primo->Riserva(percorso, -1, 1, nullptr));
  // The second waits until the first lets go, 300 ms on, and says so once after 50 ms.
  std::thread libera([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primo.reset();
  });
  int avvisi = 0;
  const auto inizio = std::chrono::steady_clock::now();
  CartellaRiservata secondo;
  EXPECT_TRUE(secondo.Riserva(percorso, -1, 0.05, [&] { ++avvisi; }));
  const std::chrono::duration<double> atteso = std::chrono::steady_clock::now() - inizio;
  libera.join();
  EXPECT_GE(atteso.count(), 0.25);
  EXPECT_EQ(avvisi, 1);
}

TEST_F(CartellaRiservataProva, UnaRichiestaDiStopFinisceLAttesa) {
  CartellaRiservata primo;
  ASSERT_TRUE(primo.Riserva(percorso, -1, 1, nullptr));
  RegistraSegnale(SIGTERM);
  CartellaRiservata secondo;
  try {
    secondo.Riserva(percorso, -1, 1, nullptr);
    ADD_FAILURE() << "the wait did not end";
  } catch (const Interruzione& e) {
    EXPECT_EQ(e.Segnale(), SIGTERM);
  }
}

TEST_F(CartellaRiservataProva, UnaCartellaGiaTenutaNonSiAspetta) {
  // The run's own descriptor of the folder, under another name of it: nothing to wait for.
  CartellaRiservata primo;
  ASSERT_TRUE(primo.Riserva(percorso, -1, 1, nullptr));
  const int fd = ::open(percorso.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  CartellaRiservata secondo;
  EXPECT_TRUE(secondo.Riserva((percorso / ".").string(), fd, 0, [] { ADD_FAILURE(); }));
  ::close(fd);
}

TEST_F(CartellaRiservataProva, SenzaCartellaNessunBlocco) {
  CartellaRiservata c;
  EXPECT_FALSE(c.Riserva((percorso / "manca").string(), -1, 0, nullptr));
  std::FILE* f = std::fopen((percorso / "file").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_FALSE(c.Riserva((percorso / "file").string(), -1, 0, nullptr));
}

}  // namespace
}  // namespace qx
