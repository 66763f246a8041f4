// Modal combination: CQC coefficients against the closed form, SRSS and CQC of known values,
// and the per-mode files read back value by value for an envelope.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "gtest/gtest.h"
#include "space/CombinaModi.h"

namespace qx {
namespace {

Vettore Omega(std::initializer_list<double> periodi) {
  Vettore w(0, static_cast<int>(periodi.size()));
  int k = 1;
  for (double T : periodi) w(k++) = 6.28318530717958 / T;
  return w;
}

TEST(CoeffCQC, ModiViciniELontani) {
  Matrice rho(0, 2, 0, 2);
  CoeffCQC(2, Omega({0.5, 0.45}), kSmorzamentoCQC, rho);
  EXPECT_EQ(rho(1, 1), 1);
  EXPECT_EQ(rho(2, 2), 1);
  EXPECT_NEAR(rho(1, 2), 0.473, 5e-4);
  EXPECT_NEAR(rho(1, 2), rho(2, 1), 1e-15);
  // Frequencies in the ratio 0.5: CQC close to SRSS.
  CoeffCQC(2, Omega({1.0, 0.5}), kSmorzamentoCQC, rho);
  EXPECT_NEAR(rho(1, 2), 0.018, 5e-4);
}

// Values of a frame handed to the envelope one by one: the files' values are read back in the
// order written, whatever the frame's count against the block, and each value becomes its own
// combination (SRSS here; CQC with the coefficients of two close modes).
TEST(LettureModi, UnValorePerFileNellOrdineScrittoPerOgniTelaio) {
  char modello[] = "/tmp/qx-test-modi-XXXXXX";
  ASSERT_NE(::mkdtemp(modello), nullptr);
  const std::string dir = modello;
  {
    ArchivioTemp cartella;
    MessaggiRegistrati msg;
    cartella.Apri(dir, msg);
    FileModi modi;
    modi.Apri(cartella, 3);
    Matrice rho(0, 3, 0, 3);
    CoeffCQC(3, Omega({0.5, 0.45, 0.2}), kSmorzamentoCQC, rho);
    // Frames in turn of 2, 1, 2 blocks and a half, more than a read buffer, 1 value: mode k
    // holds v k for the value v.
    for (int valori : {2, 1, 5 * kValoriCombinati / 2, 3001, 1}) {
      for (int k = 1; k <= 3; ++k) {
        ScritturaTemp w;
        modi.Scrivi(k, w);
        for (int v = 1; v <= valori; ++v) w.Valore(v * k);
        w.Chiudi();
      }
      for (bool SovrCQC : {false, true}) {
        LettureModi l(SovrCQC, rho, 3);
        l.Apri(modi);
        std::vector<double> x(static_cast<std::size_t>(valori), -1.0);
        for (double& v : x) l.Combina(v);
        l.Chiudi();
        for (int v = 1; v <= valori; ++v) {
          double somma = 0;
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) somma += v * i * (SovrCQC ? rho(i, j) : i == j) * v * j;
          EXPECT_NEAR(x[static_cast<std::size_t>(v - 1)], std::sqrt(somma), 1e-12 * v)
              << valori << " values, value " << v << ", CQC " << SovrCQC;
        }
      }
    }
    // An envelope that reads fewer values than were written is refused, and so is one that
    // reads more.
    LettureModi l(false, rho, 3);
    l.Apri(modi);
    EXPECT_THROW(l.Chiudi(), ErroreTemp);
    l.Apri(modi);
    double x[2];
    l.Combina(x[0]);
    l.Combina(x[1]);
    EXPECT_THROW(l.Chiudi(), ErroreTemp);
    EXPECT_TRUE(std::filesystem::exists(dir + "/OutMod3"));
    modi.Cancella(cartella);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qx
