// Malformed space frame data files: every run, however the file is cut or whatever a field
// holds, ends as a normal end, one refusal with its message, or one fatal message, never in a
// crash, a hang or an access outside a table (the Debug build checks indices, the sanitizer
// pass the rest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/space/EdificioProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Four rectangular-mesh frames on foundation beams and a grid of four nodes, a generic
// portal standing on two of the grid's columns, a static case with floor forces and frame
// loads, a modal case.
const std::string kValido =
    "DIVEDA, prova di robustezza\n"
    "5, 1, 3, 4\n"
    "R, 0, 0, X\nR, 0, 4, X\nR, 0, 0, Y\nR, 5, 0, Y\nG, 0, 0, X\n"
    "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\nR, 0.8, 1.0\n"
    "2, 1, 1\n1, 2\n3\n1, 5, 1\n2\n1, 1\n3, 1.2, 30\n3, 1.2, 30\n3, 1.2, 30\n1\n"
    "2, 1, 1\n3, 4\n3\n1, 5, 1\n2\n1, 1\n3, 1.2, 30\n3, 1.2, 30\n3, 1.2, 30\n1\n"
    "2, 1, 1\n1, 3\n3\n1, 4, 1\n2\n1, 1\n3, 1.2, 30\n3, 1.2, 30\n3, 1.2, 30\n1\n"
    "2, 1, 11\n2, 4\n3\n1, 4, 1\n2, 0.1, 0.1\n1, 0.1, 0.1, 1, 0.1, 0.1\n3, 1.2, 30\n"
    "3, 1.2, 30\n3, 1.2, 30\n1\n"
    "4, 3, 1, 2\n0, 0, 100\n5, 0, 100\n0, 3, 000\n5, 3, 000\n3, 4, 0\n"
    "T, 1, 3, 1\nT, 2, 4, 1\nT, 3, 4, 2\n1\n1, 1\n2, 2\n"
    "1, 1\n2.5, 2, 100, 50, 20\n"
    "1, 0, 0, 0\n-30\n0, 0, 0\n0, 0, 0, 0\n0, 1, 0, 0\n5, 5\n5, 5, 5, 5\n0, 0, 1, 1\n-10, -10\n"
    "-10, -10, -10, -10\n20\n1, 1\n3, 5, 0, 0\n3, 0, -5\n"
    "3, 0\n2.5, 2, 40, 2\nY\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";

// Runs the data and checks that it ended in one clean way.
void VerificaFinePulita(const std::string& dati, const std::string& etichetta) {
  const EsitoProgramma e = EseguiSpa(dati);
  ASSERT_TRUE(e.stato == 0 || e.stato == 1 || e.stato == 3) << etichetta;
  if (e.stato == 0) {
    EXPECT_TRUE(e.msg.voci.empty()) << etichetta << ": " << Messaggio(e);
  }
  if (e.stato == 1) {
    ASSERT_EQ(e.msg.voci.size(), 1u) << etichetta;
    const std::string& t = e.msg.voci[0].testo;
    EXPECT_TRUE(t.rfind("Esecuzione interrotta: ", 0) == 0 ||
                t == "Lettura dati impossibile: il File dati è incompleto")
        << etichetta << ": " << t;
  }
  if (e.stato == 3) {
    EXPECT_FALSE(e.fatale.empty()) << etichetta;
  }
}

TEST(RobustezzaSpa, FileValidoFinisceNormalmente) {
  const EsitoProgramma e = EseguiSpa(kValido);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_TRUE(e.altri.empty());
  EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), 2u);
  EXPECT_TRUE(LineeCon(e.righe, "SQUILIBRIO NEI NODI").empty());
}

TEST(RobustezzaSpa, FileTroncatiAOgniByte) {
  for (std::size_t n = 0; n < kValido.size(); ++n)
    VerificaFinePulita(kValido.substr(0, n), "troncato a " + std::to_string(n));
}

TEST(RobustezzaSpa, CampiSostituitiDaValoriCattivi) {
  // Empty, negative, not whole, beyond a double, a letter where a number stands (a number
  // where a letter stands comes with the numbers).
  const std::vector<std::string> cattivi = {"", "-1", "2.5", "1e999999", "R"};
  // Every field of the valid file in turn.
  std::vector<std::pair<std::size_t, std::size_t>> campi;
  for (std::size_t i = kValido.find('\n') + 1; i < kValido.size();) {
    std::size_t fine = kValido.find_first_of(",\n", i);
    campi.emplace_back(i, fine - i);
    i = fine + 1;
    while (i < kValido.size() && kValido[i] == ' ') ++i;
  }
  ASSERT_GT(campi.size(), 150u);
  for (const auto& [inizio, lunghezza] : campi) {
    for (const std::string& c : cattivi) {
      std::string dati = kValido;
      dati.replace(inizio, lunghezza, c);
      VerificaFinePulita(dati, "campo a " + std::to_string(inizio) + " = \"" + c + "\"");
    }
  }
}

}  // namespace
}  // namespace qx::prova
