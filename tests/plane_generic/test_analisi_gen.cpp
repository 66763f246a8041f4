// End-to-end runs of the generic plane frame program whose numbers are checked against
// closed-form results, equilibrium, symmetry and a second unit system, then against the
// golden reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

using namespace qx::prova;

namespace {

constexpr const char* kSpost = "SPOSTAMENTI E ROTAZIONI DEI NODI";
constexpr const char* kAste = "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE";
constexpr const char* kVincoli = "AZIONI SUI VINCOLI ESTERNI";
constexpr const char* kElastici = "AZIONI SUI VINCOLI ELASTICI";
constexpr double kPi = 3.14159265358979323846;

// Sway stiffness of a fixed-base portal with axially rigid members: columns EIc, height h,
// beam EIb, span L (slope-deflection): K = 12 EIc (1 + 6r) / (h^3 (2 + 3r)), r = (EIb/L)/(EIc/h).
struct Portale {
  double E = 3e7, Ic = 0.003125, Ib = 0.0054, h = 4, L = 6;
  double kc() const { return E * Ic / h; }
  double r() const { return (E * Ib / L) / kc(); }
  double K() const { return 12 * E * Ic * (1 + 6 * r()) / (h * h * h * (2 + 3 * r())); }
  // Rotation of the top joints and end moments of a column for a sway d.
  double theta(double d) const { return 3 * (d / h) / (2 + 3 * r()); }
  double Mbase(double d) const { return 2 * kc() * (theta(d) - 3 * d / h); }
  double Mtesta(double d) const { return 2 * kc() * (2 * theta(d) - 3 * d / h); }
};

int Conta(const std::vector<std::string>& righe, const std::string& titolo) {
  int n = 0;
  for (const auto& r : righe) n += r == titolo;
  return n;
}

// Sum of the support actions and their moment about the origin (x, y of the support nodes).
void SommaVincoli(const std::vector<std::vector<double>>& v, const std::vector<double>& x,
                  const std::vector<double>& y, double& fx, double& fy, double& m) {
  fx = fy = m = 0;
  for (const auto& r : v) {
    const int n = static_cast<int>(r[0]);
    fx += r[1];
    fy += r[2];
    m += r[3] - y[n] * r[1] + x[n] * r[2];
  }
}

}  // namespace

