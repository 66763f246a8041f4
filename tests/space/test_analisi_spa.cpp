// End-to-end runs of the space frame program checked against independent truth: statics of
// a determinate plan, the plan turned by a right angle, equivalent ways of giving one load,
// the same frame through the generic plane program, a foundation grid on very stiff soil.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/space/EdificioProva.h"
#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Storey table of frame i (from 1) in the n-th solved part of the report: per traverso from
// the top, its number, storey force, shear, displacement, drift and stiffness.
std::vector<std::vector<double>> Rigidezze(const EsitoProgramma& e, int i, int telai, int n = 0) {
  return Sezione(e.righe, "Rigidezza del telaio a ciascun piano", n * telai + i - 1, 3);
}

std::vector<std::vector<double>> Movimenti(const EsitoProgramma& e, int n = 0) {
  return Sezione(e.righe, "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI", n, 4);
}

std::string Forza(double x0, double y0, double fx, double fy, double mz) {
  std::ostringstream s;
  s << "1, 0\n" << x0 << ", " << y0 << ", " << fx << ", " << fy << ", " << mz << "\n";
  return s.str();
}

TEST(AnalisiSpa, PianoStaticamenteDeterminato) {
  // Fx = 10, Fy = 5, Mz = 3 at (3, 1): the torque about the origin is 3 + 3 5 - 1 10 = 8.
  // Frame forces from equilibrium alone: F3 = Fy; -6 F2 + 4 F3 = 8; F1 + F2 = Fx.
  const double F3 = 5, F2 = (4 * F3 - 8) / 6.0, F1 = 10 - F2;
  for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{1, 1}}) {
    const EsitoProgramma e = EseguiSpa(TrePortali(Forza(3, 1, 10, 5, 3), a, b).Testo());
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    const double attese[3] = {F1, F2, F3};
    for (int i = 1; i <= 3; ++i) {
      const auto r = Rigidezze(e, i, 3);
      ASSERT_EQ(r.size(), 1u);
      EXPECT_NEAR(r[0][1], attese[i - 1], 0.005) << "telaio " << i << ", sezioni " << a << b;
      EXPECT_NEAR(r[0][2], attese[i - 1], 0.005);
      // The supports of the frame take its storey force back.
      const auto vincoli = Sezione(e.righe, "AZIONI SUI VINCOLI ESTERNI", i - 1, 3);
      ASSERT_EQ(vincoli.size(), 2u);
      EXPECT_NEAR(vincoli[0][1] + vincoli[1][1], attese[i - 1], 0.011);
    }
  }
}

// The plan of the three portals turned by 90 degrees: each position (x, y) goes to (-y, x)
// and each angle grows by 90, the force (Fx, Fy) becomes (-Fy, Fx).
TEST(AnalisiSpa, PiantaRuotataDiNovantaGradi) {
  EdificioProva b = TrePortali(Forza(3, 1, 10, 5, 3), 1, 2);
  EdificioProva r = TrePortali(Forza(-1, 3, -5, 10, 3), 1, 2);
  r.telai[0].direzione = r.telai[1].direzione = "90";
  r.telai[1].x = -6;
  r.telai[1].y = 0;
  r.telai[2].x = 0;
  r.telai[2].y = 4;
  r.telai[2].direzione = "180";
  const EsitoProgramma e = EseguiSpa(b.Testo()), f = EseguiSpa(r.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  ASSERT_EQ(f.stato, 0) << Messaggio(f);
  const auto m = Movimenti(e), n = Movimenti(f);
  ASSERT_EQ(m.size(), 1u);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_NEAR(n[0][1], -m[0][2], 0.0011);
  EXPECT_NEAR(n[0][2], m[0][1], 0.0011);
  EXPECT_NEAR(n[0][3], m[0][3], 0.0011);
  // Every frame's results alike: the result tables, value by value.
  for (const char* t : {"OUTPUT.SPO", "OUTPUT.AST"}) {
    const auto a = Colonna(e.tabelle.at(t), 1), c = Colonna(f.tabelle.at(t), 1);
    ASSERT_EQ(a.size(), c.size());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], c[k], 0.0011) << t << " " << k;
  }
}

