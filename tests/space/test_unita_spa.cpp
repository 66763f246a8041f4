// The space frame in technical units: the floor masses are used as written, in t s²/m (the
// weight in t over g), and the masses table says so. The example building in technical units,
// with a tenth of its international stiffness, loads and masses (E in kg/cm2 ten times the
// N/mm2, forces in t a tenth of the kN, masses in t s²/m a tenth of the tonnes), has the periods
// and floor movements of the international run and a tenth of its floor forces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// The first two rows (the floors) of the n-th section of that title.
std::vector<std::vector<double>> Impalcati(const EsitoProgramma& e, const std::string& titolo,
                                           int n, int intestazioni) {
  auto righe = Sezione(e.righe, titolo, n, intestazioni);
  if (righe.size() > 2) righe.resize(2);
  return righe;
}

void Sostituisci(std::string& testo, const std::string& da, const std::string& a) {
  const std::size_t p = testo.find(da);
  ASSERT_NE(p, std::string::npos) << da;
  testo.replace(p, da.size(), a);
}

TEST(UnitaTecnicheSpa, MasseInTS2SuMComeIlSistemaInternazionale) {
  const std::string si =
      DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat");
  std::string tec = si;
  for (const auto& [da, a] :
       std::vector<std::pair<std::string, std::string>>{{"SISTINT", "SISTEC"},
                                                        {"\n30000\n", "\n300000\n"},
                                                        {"5, 4, 60, 20, 0", "5, 4, 6, 2, 0"},
                                                        {"5, 4, 40, 15, 0", "5, 4, 4, 1.5, 0"},
                                                        {"-30, -30", "-3, -3"},
                                                        {"-40, -40", "-4, -4"},
                                                        {"5, 0, -50, 0", "5, 0, -5, 0"},
                                                        {"5, 4, 45, 3.7", "5, 4, 4.5, 3.7"},
                                                        {"5, 4, 60, 3.7", "5, 4, 6, 3.7"}})
    Sostituisci(tec, da, a);
  const EsitoProgramma a = EseguiSpa(si), b = EseguiSpa(tec);
  ASSERT_EQ(a.stato, 0) << Messaggio(a);
  ASSERT_EQ(b.stato, 0) << Messaggio(b);
  EXPECT_EQ(LineeCon(a.righe, "Impalcato   Xm (m)     Ym (m)      massa (t)     rho (m)").size(),
            1u);
  EXPECT_EQ(
      LineeCon(b.righe, "Impalcato   Xm (m)     Ym (m)      massa (t s²/m)     rho (m)").size(),
      1u);
  EXPECT_EQ(Impalcati(b, "MASSE DISPOSTE SUGLI IMPLACATI", 0, 2),
            (std::vector<std::vector<double>>{{2, 5, 4, 4.5, 3.7}, {1, 5, 4, 6, 3.7}}));
  // The periods; the participations of modes of unit modal mass go with the root of the masses.
  const auto modiA = ModiStampati(a.righe), modiB = ModiStampati(b.righe);
  ASSERT_EQ(modiA.size(), 4u);
  ASSERT_EQ(modiB.size(), modiA.size());
  for (std::size_t k = 0; k < modiA.size(); ++k) {
    EXPECT_NEAR(modiB[k].T, modiA[k].T, 1e-4) << k;
    EXPECT_NEAR(modiB[k].p, modiA[k].p / std::sqrt(10.0), 2e-4) << k;
    EXPECT_EQ(modiB[k].beta, modiA[k].beta) << k;
  }
  // The floor forces of the static case and of every mode, and the floor movements.
  for (int n = 0; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const auto fa = Impalcati(a, "CARICHI AGENTI SULL'INSIEME SPAZIALE", n, 3),
               fb = Impalcati(b, "CARICHI AGENTI SULL'INSIEME SPAZIALE", n, 3);
    ASSERT_EQ(fa.size(), 2u);
    ASSERT_EQ(fb.size(), fa.size());
    for (std::size_t f = 0; f < fa.size(); ++f)
      for (std::size_t c = 3; c < 6; ++c) EXPECT_NEAR(fb[f][c], fa[f][c] / 10, 0.006) << f << c;
    const auto ma = Impalcati(a, "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI", n, 4),
               mb = Impalcati(b, "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI", n, 4);
    ASSERT_EQ(ma.size(), 2u);
    ASSERT_EQ(mb.size(), ma.size());
    for (std::size_t f = 0; f < ma.size(); ++f)
      for (std::size_t c = 1; c < 4; ++c) EXPECT_NEAR(mb[f][c], ma[f][c], 0.0015) << f << c;
  }
}

}  // namespace
}  // namespace qx::prova
