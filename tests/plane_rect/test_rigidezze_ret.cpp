// Storey stiffness of the telai through whole runs: the telai found, the table against the
// shears and drifts it prints and against the closed form of a portal, the storeys where no
// stiffness can be computed (vertical loads alone) or printed (too wide for its field), and
// the frames where the traversi are not the floors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

const char* kImpossibile =
    "Impossibile effettuare il calcolo delle rigidezze perchè il numero di piani è diverso dal "
    "numero di traversi inestensibili";

// n lines, one floor of 3 m, spans of 4 m; every beam of section `trave`; horizontal force F.
std::string Fila(int n, int trave, const std::string& schema) {
  std::string s = "RUVEDE, Fila\n" + std::to_string(n) + ", 1, 2, 0\n";
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i < n ? ", " : "\n");
  s += "3\n";
  for (int i = 1; i < n; ++i) s += i < n - 1 ? "4, " : "4\n";
  s += "30000\nR, 0.3, 0.5\nG, 0.1, 0.08, 0\n";
  for (int i = 1; i < n; ++i) s += std::to_string(trave) + (i < n - 1 ? ", " : "\n");
  for (int i = 1; i <= n; ++i) s += i < n ? "1, " : "1\n";
  return s + schema;
}

TEST(RigidezzeRet, PiuDiVentiTelai) {
  // Beams of inertia 0 tie the floor into one traverso but join no telai: 25 telai.
  const EsitoProgramma e = EseguiRet(Fila(25, 2, "0, 0, 0, 1\n100\n"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const auto righe = Sezione(e.righe, "    RIGIDEZZE DEI TELAI:", 0, 3);
  ASSERT_EQ(righe.size(), 25u);
  double taglio = 0;
  for (std::size_t t = 0; t < righe.size(); ++t) {
    EXPECT_EQ(righe[t][0], static_cast<double>(t + 1));  // telaio number, floor 1
    taglio += righe[t][2];
  }
  EXPECT_NEAR(taglio, 100, 0.05 * 25);
  // With beams of non-zero inertia the frame is one telaio.
  const EsitoProgramma uno = EseguiRet(Fila(25, 1, "0, 0, 0, 1\n100\n"));
  const auto r1 = Sezione(uno.righe, "    RIGIDEZZE DEI TELAI:", 0, 3);
  ASSERT_EQ(r1.size(), 1u);
  EXPECT_NEAR(r1[0][2], 100, 0.05);
}

TEST(RigidezzeRet, SpostamentoRelativoNulloDaPiu) {
  // Inextensible columns and only vertical nodal forces: nothing moves, the drift is exactly 0
  // and the stiffness has no finite value.
  OpzioniCalcolo o;
  o.DefEst = false;
  const EsitoProgramma e = EseguiRet(Fila(3, 1, "0, 0, 1, 0\n-10, -10, -10\n"), o);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const auto tit = LineeCon(e.righe, "       1      1");
  ASSERT_EQ(tit.size(), 1u);
  EXPECT_EQ(tit[0], "       1      1              0.0            0.000             ++++++++");
}

// A portal of two lines 4 m apart, one floor of 3 m, fixed feet: columns of section 1, the
// beam of section 2; a horizontal force of 100 kN on the floor.
std::string Portale(const std::string& colonne, const std::string& trave) {
  return "RUVEDE, Portale\n2, 1, 2, 0\n1, 2\n3\n4\n30000\n" + colonne + "\n" + trave +
         "\n2\n1, 1\n0, 0, 0, 1\n100\n";
}

TEST(RigidezzeRet, PortaleComeLaFormulaChiusa) {
  // Inextensible columns: the sway stiffness of a portal with fixed feet is
  // 24 E Ic / h^3 (1 + 6 r) / (4 + 6 r), r = (Ib / L) / (Ic / h).
  OpzioniCalcolo o;
  o.DefEst = false;
  const EsitoProgramma e = EseguiRet(Portale("R, 0.3, 0.5", "R, 0.3, 0.6"), o);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const auto r = Sezione(e.righe, "    RIGIDEZZE DEI TELAI:", 0, 3);
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(r[0].size(), 5u);
  const double E = 3E7, Ic = 0.3 * 0.125 / 12, Ib = 0.3 * 0.216 / 12, h = 3, L = 4;
  const double rho = (Ib / L) / (Ic / h);
  const double k = 24 * E * Ic / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho) / 1000;  // kN/mm
  EXPECT_NEAR(r[0][2], 100, 0.05);  // the storey shear carries the whole force
  EXPECT_NEAR(r[0][3], 100 / k, 0.0005);
  EXPECT_NEAR(r[0][4], k, 0.005);
  // The printed stiffness is the printed shear over the printed drift, within their rounding.
  EXPECT_NEAR(r[0][4], r[0][2] / r[0][3], 0.03);
}

TEST(RigidezzeRet, RigidezzaTroppoGrandePerIlCampo) {
  // Columns and beam of 10 m^4, inextensible columns: 172,549 kN/mm by the formula above,
  // wider than "#####.##". The field is filled with "+" and the run ends normally: a
  // stiffness is no result that failed to print.
  OpzioniCalcolo o;
  o.DefEst = false;
  const EsitoProgramma e = EseguiRet(Portale("G, 1, 0.8, 10", "G, 1, 0.8, 10"), o);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const auto riga = LineeCon(e.righe, "       1      1");
  ASSERT_EQ(riga.size(), 1u);
  EXPECT_EQ(riga[0], "       1      1            100.0            0.001             ++++++++");
}

TEST(RigidezzeRet, SoliCarichiVerticaliSenzaRigidezza) {
  // Vertical loads alone: the storey shear is 0 by equilibrium, and on a symmetric frame so
  // is the drift; what the solution gives for them is rounding, whose ratio is no stiffness
  // (it printed 485.80 and 3479.24 kN/mm here). Every stiffness is filled with "+".
  struct Caso {
    const char* luci;
    bool DefEst;
  };
  for (const Caso& c : {Caso{"4, 4", true}, Caso{"4, 4", false}, Caso{"4, 6.5", true}}) {
    OpzioniCalcolo o;
    o.DefEst = c.DefEst;
    const std::string dati = std::string("RUVEDE, Carichi verticali\n3, 2, 2, 0\n1, 2, 3\n3, 3\n") +
                             c.luci +
                             "\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\n2, 2\n2, 2\n1, 1, 1\n1, 1, 1\n"
                             "1, 0, 0, 0\n-30, -30\n-30, -30\n";
    const EsitoProgramma e = EseguiRet(dati, o);
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    const auto r = Sezione(e.righe, "    RIGIDEZZE DEI TELAI:", 0, 3);
    ASSERT_EQ(r.size(), 2u) << c.luci;
    for (const auto& piano : r) {
      EXPECT_EQ(piano[piano.size() - 3], 0) << c.luci << " " << c.DefEst;  // shear 0.0
      EXPECT_TRUE(std::isnan(piano.back())) << c.luci << " " << c.DefEst;
    }
  }
}

TEST(RigidezzeRet, DueTraversiSuUnPiano) {
  // A gap in the beams of the floor: two traversi on one floor, none being the floor.
  std::string dati = Fila(4, 1, "0, 0, 0, 1\n30, 20\n");
  dati.replace(dati.find("1, 1, 1\n1, 1, 1, 1"), 7, "1, 0, 1");
  const EsitoProgramma e = EseguiRet(dati);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_EQ(LineeCon(e.righe, "Impossibile").size(), 1u);
  EXPECT_EQ(LineeCon(e.righe, "Impossibile")[0], kImpossibile);
  EXPECT_TRUE(LineeCon(e.righe, "    RIGIDEZZE DEI TELAI:").empty());
  // The traverso displacements without the relative column.
  EXPECT_EQ(LineeCon(e.righe, " traverso      spostamento")[0], " traverso      spostamento");
  EXPECT_TRUE(LineeCon(e.righe, "              assoluto (mm)").empty());
}

}  // namespace
}  // namespace qx::prova
