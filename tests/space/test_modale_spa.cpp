// Modal cases of the space frame checked against independent truth: the effective masses of
// all modes add up to the floor masses, the envelopes recombine from the printed modes by the
// SRSS and CQC formulas, and a plan whose X modes are one plane frame's gives that frame's
// periods and static displacements in the generic plane program.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/space/EdificioProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Four portals around the origin: along X at y = -3 and y = 3, along Y at x = -3 and x = 3,
// the Y ones `luceY` wide and with columns of section `colonneY` (2: 30 x 120); `piani`
// floors.
EdificioProva Quattro(int piani, double luceY, const std::string& casi, int colonneY = 1) {
  EdificioProva b;
  b.impalcati = piani;
  b.sezioni = {"R, 0.3, 0.5", "R, 0.3, 1.2"};
  TelaioProva x1 = Portale(piani), x2 = Portale(piani), y1 = Portale(piani, 3, luceY, colonneY),
              y2 = Portale(piani, 3, luceY, colonneY);
  x1.y = -3;
  x2.y = 3;
  y1.x = -3;
  y2.x = 3;
  y1.direzione = y2.direzione = "Y";
  b.telai = {x1, x2, y1, y2};
  b.casi = casi;
  return b;
}

TEST(ModaleSpa, LeMasseEfficaciSommanoLeMasseDegliImpalcati) {
  // Mass centres off the axes: every mode couples translation and rotation.
  const std::string caso = "6, 0\n0.7, -0.4, 30, 2.5\n-0.5, 0.6, 45, 2\nX\n1, 1, 0.5, 0.25\n";
  for (const char* sistema : {"SISTINT\n30000", "SISTEC\n300000"}) {
    EdificioProva b = Quattro(2, 5, caso);
    b.modulo = sistema;
    const EsitoProgramma e = EseguiSpa(b.Testo());
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    const auto m = ModiStampati(e.righe);
    ASSERT_EQ(m.size(), 6u);
    double somma = 0;
    for (const ModoStampato& k : m) somma += k.p * k.p;  // modes are mass-normalised
    // The masses are used as read in both unit systems.
    EXPECT_NEAR(somma, 75, 0.01) << sistema;
  }
}

// Per mode k and for the envelope: frame i's displacement of traverso 1 (mm), when every
// frame before it prints each mode and its envelope.
std::vector<double> Traverso1(const EsitoProgramma& e, int i, int modi) {
  std::vector<double> v;
  for (int k = 0; k <= modi; ++k) {
    const auto r =
        Sezione(e.righe, "SPOSTAMENTO ORIZZONTALE DEI TRAVERSI", (i - 1) * (modi + 1) + k, 4);
    v.push_back(r.empty() ? NAN : r[0][1]);
  }
  return v;
}

double Rho(double wi, double wj) {
  const double r = wi / wj, xi = 0.05;
  return 8 * xi * xi * (1 + r) * std::pow(r, 1.5) /
         (std::pow(1 - r * r, 2) + 4 * xi * xi * r * std::pow(1 + r, 2));
}

// The envelope of a diagonal frame, which both translation modes move, recomputed from the
// printed modes: SRSS, and CQC with the coefficients of the printed periods.
void VerificaInviluppi(int colonneY, double rapporto_minimo, double rapporto_massimo) {
  const std::string caso = "3, 0\n0.3, 0.2, 200, 2\n30\n1, 1, 0.5, 1\n";
  EdificioProva b = Quattro(1, 4.2, caso, colonneY);
  b.sezioni.push_back("R, 0.05, 0.05");  // a slender frame, which hardly changes the modes
  b.telai.push_back(Portale(1, 3, 4, 3, 3));
  b.telai.back().direzione = "45";
  const EsitoProgramma s = EseguiSpa(b.Testo());
  OpzioniCalcolo cqc;
  cqc.SovrCQC = true;
  const EsitoProgramma c = EseguiSpa(b.Testo(), cqc);
  ASSERT_EQ(s.stato, 0) << Messaggio(s);
  ASSERT_EQ(c.stato, 0) << Messaggio(c);
  const auto modi = ModiStampati(c.righe);
  ASSERT_EQ(modi.size(), 3u);
  const auto x = Traverso1(c, 5, 3);
  double srss = 0, q = 0;
  for (int i = 0; i < 3; ++i) {
    srss += x[i] * x[i];
    for (int j = 0; j < 3; ++j) q += x[i] * Rho(1 / modi[i].T, 1 / modi[j].T) * x[j];
  }
  EXPECT_NEAR(Traverso1(s, 5, 3)[3], std::sqrt(srss), 0.002);
  EXPECT_NEAR(x[3], std::sqrt(q), 0.002 + 1e-3 * x[3]);
  const double rapporto = x[3] / std::sqrt(srss);
  EXPECT_GE(rapporto, rapporto_minimo);
  EXPECT_LE(rapporto, rapporto_massimo);
}

