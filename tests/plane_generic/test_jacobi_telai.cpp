// The eigen-solution of the benchmark frames' condensed stiffness against the first
// implementation kept as the oracle: the same eigenvalues and mode shapes to the last bit.
#include <gtest/gtest.h>

#include <unistd.h>
#include <bit>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <string>

#include "library/base/Messaggi.h"
#include "library/modale/Jacobi.h"
#include "plane_generic/StatoGen.h"
#include "tests/support/JacobiRiferimento.h"
#include "tests/support/TelaioGenerato.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Builds generated frames of 100 and 200 storeys through the program's own steps: open, read, form
// the model. The condensed stiffness then goes with equal masses to both Jacobi solvers, and
// differing eigenvalues and mode shape entries are counted. One dynamic degree of freedom per
// storey is required first.
TEST(JacobiTelai, TelaiDelleProveDiVelocitaComeIlRiferimento) {
  // The process number keeps test processes running at the same time out of each other's files.
  const fs::path cartella =
      fs::temp_directory_path() / ("qx_jacobi_telai_" + std::to_string(::getpid()));
  fs::create_directories(cartella);
  for (int piani : {100, 200}) {
    const fs::path dati = cartella / "telaio.dat";
    // The unnamed stream is destroyed at the end of this statement, so the file is complete before
    // it is opened for reading.
    std::ofstream(dati, std::ios::binary) << prova::TelaioGenerato(piani, 20, 10);
    OpzioniCalcolo opz;
    MessaggiRegistrati msg;
    StatoGen st(opz, msg, '.');
    ASSERT_TRUE(ApriFileGen(st, dati.string(), (cartella / "telaio.out").string()));
    ASSERT_NO_THROW(LeggiDatiGen(st));
    FormaModelloGen(st);
    const int n = st.Modello.NGdlT;
    ASSERT_EQ(n, piani);
    Vettore masse(0, n);
    masse.Riempi(10);

    Matrice phi(0, n, 0, n), phiR(0, n, 0, n);
    Vettore w2(0, n), w2R(0, n);
    double rtol = 0, rtolR = 0;
    int nsmax = 0, nsmaxR = 0;
    Jacobi(st.Modello.KCond, masse, n, rtol, nsmax, phi, w2);
    prova::JacobiRiferimento(st.Modello.KCond, masse, n, rtolR, nsmaxR, phiR, w2R);
    int diversi = 0;
    for (int j = 1; j <= n; ++j) {
      // Comparing bits also tells 0.0 from -0.0, which == would accept as equal.
      diversi += std::bit_cast<std::uint64_t>(w2(j)) != std::bit_cast<std::uint64_t>(w2R(j));
      for (int i = 1; i <= n; ++i)
        diversi +=
            std::bit_cast<std::uint64_t>(phi(i, j)) != std::bit_cast<std::uint64_t>(phiR(i, j));
    }
    EXPECT_EQ(diversi, 0) << piani << " storeys";
    EXPECT_GT(w2(1), 0);
    ChiudiFileGen(st);
  }
  fs::remove_all(cartella);
}

}  // namespace
}  // namespace qx
