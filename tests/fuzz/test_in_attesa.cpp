// Inputs the fuzz targets found whose fault belongs to work under way in another part of the
// program: kept here, disabled, with the sound behaviour they must reach. When the fault is
// mended the test is enabled and its input moves to fuzz/regressioni/<target>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/Ambiente.h"
#include "library/dati/StatoLettura.h"
#include "space/CalcolaSpa.h"

namespace qx::fuzz {
namespace {

std::string Leggi(const char* nome) {
  std::ifstream in(std::filesystem::path(QX_SOURCE_DIR) / "fuzz" / "in_attesa" / nome,
                   std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A space frame data file of 364 bytes whose counts give a foundation grid of 30000 nodes:
// the floor and grid system (3 x 30000 squared, 64.8 GB) is sized from the counts alone,
// before any frame, floor or grid node has been read, so the run asks for the memory before
// the data file has shown it needs it (status 3 "Memoria insufficiente" where the system
// refuses it, the memory taken and zero-filled where it does not). The counts of a frame
// that its data never reach must be refused as bad data (status 1) before anything is sized.
TEST(InAttesa, DISABLED_SpazialeGraticcioDimensionatoDaiConteggi) {
  const std::string dati = Leggi("telaio_spaziale/graticcio_da_conteggi.dat");
  ASSERT_FALSE(dati.empty());
  MessaggiRegistrati visti;
  const int esito = EseguiProgramma(
      reinterpret_cast<const std::uint8_t*>(dati.data()), dati.size(), [&](RunProgramma& r) {
        const bool ok =
            CalcolaSpa(r.Opzioni, r.FI, r.FO, r.DirTemp, "SPA", "0", r.Separatore, r.msg);
        visti.voci = r.msg.voci;
        return ok;
      });
  EXPECT_EQ(esito, 1);
  ASSERT_EQ(visti.voci.size(), 1u);
  EXPECT_EQ(visti.voci[0].titolo, kTitoloErroreCalcolo);
}

}  // namespace
}  // namespace qx::fuzz
