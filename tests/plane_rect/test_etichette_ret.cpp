// Storey, traverso and column numbers beyond their pictures' places in a tall frame: every row
// keeps its label, the field widened by the digit it needs.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

std::string Ripeti(const std::string& v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ", " : "") + v;
  return s + "\n";
}

// 120 storeys of 3 m, two bays of 5 m, vertical loads on every beam and 1 kN on every floor (the
// top sways 3.3 m, within its field).
TEST(EtichetteRet, PianiETraversiDiTreCifre) {
  const int piani = 120;
  std::string d = "RUVEDE, Telaio alto\n3, 120, 2, 0\n1, 2, 3\n" + Ripeti("3", piani) +
                  Ripeti("5", 2) + "30000\nR, 0.3, 0.5\nR, 0.3, 0.6\n";
  for (int f = 0; f < piani; ++f) d += Ripeti("2", 2);
  for (int f = 0; f < piani; ++f) d += Ripeti("1", 3);
  d += "1, 0, 0, 1\n";
  for (int f = 0; f < piani; ++f) d += Ripeti("-30", 2);
  d += Ripeti("1", piani);
  const EsitoProgramma e = EseguiRet(d);
  ASSERT_EQ(e.stato, 0) << e.fatale;
  for (const char* inizio : {"120         3.00", "     120         1.0", "   120          ",
                             "  1 -  2   5.00   120    2  0.30  0.60  0.005400   119    2"})
    EXPECT_FALSE(LineeCon(e.righe, inizio).empty()) << inizio;
  // No row has lost its label to a field of "+".
  for (const std::string& r : e.righe) {
    const std::size_t p = r.find_first_not_of(' ');
    EXPECT_TRUE(p == std::string::npos || r[p] != '+') << r;
  }
}

}  // namespace
}  // namespace qx::prova
