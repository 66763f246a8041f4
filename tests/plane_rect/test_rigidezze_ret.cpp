// Storey stiffness of the telai through whole runs: the telai found, the table against the
// shears and drifts it prints, and the frames where the traversi are not the floors.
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
