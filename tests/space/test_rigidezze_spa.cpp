// The storey stiffness tables of the space frame's frames: a printed stiffness is the printed
// storey shear over the printed drift; where the drift or the shear is only the rounding of a
// zero (a frame that stands where the floors do not move, in a static case or in a mode) the
// field is filled with "+" and the run ends normally, in buildings of many floors and modes
// and on a foundation grid.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/space/EdificioProva.h"
#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

const char* kTitolo = "Rigidezza del telaio a ciascun piano";
// The field of a stiffness that cannot be computed.
const char* kSenzaRigidezza = "       +++++++";

// The lines of the n-th storey stiffness table of the report (from 0), one per traverso
// from the top.
std::vector<std::string> Tabella(const EsitoProgramma& e, int n) {
  std::vector<std::string> righe;
  int trovate = -1;
  for (std::size_t i = 0; i < e.righe.size(); ++i) {
    if (e.righe[i] != kTitolo || ++trovate != n) continue;
    for (std::size_t j = i + 4; j < e.righe.size() && !e.righe[j].empty(); ++j)
      righe.push_back(e.righe[j]);
  }
  return righe;
}

bool SenzaRigidezza(const std::string& riga) {
  return riga.size() >= 14 && riga.compare(riga.size() - 14, 14, kSenzaRigidezza) == 0;
}

// A row's stiffness is its shear over its drift (kN/mm), within the rounding of the two
// printed values; rows whose drift or shear is too small for that are passed over.
void ComeTaglioSuSpostamento(const std::string& riga) {
  const std::vector<double> v = Numeri(riga);  // traverso, force, shear, displacement, drift, k
  ASSERT_EQ(v.size(), 6u) << riga;
  if (std::isnan(v[5]) || std::fabs(v[4]) < 0.01 || std::fabs(v[2]) < 1) return;
  EXPECT_NEAR(v[5], v[2] / v[4], 0.012 * std::fabs(v[5]) + 0.0001) << riga;
}

