// Malformed rectangular-mesh data files through the whole run, by the robustness harness.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Programmi.h"
#include "tests/support/Robustezza.h"
#include "tests/support/SezioniReport.h"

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
  IngressiRobustezza t;
  t.nome = "TelaioRettangolare";
  t.esegui = [](const std::string& dati) { return EseguiRet(dati); };
  t.valido = kValido;
  t.verificaValido = [](const EsitoProgramma& e) {
    EXPECT_EQ(e.tabelle.size(), 4u);
    EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), 2u);
    EXPECT_TRUE(LineeCon(e.righe, "SQUILIBRIO NEI NODI").empty());
  };
  t.inizioCampi = kValido.find('\n') + 1;
  t.campi = 115;
  t.cattivi = {"",       "abc",    "-1", "0",       "2.5", "1e999999", "99999999999",
               "-32769", "1e-300", "R ", "\x01\xff"};
  t.parolaChiave = "RUVEDE";
  for (const char* d : {"1e9, 1e9, 1e9, 0", "-3, 2, 1, 0", "3, -2, 1, 0", "3, 2, -1, 0",
                        "3, 2, 1e9, 0", "1, 32767, 1, 0", "0.5, 1, 1, 0", "3, 2, 1, 1e300"})
    t.estremi.emplace_back(d, std::string("RUVEDE, T\n") + d + "\n1,2,3\n");
  t.casuali = 100;
  t.premessa = "RUVEDE,T\n3,2,2,11\n";
  return t;
}

INSTANTIATE_TEST_SUITE_P(, Robustezza, ::testing::Values(TelaioRettangolare()), NomeIngressi);

}  // namespace
}  // namespace qx::prova
