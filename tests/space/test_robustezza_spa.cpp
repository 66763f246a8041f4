// Malformed space frame data files through the whole run, by the robustness harness.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Programmi.h"
#include "tests/support/Robustezza.h"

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

IngressiRobustezza TelaioSpaziale() {
  IngressiRobustezza t = IngressiDelProgramma("TelaioSpaziale", CalcoloSpa(), kValido, 2, 4);
  t.campi = 229;
  // Fewer bad values than the other programs', each run being longer: empty, negative, not
  // whole, beyond a double, a letter where a number stands (a number where a letter stands
  // comes with the numbers).
  t.cattivi = {"", "-1", "2.5", "1e999999", "R"};
  t.parolaChiave = "DIVEDA";
  t.conteggi = {"1e9, 1, 1, 0", "-5, 1, 1, R",  "5, -1, 1, R",  "5, 1, -1, R",
                "5, 1e9, 1, R", "5, 1, 1e9, R", "5, 1, 1, 1e9", "5, 1, 1, -4"};
  t.premessa = "DIVEDA,T\n5,1,3,4\n";
  return t;
}

INSTANTIATE_TEST_SUITE_P(, Robustezza, ::testing::Values(TelaioSpaziale()), NomeIngressi);

}  // namespace
}  // namespace qx::prova
