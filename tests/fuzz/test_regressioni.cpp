// Inputs the fuzz targets found, with the end they must reach. Every input of
// fuzz/regressioni/<target>/ is also replayed with the harness's own checks (Rigioca.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "library/base/LimiteMemoria.h"
#include "library/dati/StatoLettura.h"
#include "tests/support/Programmi.h"
#include "tests/support/Report.h"

namespace qx::prova {
namespace {

std::string Leggi(const char* nome) {
  return LeggiTesto(
      (std::filesystem::path(QX_SOURCE_DIR) / "fuzz" / "regressioni" / nome).string());
}

// A space frame data file of 364 bytes whose fourth count asks for a foundation grid of 30000
// nodes: its floor and grid system (90000 equations, a full matrix of 65 GB) was sized from the
// counts at once. The count is beyond what the grid table can number and is refused as bad data
// before anything is sized.
TEST(Regressioni, SpazialeGraticcioOltreIlMassimo) {
  const std::string dati = Leggi("telaio_spaziale/graticcio_da_conteggi.dat");
  ASSERT_FALSE(dati.empty());
  const EsitoProgramma e = EseguiSpa(dati);
  EXPECT_EQ(e.stato, 1);
  ASSERT_EQ(e.msg.voci.size(), 1u);
  EXPECT_EQ(e.msg.voci[0].titolo, kTitoloErroreCalcolo);
  EXPECT_EQ(e.msg.voci[0].testo,
            "Esecuzione interrotta: Il numero di nodi del graticcio 30000 supera il massimo "
            "ammesso di 10922");
}

// The largest grid the table can number (10922 nodes, a system of 8.6 GB) under a memory limit
// smaller than that: the table is refused before it is allocated and the run ends as for
// memory the system refuses (status 3), with nothing of it written or zero-filled.
TEST(Regressioni, SpazialeSistemaOltreIlLimiteDiMemoria) {
  std::string dati = Leggi("telaio_spaziale/graticcio_da_conteggi.dat");
  for (std::size_t p; (p = dati.find("30000")) != std::string::npos;) dati.replace(p, 5, "10922");
  ImpostaLimiteMemoria(std::size_t{256} << 20);
  const EsitoProgramma e = EseguiSpa(dati), ancora = EseguiSpa(dati);
  ImpostaLimiteMemoria(0);
  EXPECT_EQ(e.stato, 3) << Messaggio(e);
  EXPECT_TRUE(e.msg.voci.empty()) << Messaggio(e);
  EXPECT_EQ(e.fileAperti, 0);
  // A second run in the same process ends the same way.
  EXPECT_EQ(ancora.stato, 3);
  EXPECT_EQ(Mascherato(ancora.righe), Mascherato(e.righe));
}

}  // namespace
}  // namespace qx::prova
