// Whole reports of two data files under the options that shape them, compared with golden
// files whose numbers were first checked here: each storey's column shears against the
// applied horizontal forces and the axial forces at the feet against the vertical loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/Report.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Sums of the first column of OUTPUT.PIL: the shear of every column at floor f, and the
// axial force of every column at floor 1 (the feet). Rows come per line, top floor first,
// four per column (Msup, Minf, V, N).
struct SommePilastri {
  std::vector<double> taglio;  // floor 1..n at index f - 1
  double piedi = 0;
};
SommePilastri Somme(const EsitoProgramma& e, int nPiani) {
  const std::vector<double> pil = Colonna(e.tabelle.at("OUTPUT.PIL"), 1);
  SommePilastri s;
  s.taglio.assign(static_cast<std::size_t>(nPiani), 0.0);
  for (std::size_t r = 0; r + 3 < pil.size(); r += 4) {
    const int f = nPiani - static_cast<int>((r / 4) % static_cast<std::size_t>(nPiani));
    s.taglio[static_cast<std::size_t>(f - 1)] += pil[r + 2];
    if (f == 1) s.piedi += pil[r + 3];
  }
  return s;
}

TEST(ReportDiRiferimentoRet, TraveDiFondazioneConAnalisiModale) {
  const std::string dati = DatiDiProva("maglia_fondazione.dat");
  const EsitoProgramma e = EseguiRet(dati);
  ASSERT_EQ(e.stato, 0);
  const SommePilastri s = Somme(e, 2);
  EXPECT_NEAR(s.taglio[1], 60, 0.005);
  EXPECT_NEAR(s.taglio[0], 100, 0.005);
  EXPECT_NEAR(s.piedi, -(30 + 40) * 9.5, 0.005);
  ConfrontaGolden(Mascherato(e.righe), "maglia_fondazione.out");

  OpzioniCalcolo o;
  o.OutRid = true;
  o.DefTag = true;
  const EsitoProgramma r = EseguiRet(dati, o);
  ASSERT_EQ(r.stato, 0);
  const SommePilastri sr = Somme(r, 2);
  EXPECT_NEAR(sr.taglio[0], 100, 0.005);
  EXPECT_NEAR(sr.piedi, -(30 + 40) * 9.5, 0.005);
  ConfrontaGolden(Mascherato(r.righe), "maglia_fondazione_ridotto_taglio.out");
}

TEST(ReportDiRiferimentoRet, TrattiRigidiInUnitaTecniche) {
  const std::string dati = DatiDiProva("telaio_tecnico.dat");
  for (bool estensibili : {true, false}) {
    SCOPED_TRACE(estensibili);
    OpzioniCalcolo o;
    o.SistInt = false;
    o.CalcRig = !estensibili;
    o.DefEst = estensibili;
    const EsitoProgramma e = EseguiRet(dati, o);
    ASSERT_EQ(e.stato, 0);
    const SommePilastri s = Somme(e, 3);
    EXPECT_NEAR(s.taglio[2], 6, 2e-3);                             // three values of 3 decimals
    EXPECT_NEAR(s.taglio[1], 10, 2e-3);                            // three values of 3 decimals
    EXPECT_NEAR(s.taglio[0], 12, 2e-3);                            // three values of 3 decimals
    EXPECT_NEAR(s.piedi, -(3 * 9 + 4 * 9 + 4 * 9 + 3 * 4), 2e-3);  // three values of 3 decimals
    ConfrontaGolden(Mascherato(e.righe),
                    estensibili ? "telaio_tecnico.out" : "telaio_tecnico_inestensibili.out");
  }
}

}  // namespace
}  // namespace qx::prova
