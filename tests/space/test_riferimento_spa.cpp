// Whole space frame reports compared with golden files, each after its numbers were checked
// here against independent truth: the floor forces of every static solution and of every mode
// against the storey forces of the frames (both directions and the torque, through each
// frame's position and angle), values that symmetry fixes, the effective masses of all the
// modes against the floor masses, and each envelope recombined from the modes by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/space/EdificioProva.h"
#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// The first `righe` numeric rows of the n-th section titled `titolo`.
std::vector<std::vector<double>> Tabella(const EsitoProgramma& e, const std::string& titolo, int n,
                                         std::size_t righe) {
  std::vector<std::vector<double>> t = Sezione(e.righe, titolo, n, 3);
  EXPECT_GE(t.size(), righe) << titolo << " " << n;
  t.resize(righe);
  return t;
}

// Per floor from the top: floor, x0, y0, Fx, Fy, Mz.
std::vector<std::vector<double>> ForzeImpalcati(const EsitoProgramma& e, int n, int piani) {
  return Tabella(e, "CARICHI AGENTI SULL'INSIEME SPAZIALE", n, static_cast<std::size_t>(piani));
}
// Per traverso from the top: traverso, storey force, shear, displacement, drift (mm), ...
std::vector<std::vector<double>> Rigidezze(const EsitoProgramma& e, int n, int traversi) {
  return Tabella(e, "Rigidezza del telaio a ciascun piano", n, static_cast<std::size_t>(traversi));
}
// Per traverso from the top: traverso, displacement, drift (mm).
std::vector<std::vector<double>> Traversi(const EsitoProgramma& e, int n, int traversi) {
  return Tabella(e, "SPOSTAMENTO ORIZZONTALE DEI TRAVERSI", n, static_cast<std::size_t>(traversi));
}

// A frame of the plan: where its horizontal force goes (c, s, d = x s - y c).
struct Pianta {
  double c, s, d;
};

// The floor forces of one solution (the static floor record or a mode's inertia forces,
// Mz about (x0, y0)) equal the sum of the frames' storey forces carried onto the floor:
// Fx = sum c F, Fy = sum s F and the torque about the origin Mz - y0 Fx + x0 Fy = sum d F.
// Every frame has one traverso per floor; `tabella(i)` is the storey table of frame i.
template <typename T>
void Equilibrio(const std::vector<std::vector<double>>& forze, const std::vector<Pianta>& pianta,
                T tabella, double tolleranza) {
  const std::size_t piani = forze.size();
  std::vector<std::vector<std::vector<double>>> rig;
  for (std::size_t i = 0; i < pianta.size(); ++i) rig.push_back(tabella(static_cast<int>(i)));
  for (std::size_t r = 0; r < piani; ++r) {
    SCOPED_TRACE(forze[r][0]);
    double fx = 0, fy = 0, mz = 0;
    for (std::size_t i = 0; i < pianta.size(); ++i) {
      const double f = rig[i][r][1];
      fx += pianta[i].c * f;
      fy += pianta[i].s * f;
      mz += pianta[i].d * f;
    }
    const double x0 = forze[r][1], y0 = forze[r][2];
    EXPECT_NEAR(fx, forze[r][3], tolleranza);
    EXPECT_NEAR(fy, forze[r][4], tolleranza);
    EXPECT_NEAR(mz, forze[r][5] - y0 * forze[r][3] + x0 * forze[r][4], 10 * tolleranza);
  }
}

double Combinazione(bool CQC, const std::vector<double>& omega, const std::vector<double>& x) {
  const double xi = 0.05;
  double somma = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    for (std::size_t j = 0; j < x.size(); ++j) {
      const double r = omega[i] / omega[j];
      const double rho = CQC ? 8 * xi * xi * (1 + r) * std::pow(r, 1.5) /
                                   (std::pow(1 - r * r, 2) + 4 * xi * xi * r * std::pow(1 + r, 2))
                             : (i == j ? 1.0 : 0.0);
      somma += x[i] * rho * x[j];
    }
  }
  return std::sqrt(somma);
}

// The circular frequencies of the modes, from their printed omega squared.
std::vector<double> Omega(const EsitoProgramma& e) {
  std::vector<double> w;
  for (const ModoStampato& m : ModiStampati(e.righe)) w.push_back(std::sqrt(m.omega2));
  return w;
}