// A frame of `piani` floors whose only forces are along Y, at x = 4, where the Y frame
// stands: the two X frames carry nothing and the floors leave them where they are; their
// drifts are the rounding of the floors' motion along Y (they printed stiffnesses such as
// -0.2112 and 2.4439 kN/mm).
TEST(RigidezzeSpa, TelaiCheGliImpalcatiLascianoFermi) {
  const int piani = 40;
  EdificioProva b = TrePortali("");
  b.impalcati = piani;
  for (TelaioProva& t : b.telai) {
    const TelaioProva p = Portale(piani);
    t.dati = p.dati;
    t.impalcati = p.impalcati;
  }
  b.casi = "1, 0\n";
  for (int f = 1; f <= piani; ++f) b.casi += "4, 0, 0, 10, 0\n";
  const EsitoProgramma e = EseguiSpa(b.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  for (int i = 0; i < 3; ++i) {
    const auto tab = Tabella(e, i);
    ASSERT_EQ(tab.size(), static_cast<std::size_t>(piani)) << "telaio " << i + 1;
    for (std::size_t j = 0; j < tab.size(); ++j) {
      const std::vector<double> v = Numeri(tab[j]);
      if (i < 2) {
        EXPECT_TRUE(SenzaRigidezza(tab[j])) << tab[j];
        EXPECT_EQ(v[4], 0) << tab[j];
        continue;
      }
      // The Y frame takes every force: 10 kN per floor above, and has a stiffness.
      EXPECT_NEAR(v[2], 10.0 * static_cast<double>(j + 1), 0.005) << tab[j];
      EXPECT_FALSE(std::isnan(v[5])) << tab[j];
      ComeTaglioSuSpostamento(tab[j]);
    }
  }
}

TEST(RigidezzeSpa, GraticcioConTelaioDiagonale) {
  // Four frames on a foundation grid, symmetric about the plan's centre, and a fifth along
  // the diagonal through it. Case 1, forces on the floor: every frame has its stiffness.
  // Case 2, vertical loads: the floor turns about the centre and the others turn with it;
  // the diagonal frame stays where it is but for some 6E-12 m, which its angle given with
  // four decimals leaves it, and a storey shear of some 6E-9 of its column shears (it printed
  // 50.6537 kN/mm under a shear of 0.00 and a drift of 0.0000).
  const EsitoProgramma e = EseguiSpa(DatiDiProva("graticcio_diagonale.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  for (int n = 0; n < 10; ++n) {
    const auto tab = Tabella(e, n);
    ASSERT_EQ(tab.size(), 1u) << n;
    if (n == 9) {
      EXPECT_TRUE(SenzaRigidezza(tab[0])) << tab[0];
      EXPECT_EQ(Numeri(tab[0])[4], 0) << tab[0];
    } else {
      EXPECT_FALSE(SenzaRigidezza(tab[0])) << n << ": " << tab[0];
      ComeTaglioSuSpostamento(tab[0]);
    }
  }
  // The turn about the centre: the X frames (y = 0, 5) and the Y frames (x = 0, 6) move
  // opposite ways, as 2.5 to 3 (the drift of frame 5 is printed as 0).
  const double x1 = Numeri(Tabella(e, 5)[0])[4], x2 = Numeri(Tabella(e, 6)[0])[4];
  const double y1 = Numeri(Tabella(e, 7)[0])[4], y2 = Numeri(Tabella(e, 8)[0])[4];
  EXPECT_NEAR(x1, -x2, 0.0001);
  EXPECT_NEAR(y1, -y2, 0.0001);
  EXPECT_NEAR(std::fabs(x1) / std::fabs(y1), 2.5 / 3, 0.02);
}

TEST(RigidezzeSpa, RigidezzaTroppoGrandePerIlCampo) {
  // Portals of columns and beams of 100 m^4: storeys some 10^6 kN/mm stiff, wider than
  // "######.####". The field is filled with "+" and the run ends normally.
  EdificioProva b = TrePortali("1, 0\n3, 1, 10, 5, 3\n");
  b.sezioni = {"G, 100, 80, 100", "G, 100, 80, 100"};
  const EsitoProgramma e = EseguiSpa(b.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  for (int i = 0; i < 3; ++i) {
    const auto tab = Tabella(e, i);
    ASSERT_EQ(tab.size(), 1u);
    EXPECT_EQ(tab[0].substr(tab[0].size() - 14), "   +++++++++++") << tab[0];
  }
}

// Twelve portals of 20 floors, six along X at y = +-3, +-6, +-9 and six along Y at x = the
// same (6 m wide, so that the X and Y modes have periods of their own), the masses at the
// centre, 60 modes (all of them) and an earthquake at 30 degrees:
// a mode that moves the floors along X alone leaves every Y frame where it is, and the other
// way round. Those frames print "+" on every storey in that mode; every printed stiffness is
// its shear over its drift.
TEST(RigidezzeSpa, DodiciTelaiESessantaModi) {
  const int piani = 20, modi = 60;
  EdificioProva b;
  b.impalcati = piani;
  b.sezioni = {"R, 0.3, 0.5", "R, 0.3, 0.6"};
  for (int v : {-9, -6, -3, 3, 6, 9}) {
    TelaioProva x = Portale(piani, 3, 4, 1, 2), y = Portale(piani, 3, 6, 1, 2);
    x.y = v;
    y.x = v;
    y.direzione = "Y";
    b.telai.push_back(x);
    b.telai.push_back(y);
  }
  std::ostringstream casi;
  casi << modi << ", 0\n";
  for (int f = 1; f <= piani; ++f) casi << "0, 0, 5, 3\n";
  casi << "30\n1, 1, 0.5, 1\n";
  b.casi = casi.str();
  const EsitoProgramma e = EseguiSpa(b.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  // Each mode's floor shape: per floor Vx, Vy and the rotation, from the top floor.
  std::vector<int> direzione(modi + 1, 0);  // 1: along X alone, 2: along Y alone, 0: else
  for (int k = 1; k <= modi; ++k) {
    const auto forma = Sezione(e.righe, "ANALISI MODALE - modo " + std::to_string(k) + " ", 0, 8);
    ASSERT_GE(forma.size(), static_cast<std::size_t>(piani)) << k;
    bool x = false, y = false, r = false;
    for (int f = 0; f < piani; ++f) {
      x = x || forma[static_cast<std::size_t>(f)][1] != 0;
      y = y || forma[static_cast<std::size_t>(f)][2] != 0;
      r = r || forma[static_cast<std::size_t>(f)][3] != 0;
    }
    direzione[static_cast<std::size_t>(k)] = r ? 0 : x && !y ? 1 : y && !x ? 2 : 0;
  }
  int ferme = 0;
  for (int i = 1; i <= 12; ++i) {
    const int lungo = i % 2 == 1 ? 1 : 2;  // odd frames along X
    for (int k = 1; k <= modi; ++k) {
      const auto tab = Tabella(e, (i - 1) * modi + k - 1);
      ASSERT_EQ(tab.size(), static_cast<std::size_t>(piani)) << i << " " << k;
      const int d = direzione[static_cast<std::size_t>(k)];
      for (const std::string& riga : tab) {
        if (d != 0 && d != lungo) {
          EXPECT_TRUE(SenzaRigidezza(riga)) << "telaio " << i << ", modo " << k << ": " << riga;
          ++ferme;
        }
        ComeTaglioSuSpostamento(riga);
      }
    }
  }
  // Twenty modes along each direction leave the six frames across it still.
  EXPECT_EQ(ferme, 2 * 20 * 6 * piani);
}

}  // namespace
}  // namespace qx::prova