TEST(ModaleSpa, CQCESRSSConModiVicini) {
  // The Y portals slightly wider than the X ones: X and Y modes close, strongly correlated.
  VerificaInviluppi(1, 1.1, 1.5);
}

TEST(ModaleSpa, CQCESRSSConModiLontani) {
  // The Y portals on much stiffer columns: periods far apart, CQC close to SRSS.
  VerificaInviluppi(2, 0.98, 1.02);
}

TEST(ModaleSpa, CoefficientiCQCNelReport) {
  const std::string caso = "3, 0\n0, 0, 200, 2\n45\n1, 1, 0.5, 1\n";
  OpzioniCalcolo cqc;
  cqc.SovrCQC = true;
  const EsitoProgramma c = EseguiSpa(Quattro(1, 4.2, caso).Testo(), cqc);
  ASSERT_EQ(c.stato, 0);
  EXPECT_EQ(LineeCon(c.righe, "Sovrapposizione modale").at(0),
            "Sovrapposizione modale effettuata col metodo CQC");
  EXPECT_EQ(LineeCon(c.righe, "smorzamento").at(0), "smorzamento  =   5.00 %");
  const auto modi = ModiStampati(c.righe);
  const std::string coeff = LineeCon(c.righe, "coefficienti =").at(0);
  EXPECT_NEAR(std::stod(coeff.substr(21, 7)), Rho(1 / modi[0].T, 1 / modi[1].T), 0.001);
  // Reduced output: only the method line.
  cqc.OutRid = true;
  const EsitoProgramma r = EseguiSpa(Quattro(1, 4.2, caso).Testo(), cqc);
  EXPECT_EQ(LineeCon(r.righe, "Sovrapposizione modale").size(), 1u);
  EXPECT_TRUE(LineeCon(r.righe, "smorzamento").empty());
  EXPECT_TRUE(LineeCon(r.righe, "coefficienti").empty());
}

// A two-storey portal along X at y = 0 and two along Y: loads and masses on the X frame's
// line leave the Y frames out of the X modes and of the X static solution.
EdificioProva UnTelaioInX(const std::string& casi) {
  EdificioProva b = Quattro(2, 5, casi);
  b.telai[0].y = 0;
  b.telai.erase(b.telai.begin() + 1);
  return b;
}

// The same portal for the generic program: nodes, traversi and members as Portale writes
// them; then the loads 10 and 20 kN on the first node of each traverso, and two modes with
// the same masses and spectrum.
const char* kPortaleGenerico =
    "DUVARU, portale\n6, 6, 2, 1\n0, 0, 111\n4, 0, 111\n0, 3, 000\n4, 3, 000\n0, 6, 000\n"
    "4, 6, 000\n3, 4, 0\n5, 6, 0\nSISTINT\n30000\nR, 0.3, 0.5\nT, 1, 3, 1\nT, 2, 4, 1\n"
    "T, 3, 4, 1\nT, 3, 5, 1\nT, 4, 6, 1\nT, 5, 6, 1\n2, 0\n3, 10, 0, 0\n5, 20, 0, 0\n"
    "M=2, 0, 0\n40, 30\n1, 1, 0.5, 0.25\n";

TEST(ModaleSpa, UnTelaioComeNelProgrammaPiano) {
  const EsitoProgramma p = EseguiGen(kPortaleGenerico);
  ASSERT_EQ(p.stato, 0) << Messaggio(p);
  const EsitoProgramma e =
      EseguiSpa(UnTelaioInX("1, 0\n2, 0, 20, 0, 0\n1.5, 0, 10, 0, 0\n"
                            "6, 0\n2, 0, 30, 4\n2, 0, 40, 4\nX\n1, 1, 0.5, 0.25\n")
                    .Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  // Static: every displacement of the X frame.
  const auto piano = Sezione(p.righe, "SPOSTAMENTI E ROTAZIONI DEI NODI", 0, 3);
  const auto spazio = Sezione(e.righe, "SPOSTAMENTI E ROTAZIONI DEI NODI", 0, 3);
  ASSERT_EQ(piano.size(), 6u);
  ASSERT_EQ(spazio.size(), 6u);
  for (int n = 0; n < 6; ++n)
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(spazio[n][k], piano[n][k], 0.0011) << n << k;
  EXPECT_GT(piano[5][1], 0.1);
  // Modes: the two with a participation along X are the plane frame's.
  const auto mp = ModiStampati(p.righe), ms = ModiStampati(e.righe);
  ASSERT_EQ(mp.size(), 2u);
  std::vector<ModoStampato> x;
  for (const ModoStampato& m : ms)
    if (std::fabs(m.p) > 1e-3) x.push_back(m);
  ASSERT_EQ(x.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(x[k].T, mp[k].T, 1e-4);
    EXPECT_NEAR(std::fabs(x[k].p), std::fabs(mp[k].p), 1e-4);
  }
}

}  // namespace
}  // namespace qx::prova