TEST(AnalisiSpa, DirezioneYComeNovantaGradi) {
  EdificioProva y = TrePortali(Forza(3, 1, 10, 5, 3), 1, 2);
  EdificioProva g = y;
  g.telai[2].direzione = "90";
  const EsitoProgramma e = EseguiSpa(y.Testo()), f = EseguiSpa(g.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  ASSERT_EQ(e.righe.size(), f.righe.size());
  for (std::size_t k = 1; k < e.righe.size(); ++k) EXPECT_EQ(e.righe[k], f.righe[k]) << k;
  EXPECT_EQ(e.tabelle, f.tabelle);
}

TEST(AnalisiSpa, ForzaFuoriOrigineComeForzaNellOrigineConIlSuoMomento) {
  const EsitoProgramma e = EseguiSpa(TrePortali(Forza(3, 1, 10, 5, 3), 1, 2).Testo());
  const EsitoProgramma f = EseguiSpa(TrePortali(Forza(0, 0, 10, 5, 8), 1, 2).Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  ASSERT_EQ(f.stato, 0) << Messaggio(f);
  EXPECT_FALSE(Da(e.righe, "RISULTATI").empty());
  EXPECT_EQ(Da(e.righe, "RISULTATI"), Da(f.righe, "RISULTATI"));
}

TEST(AnalisiSpa, ForzaOrizzontaleSulTelaioComeForzaSullImpalcato) {
  // 12 kN on frame 2's traverso node 3 (its first node), or on the floor at a point of
  // frame 2's line (y = 6).
  const std::string sul_telaio =
      std::string("0, 1\n") + kNessunCarico + "1, 0\n3, 12, 0, 0\n" + kNessunCarico;
  const EsitoProgramma e = EseguiSpa(TrePortali(sul_telaio, 1, 2).Testo());
  const EsitoProgramma f = EseguiSpa(TrePortali(Forza(1, 6, 12, 0, 0), 1, 2).Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  ASSERT_EQ(f.stato, 0) << Messaggio(f);
  EXPECT_EQ(Movimenti(e), Movimenti(f));
  for (int i = 1; i <= 3; ++i) {
    const auto a = Rigidezze(e, i, 3), b = Rigidezze(f, i, 3);
    ASSERT_EQ(a.size(), 1u);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(a[0][k], b[0][k], 1e-9) << i << " " << k;
  }
  for (const char* t : {"OUTPUT.SPO", "OUTPUT.AST"}) {
    const auto a = Colonna(e.tabelle.at(t), 1), c = Colonna(f.tabelle.at(t), 1);
    ASSERT_EQ(a.size(), c.size());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], c[k], 0.0011) << t << " " << k;
  }
}

}  // namespace
}  // namespace qx::prova

namespace qx::prova {
namespace {

// A one-storey rectangular-mesh frame of two column lines on a foundation beam of soil
// modulus K: plan numbers a and b, bay `luce`, cantilevers of 1 m.
TelaioProva Maglia(int a, int b, double luce, double K) {
  std::ostringstream s;
  s << "2, 1, 1\n" << a << ", " << b << "\n3\n1, " << luce << ", 1\n2\n1, 1\n";
  for (int t = 0; t <= 2; ++t) s << "3, 1.2, " << K << "\n";
  TelaioProva t;
  t.tipo = "R";
  t.dati = s.str();
  t.impalcati = "1\n";
  return t;
}

// Four such frames around a 5 x 4 plan, each corner column shared by an X and a Y frame.
EdificioProva Fondazioni(double K, const std::string& graticcio) {
  EdificioProva b;
  b.graticcio = graticcio;
  b.sezioni = {"R, 0.3, 0.5", "R, 0.3, 0.6", "R, 0.8, 1.0"};
  TelaioProva x1 = Maglia(1, 2, 5, K), x2 = Maglia(3, 4, 5, K), y1 = Maglia(1, 3, 4, K),
              y2 = Maglia(2, 4, 4, K);
  x2.y = 4;
  y2.x = 5;
  y1.direzione = y2.direzione = "Y";
  b.telai = {x1, x2, y1, y2};
  b.casi = "1, 0\n2.5, 2, 100, 50, 20\n";
  return b;
}

TEST(AnalisiSpa, GraticcioSuSuoloRigidissimoComeSenzaGraticcio) {
  const EsitoProgramma g = EseguiSpa(Fondazioni(1e6, "4").Testo());
  const EsitoProgramma n = EseguiSpa(Fondazioni(1e6, "0").Testo());
  ASSERT_EQ(g.stato, 0) << Messaggio(g);
  ASSERT_EQ(n.stato, 0) << Messaggio(n);
  EXPECT_EQ(LineeCon(g.righe, "E' presente un graticcio").at(0),
            "E' presente un graticcio di travi di fondazione che consta di 4 nodi");
  EXPECT_EQ(LineeCon(n.righe, "Non è presente il graticcio").size(), 1u);
  const auto a = Movimenti(g), b = Movimenti(n);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(a[0][k], b[0][k], 1e-3 * std::fabs(b[0][k]) + 1e-3);
  EXPECT_GT(std::fabs(b[0][1]), 0.1);
  // On ordinary soil the grid ties the feet of crossing frames together: the floors move
  // otherwise.
  const EsitoProgramma g30 = EseguiSpa(Fondazioni(30, "4").Testo());
  const EsitoProgramma n30 = EseguiSpa(Fondazioni(30, "0").Testo());
  ASSERT_EQ(g30.stato, 0) << Messaggio(g30);
  EXPECT_GT(std::fabs(Movimenti(g30)[0][1] - Movimenti(n30)[0][1]), 0.01);
}

}  // namespace
}  // namespace qx::prova

namespace qx::prova {
namespace {

TEST(EsempiSpa, LEsempioSiCalcola) {
  const EsitoProgramma e =
      EseguiSpa(DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_TRUE(e.msg.voci.empty());
  EXPECT_TRUE(e.altri.empty());
  EXPECT_TRUE(LineeCon(e.righe, "SQUILIBRIO NEI NODI").empty());
  EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), 2u);
  EXPECT_EQ(LineeCon(e.righe, "T = ").size(), 4u);
}

}  // namespace
}  // namespace qx::prova