TEST(AnalisiGen, PortaleInFormaChiusaEquilibrioESimmetria) {
  const EsitoProgramma e = EseguiGen(DatiDiProva("portale_chiuso.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_TRUE(e.msg.voci.empty());
  const Portale p;
  // Scheme 1: 50 kN at the top of the left column.
  const double d = 50 / p.K();
  const auto s1 = Sezione(e.righe, kSpost, 0);
  ASSERT_EQ(s1.size(), 4u);
  EXPECT_NEAR(s1[1][1], 1000 * d, 6e-4);
  EXPECT_NEAR(s1[2][1], 1000 * d, 6e-4);
  EXPECT_NEAR(s1[1][3], -1000 * p.theta(d), 6e-4);
  const auto a1 = Sezione(e.righe, kAste, 0);
  for (int c : {0, 2}) {
    EXPECT_NEAR(std::fabs(a1[c][1]), std::fabs(p.Mbase(d)), 6e-3);
    EXPECT_NEAR(std::fabs(a1[c][2]), std::fabs(p.Mtesta(d)), 6e-3);
    EXPECT_NEAR(a1[c][3], 25, 6e-3);  // each column takes half the shear
  }
  double fx, fy, m;
  const std::vector<double> x = {0, 0, 0, 6, 6}, y = {0, 0, 4, 4, 0};
  SommaVincoli(Sezione(e.righe, kVincoli, 0), x, y, fx, fy, m);
  EXPECT_NEAR(fx, 50, 0.011);
  EXPECT_NEAR(fy, 0, 0.011);
  EXPECT_NEAR(m, -50 * 4, 0.05);
  // Scheme 2: symmetric load on the beam, no sway, mirrored results.
  const auto s2 = Sezione(e.righe, kSpost, 1);
  for (const auto& r : s2) EXPECT_EQ(r[1], 0);
  EXPECT_EQ(s2[1][2], s2[2][2]);
  EXPECT_EQ(s2[1][3], -s2[2][3]);
  const auto a2 = Sezione(e.righe, kAste, 1);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(a2[0][k], -a2[2][k]);
  EXPECT_EQ(a2[1][1], a2[1][2]);
  const auto v2 = Sezione(e.righe, kVincoli, 1);
  SommaVincoli(v2, x, y, fx, fy, m);
  EXPECT_NEAR(fx, 0, 0.011);
  EXPECT_NEAR(fy, -20 * 6, 0.011);
  EXPECT_NEAR(m, -20 * 6 * 3, 0.05);
  EXPECT_EQ(v2[0][3], -v2[1][3]);
  ConfrontaGolden(Mascherato(e.righe), "portale_chiuso.out");
}

TEST(AnalisiGen, UnitaTecnicheDannoGliStessiSpostamenti) {
  qx::OpzioniCalcolo opz;  // international by default: the data file's SISTEC wins for its run
  const EsitoProgramma t = EseguiGen(DatiDiProva("portale_tecnico.dat"), opz);
  const EsitoProgramma i = EseguiGen(DatiDiProva("portale_chiuso.dat"));
  ASSERT_EQ(t.stato, 0) << Messaggio(t);
  EXPECT_NE(
      std::find(t.righe.begin(), t.righe.end(), "nodo        Fx (t)       Fy (t)       M (tm)"),
      t.righe.end());
  EXPECT_TRUE(t.opz.SistInt);  // the caller's options stay as they were for its next run
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(Sezione(t.righe, kSpost, n), Sezione(i.righe, kSpost, n));
    const auto at = Sezione(t.righe, kAste, n), ai = Sezione(i.righe, kAste, n);
    ASSERT_EQ(at.size(), ai.size());
    for (std::size_t c = 0; c < at.size(); ++c)
      for (int k = 1; k <= 6; ++k) EXPECT_NEAR(10 * at[c][k], ai[c][k], 0.006);
  }
  ConfrontaGolden(Mascherato(t.righe), "portale_tecnico.out");
}

TEST(AnalisiGen, PeriodoDelPortaleAUnPiano) {
  const EsitoProgramma e = EseguiGen(DatiDiProva("portale_modale.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const Portale p;
  const double m = 10, w2 = p.K() / m, T = 2 * kPi * std::sqrt(m / p.K());
  const auto modi = ModiStampati(e.righe);
  ASSERT_EQ(modi.size(), 1u);
  EXPECT_NEAR(modi[0].T, T, 6e-5);
  EXPECT_NEAR(modi[0].omega2 / w2, 1, 1e-5);
  EXPECT_EQ(modi[0].p, 1);
  // Constant spectrum 0.25 g: force 0.25 · 9.81 · m on the traverso, sway F / K.
  const double F = 0.25 * 9.81 * m;
  const auto forze = Sezione(e.righe, " traverso       def.modale    forze (kN)", 0, 1);
  ASSERT_EQ(forze.size(), 1u);
  EXPECT_EQ(forze[0][1], 1);
  EXPECT_NEAR(forze[0][2], F, 0.006);
  const auto s = Sezione(e.righe, kSpost, 0);
  EXPECT_NEAR(s[1][1], 1000 * F / p.K(), 6e-4);
  // One mode: the envelope is its absolute value.
  const auto am = Sezione(e.righe, kAste, 0), av = Sezione(e.righe, kAste, 1);
  for (std::size_t c = 0; c < am.size(); ++c)
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(av[c][k], std::fabs(am[c][k]));
  EXPECT_NEAR(std::fabs(am[0][1]), std::fabs(p.Mbase(F / p.K())), 6e-3);
  ConfrontaGolden(Mascherato(e.righe), "portale_modale.out");
}

TEST(AnalisiGen, TelaioATraviRigideATrePiani) {
  const EsitoProgramma e = EseguiGen(DatiDiProva("taglio_tre_piani.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const double k = 2 * 12 * 3e7 * 0.003125 / 27, m = 10;  // storey stiffness, floor mass
  double massaEfficace = 0;
  std::vector<std::vector<std::vector<double>>> aste;
  const auto modi = ModiStampati(e.righe);
  ASSERT_EQ(modi.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    const auto [T, w2, p, beta] = modi[static_cast<std::size_t>(i - 1)];
    // Chain of equal storeys fixed at the base: omega² = k/m (2 - 2 cos((2i - 1) pi / 7)),
    // shape sin(j (2i - 1) pi / 7).
    const double a = (2 * i - 1) * kPi / 7;
    const double w2atteso = k / m * (2 - 2 * std::cos(a));
    EXPECT_NEAR(w2 / w2atteso, 1, 3e-4) << i;
    EXPECT_NEAR(T, 2 * kPi / std::sqrt(w2atteso), 1e-4) << i;
    double somma = 0, somma2 = 0;
    for (int j = 1; j <= 3; ++j) {
      somma += std::sin(j * a);
      somma2 += std::sin(j * a) * std::sin(j * a);
    }
    const double c = 1 / std::sqrt(m * somma2);  // mass normalisation
    EXPECT_NEAR(std::fabs(p), m * c * std::fabs(somma), 5e-4) << i;
    massaEfficace += p * p;
    const auto forme = Sezione(e.righe, " traverso       def.modale    forze (kN)", i - 1, 1);
    ASSERT_EQ(forme.size(), 3u);
    for (const auto& r : forme) {
      const int j = static_cast<int>(r[0]);
      EXPECT_NEAR(std::fabs(r[1]), c * std::fabs(std::sin(j * a)), 5e-5);
      EXPECT_NEAR(r[2], 9.81 * beta * p * m * r[1], 0.006 + 5e-4 * std::fabs(r[2]));
    }
    // The traverso displacements of the mode are the forces over m omega².
    const auto s = Sezione(e.righe, kSpost, i - 1);
    for (const auto& r : forme) {
      const int nodo = 2 * static_cast<int>(r[0]) + 1;
      EXPECT_NEAR(s[static_cast<std::size_t>(nodo - 1)][1], 1000 * r[2] / (m * w2),
                  6e-4 + 1e-3 * std::fabs(s[static_cast<std::size_t>(nodo - 1)][1]));
    }
    aste.push_back(Sezione(e.righe, kAste, i - 1));
  }
  EXPECT_NEAR(massaEfficace, 3 * m, 2e-3);  // effective masses sum to the total mass
  // SRSS envelope of the printed modal values.
  const auto inv = Sezione(e.righe, kAste, 3);
  ASSERT_EQ(inv.size(), 9u);
  for (std::size_t c = 0; c < inv.size(); ++c)
    for (int q = 1; q <= 6; ++q) {
      double s2 = 0;
      for (const auto& modo : aste) s2 += modo[c][q] * modo[c][q];
      EXPECT_NEAR(inv[c][q], std::sqrt(s2), 0.01) << c << " " << q;
    }
  ConfrontaGolden(Mascherato(e.righe), "taglio_tre_piani.out");
  // Reduced output: the mode printouts and the envelope only.
  qx::OpzioniCalcolo rid;
  rid.OutRid = true;
  const EsitoProgramma r = EseguiGen(DatiDiProva("taglio_tre_piani.dat"), rid);
  ASSERT_EQ(r.stato, 0) << Messaggio(r);
  EXPECT_EQ(Conta(r.righe, kSpost), 1);
  EXPECT_EQ(Conta(r.righe, "ANALISI MODALE - modo 3 "), 1);
  EXPECT_EQ(Sezione(r.righe, kAste, 0), inv);
  ConfrontaGolden(Mascherato(r.righe), "taglio_tre_piani_ridotto.out");
}

TEST(AnalisiGen, MollaRotazionaleESuoloAllaWinkler) {
  const EsitoProgramma e = EseguiGen(DatiDiProva("molle_winkler.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  // Cantilever of height 3 on a rotational spring of 20000 kNm/rad, 10 kN at the top:
  // sway = H h³ / 3EI + H h² / k, base rotation H h / k.
  const double EI = 3e7 * 0.3 * std::pow(0.5, 3) / 12, H = 10, h = 3, kr = 20000;
  const auto s = Sezione(e.righe, kSpost, 0);
  EXPECT_NEAR(s[1][1], 1000 * (H * h * h * h / (3 * EI) + H * h * h / kr), 6e-4);
  EXPECT_NEAR(s[0][3], -1000 * H * h / kr, 6e-4);
  EXPECT_NEAR(s[1][3], -1000 * (H * h / kr + H * h * h / (2 * EI)), 6e-4);
  const auto el = Sezione(e.righe, kElastici, 0);
  ASSERT_EQ(el.size(), 1u);
  EXPECT_TRUE(std::isnan(el[0][1]) && std::isnan(el[0][2]));
  EXPECT_NEAR(el[0][3], -H * h, 0.006);
  // A free beam on Winkler soil under a uniform load settles uniformly by q / (k B), without
  // bending: 20 kN/m on B = 0.8 m and 5 N/cm3.
  EXPECT_NEAR(s[2][2], -1000 * 20 / (0.8 * 5000), 6e-4);
  EXPECT_NEAR(s[3][2], -1000 * 20 / (0.8 * 5000), 6e-4);
  const auto a = Sezione(e.righe, kAste, 0);
  for (int q = 1; q <= 6; ++q) EXPECT_NEAR(a[1][q], 0, 0.006);
  EXPECT_EQ(Conta(e.righe, "SQUILIBRIO NEI NODI"), 0);
  ConfrontaGolden(Mascherato(e.righe), "molle_winkler.out");
}

// Technical units: E in kg/cm2 and forces in t make the stiffness a tenth, the masses are
// read in t and divided by 10, so the period and the displacements stay those of the
// international run, and the forces are a tenth.
TEST(AnalisiGen, ModiInUnitaTecniche) {
  const EsitoProgramma t = EseguiGen(DatiDiProva("portale_modale_tecnico.dat"));
  const EsitoProgramma i = EseguiGen(DatiDiProva("portale_modale.dat"));
  ASSERT_EQ(t.stato, 0) << Messaggio(t);
  const auto modo = [](const EsitoProgramma& e) {
    const auto it = std::find(e.righe.begin(), e.righe.end(), "ANALISI MODALE - modo 1 ");
    return it == e.righe.end() ? std::string() : *(it + 2);
  };
  EXPECT_EQ(modo(t), modo(i));
  EXPECT_NE(modo(t), "");
  EXPECT_EQ(Sezione(t.righe, "MASSE DI PIANO   ", 0, 3),
            Sezione(i.righe, "MASSE DI PIANO   ", 0, 3));
  for (int n = 0; n < 2; ++n) EXPECT_EQ(Sezione(t.righe, kSpost, n), Sezione(i.righe, kSpost, n));
  const auto ft = Sezione(t.righe, " traverso       def.modale     forze (t)", 0, 1);
  const auto fi = Sezione(i.righe, " traverso       def.modale    forze (kN)", 0, 1);
  ASSERT_EQ(ft.size(), 1u);
  ASSERT_EQ(fi.size(), 1u);
  EXPECT_NEAR(10 * ft[0][2], fi[0][2], 0.006);
}
