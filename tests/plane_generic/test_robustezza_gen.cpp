// Malformed generic plane frame data files through the whole run, by the robustness harness.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Programmi.h"
#include "tests/support/Robustezza.h"

namespace qx::prova {
namespace {

// Every kind of node, member and section record, a static scheme with nodal and member loads
// and a modal scheme with an EC8 spectrum.
const std::string kValido =
    "DUVARU, Prova di robustezza\n"
    "6, 6, 1, 3\n"
    "0, 0, 111\n0, 3, 000\n5, 3, 000\n5, 0, 11C, 20000\n8, 0, 100\n12, 0, 100\n"
    "2, 3, 0\n"
    "SISTINT\n30000\nR, 0.3, 0.5\nG, 0.2, 0.15, 0.002\nR, 0.8, 0.6\n"
    "T, 1, 2, 1\nTR, 2, 3, 1, 0.1, 0.2\nT, 4, 3, 2\nP, 2, 4, 2\nW, 4, 5, 3, 0.8, 5\n"
    "WR, 5, 6, 3, 0.8, 5, 0.2, 0.2\n"
    "1, 2\n2, 10, 0, 0\n2, 0, -20\n5, 0, -10\n"
    "M=1, 0, 0\n10\n3, 0.25, 3.5, B\n";

IngressiRobustezza TelaioGenerico() {
  IngressiRobustezza t = IngressiDelProgramma("TelaioGenerico", CalcoloGen(), kValido, 2, 0);
  t.campi = 90;
  // A spring constant of 1e-300 is printed with an exponent of three digits, wider than its
  // picture's two.
  t.fatali.push_back("Errore in Numformat: Si stà cercando di stampare un numero troppo grande");
  t.parolaChiave = "DUVARU";
  t.conteggi = {"1e9, 1e9, 1e9, 0", "-4, 3, 1, 1",    "4, -3, 1, 1",  "4, 3, -1, 1",
                "4, 3, 1, -1",      "32768, 1, 0, 1", "4, 3, 1e9, 1", "4, 3, 1, 1e300"};
  t.dopoIConteggi = "0, 0, 111\n";
  t.premessa = "DUVARU,T\n3,3,0,2\n";
  return t;
}

INSTANTIATE_TEST_SUITE_P(, Robustezza, ::testing::Values(TelaioGenerico()), NomeIngressi);

}  // namespace
}  // namespace qx::prova
