// Malformed rectangular-mesh data files through the whole run, by the robustness harness.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Programmi.h"
#include "tests/support/Robustezza.h"

namespace qx::prova {
namespace {

// Rigid ends, a foundation beam on Winkler soil, every load of a static scheme and a modal
// scheme with a spectrum by points.
const std::string kValido =
    "RUVEDE, Prova\n"
    "3, 2, 2, 11\n"
    "1, 2, 3\n"
    "3, -3\n"
    "3, 3.2, 2.9\n"
    "-0.5, 0, 0\n"
    "1, 5, 4, 1\n"
    "SISTINT\n30000\n"
    "R, 0.3, 0.5\nG, 0.2, 0.15, 0.002\n"
    "1, 0.1, 0.1, 0\n2, 0, 0, 1, 0, 0\n"
    "1, 0, 0.1, 1, 0, 0, 1, 0, 0\n2, 0, 0, 2, 0, 0, 1, 0, 0\n"
    "1, 1, 30, 1, 1, 30, 2, 1, 30, 1, 1, 30\n"
    "1, 1, 1, 1\n-10\n-20, -30\n0, 0, 0, 0\n"
    "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11\n"
    "10, 20\n"
    "0, 0, 0, 2\n40, 50\n1, 2, 0, 0.2, 1, 0.1\n";

IngressiRobustezza TelaioRettangolare() {
  IngressiRobustezza t = IngressiDelProgramma("TelaioRettangolare", CalcoloRet(), kValido, 2, 4);
  t.campi = 115;
  t.parolaChiave = "RUVEDE";
  t.conteggi = {"1e9, 1e9, 1e9, 0", "-3, 2, 1, 0",    "3, -2, 1, 0",  "3, 2, -1, 0",
                "3, 2, 1e9, 0",     "1, 32767, 1, 0", "0.5, 1, 1, 0", "3, 2, 1, 1e300"};
  t.dopoIConteggi = "1,2,3\n";
  t.premessa = "RUVEDE,T\n3,2,2,11\n";
  return t;
}

INSTANTIATE_TEST_SUITE_P(, Robustezza, ::testing::Values(TelaioRettangolare()), NomeIngressi);

}  // namespace
}  // namespace qx::prova
