// Modal combination: CQC coefficients against the closed form, SRSS and CQC of known values,
// and the per-mode files read back value by value for an envelope.
#include <unistd.h>

#include <cmath>
#include <filesystem>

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
  Vettore x(0, 2);
  x(1) = 3, x(2) = 4;
  EXPECT_EQ(CombinaValori(false, 2, rho, x), 5);
  EXPECT_NEAR(CombinaValori(true, 2, rho, x), 6.029, 5e-4);
  x(1) = -3;
  EXPECT_EQ(CombinaValori(false, 2, rho, x), 5);
  // Frequencies in the ratio 0.5: CQC close to SRSS.
  CoeffCQC(2, Omega({1.0, 0.5}), kSmorzamentoCQC, rho);
  EXPECT_NEAR(rho(1, 2), 0.018, 5e-4);
  x(1) = 3;
  EXPECT_NEAR(CombinaValori(true, 2, rho, x), 5, 0.1);
}

TEST(LettureModi, UnValorePerFileNellOrdineScrittoPerOgniTelaio) {
  char modello[] = "/tmp/qx-test-modi-XXXXXX";
  ASSERT_NE(::mkdtemp(modello), nullptr);
  const std::string dir = modello;
  {
    ArchivioTemp cartella;
    cartella.Apri(dir);
    FileModi modi;
    modi.Apri(cartella, 3);
    Matrice rho(0, 3, 0, 3);
    // Two frames in turn: mode k holds k and 10 k, then the second frame's single value 2 k.
    for (int telaio = 1; telaio <= 2; ++telaio) {
      for (int k = 1; k <= 3; ++k) {
        ScritturaTemp w;
        modi.Scrivi(k, w);
        w.Valore(telaio == 1 ? k : 2 * k);
        if (telaio == 1) w.Valore(10 * k);
        w.Chiudi();
      }
      LettureModi l;
      l.Apri(modi);
      if (telaio == 1) {
        EXPECT_DOUBLE_EQ(l.CombinaModi(false, rho), std::sqrt(14.0));
        EXPECT_DOUBLE_EQ(l.CombinaModi(false, rho), std::sqrt(1400.0));
      } else {
        EXPECT_DOUBLE_EQ(l.CombinaModi(false, rho), std::sqrt(56.0));
      }
      l.Chiudi();
    }
    // An envelope that reads fewer values than were written is refused.
    LettureModi l;
    l.Apri(modi);
    EXPECT_THROW(l.Chiudi(), ErroreTemp);
    EXPECT_TRUE(std::filesystem::exists(dir + "/OutMod3"));
    modi.Cancella(cartella);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qx