// Two rectangular-mesh frames along X at y = 0 and 8, two portals along Y at x = 0 and 10; a
// static case of floor forces at (5, 4) and frame loads, a modal case of 4 modes at 30
// degrees combined by SRSS, every single mode printed.
TEST(ReportDiRiferimentoSpa, LEsempioStaticoEModale) {
  const EsitoProgramma e =
      EseguiSpa(DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const std::vector<Pianta> pianta = {{1, 0, 0}, {1, 0, -8}, {0, 1, 0}, {0, 1, 10}};
  // The static case: storey tables 0..3, one per frame.
  Equilibrio(
      ForzeImpalcati(e, 0, 2), pianta, [&](int i) { return Rigidezze(e, i, 2); }, 0.015);
  // Each mode k: its floor forces are section k, frame i's storey table 4 + 4 i + k - 1.
  const int modi = 4;
  for (int k = 1; k <= modi; ++k) {
    SCOPED_TRACE(k);
    Equilibrio(
        ForzeImpalcati(e, k, 2), pianta,
        [&](int i) { return Rigidezze(e, 4 + modi * i + k - 1, 2); }, 0.015);
  }
  // Each frame's envelope of its traverso displacements and drifts: the static section, then
  // per frame its modes and its envelope.
  const std::vector<double> w = Omega(e);
  ASSERT_EQ(w.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto inviluppo = Traversi(e, 4 + (modi + 1) * i + modi, 2);
    for (std::size_t r = 0; r < 2; ++r) {
      for (std::size_t q : {1u, 2u}) {
        std::vector<double> x;
        for (int k = 1; k <= modi; ++k)
          x.push_back(Rigidezze(e, 4 + modi * i + k - 1, 2)[r][q + 2]);
        EXPECT_NEAR(inviluppo[r][q], Combinazione(false, w, x), 0.0015) << i << " " << r;
      }
    }
  }
  ConfrontaGolden(Mascherato(e.righe), "edificio_spaziale.out");
}

// Four rectangular-mesh frames on foundation beams, joined at the corners of the plan by a
// grid of four nodes. Floor forces at the centre of the plan: by symmetry each frame along X
// takes half of Fx and each frame along Y half of Fy, and the floor does not turn; equal
// beam loads on all four frames move nothing and give every column the beam's half load.
TEST(ReportDiRiferimentoSpa, GraticcioSimmetrico) {
  const EsitoProgramma e = EseguiSpa(DatiDiProva("graticcio_simmetrico.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const double forza[4] = {50, 50, 20, 20};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Rigidezze(e, i, 1)[0][1], forza[i], 0.005) << i;
    EXPECT_NEAR(Rigidezze(e, 4 + i, 1)[0][1], 0, 0.005) << i;
  }
  const auto m1 = Sezione(e.righe, "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI", 0, 4);
  const auto m2 = Sezione(e.righe, "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI", 1, 4);
  ASSERT_FALSE(m1.empty());
  ASSERT_FALSE(m2.empty());
  EXPECT_EQ(m1[0][3], 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(m2[0][k], 0);
  // OUTPUT.PIL, four rows per column (Msup, Minf, V, N), two columns per frame: the shears of
  // each frame make its storey force, and in case 2 each column carries half its beam.
  const std::vector<double> c1 = Colonna(e.tabelle.at("OUTPUT.PIL"), 1);
  const std::vector<double> c2 = Colonna(e.tabelle.at("OUTPUT.PIL"), 2);
  ASSERT_EQ(c1.size(), 32u);
  const double luce[4] = {6, 6, 5, 5};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(c1[8 * i + 2] + c1[8 * i + 6], forza[i], 0.002) << i;
    EXPECT_NEAR(c2[8 * i + 3], -20 * luce[i] / 2, 0.002) << i;
    EXPECT_NEAR(c2[8 * i + 7], -20 * luce[i] / 2, 0.002) << i;
  }
  ConfrontaGolden(Mascherato(e.righe), "graticcio_simmetrico.out");
}

// Two storeys on four portals of unequal stiffness, technical units, all six modes along X
// combined by CQC with reduced output: only the modes of the floors, each frame's storey
// table per mode and the envelopes are printed.
TEST(ReportDiRiferimentoSpa, ModaleCQCRidottoInUnitaTecniche) {
  OpzioniCalcolo o;
  o.OutRid = true;
  o.SovrCQC = true;
  const EsitoProgramma e = EseguiSpa(DatiDiProva("modale_cqc_tecnico.dat"), o);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  // The masses as written (30 and 40 t, not a tenth of them): the effective masses of all the
  // modes, p squared for modes normalised to unit modal mass, add up to them.
  double somma = 0;
  for (const ModoStampato& m : ModiStampati(e.righe)) somma += m.p * m.p;
  EXPECT_NEAR(somma, 70, 0.005);
  const int modi = 6;
  const std::vector<Pianta> pianta = {
      {1, 0, 0}, {1, 0, -6}, {0, 1, 0}, {std::cos(3.14159265358979 / 2), 1, 8}};
  for (int k = 1; k <= modi; ++k) {
    SCOPED_TRACE(k);
    Equilibrio(
        ForzeImpalcati(e, k - 1, 2), pianta,
        [&](int i) { return Rigidezze(e, modi * i + k - 1, 2); }, 0.015);
  }
  EXPECT_EQ(LineeCon(e.righe, "coefficienti =").size(), 0u);
  EXPECT_EQ(LineeCon(e.righe, "Sovrapposizione modale effettuata col metodo CQC").size(), 1u);
  const std::vector<double> w = Omega(e);
  ASSERT_EQ(w.size(), 6u);
  bool diversoDaSRSS = false;
  for (int i = 0; i < 4; ++i) {
    const auto inviluppo = Traversi(e, i, 2);
    for (std::size_t r = 0; r < 2; ++r) {
      std::vector<double> x;
      for (int k = 1; k <= modi; ++k) x.push_back(Rigidezze(e, modi * i + k - 1, 2)[r][3]);
      EXPECT_NEAR(inviluppo[r][1], Combinazione(true, w, x), 0.0015) << i << " " << r;
      diversoDaSRSS |= std::fabs(inviluppo[r][1] - Combinazione(false, w, x)) > 0.01;
    }
  }
  EXPECT_TRUE(diversoDaSRSS);
  ConfrontaGolden(Mascherato(e.righe), "modale_cqc_tecnico.out");
}

}  // namespace
}  // namespace qx::prova
