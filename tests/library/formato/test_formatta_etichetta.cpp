// Whole-number labels: the picture's result while they fit, a wider field when they do not.
#include <gtest/gtest.h>

#include <string>

#include "library/formato/FormattaNumero.h"

namespace qx {
namespace {

TEST(FormattaEtichetta, UgualeSeCiStaAltrimentiPiuLarga) {
  const struct {
    const char* modello;
    double etichetta;
    const char* atteso;
  } casi[] = {
      {"###    ", 7, "  7    "},
      {"###    ", 999, "999    "},
      {"###    ", 1000, "1000    "},
      {" ###", 12345, " 12345"},
      {"  ###      ", 1234, "  1234      "},
      {"   ##          ", 150, "   150          "},
      {"CondCar ##", 100, "CondCar 100"},
      {"###", -100, "-100"},
      {"###", 0, "  0"},
      // Not a label: as FormattaNumero, "+" and all.
      {"###", 2.5, "  3"},
      {"###", 1000.5, "+++"},
      {"##.#", 1000, "++++"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(FormattaEtichetta(c.modello, c.etichetta), c.atteso) << c.etichetta;
    std::string coda = "x";
    FormattaEtichetta(coda, c.modello, c.etichetta);
    EXPECT_EQ(coda, std::string("x") + c.atteso);
  }
  // Wherever the label fits, the very text of FormattaNumero.
  for (const char* m : {"###    ", " ###", "   ##          ", "#", "a ## b"})
    for (int v = -120; v <= 1200; ++v)
      if (FormattaNumero(m, v).find('+') == std::string::npos) {
        ASSERT_EQ(FormattaEtichetta(m, v), FormattaNumero(m, v)) << m << " " << v;
      }
  for (const double v : {-0.0, 4294967295.0, 4294967296.0, -99999999999.0, 999999999999999.0})
    EXPECT_EQ(FormattaEtichetta(" ################", v), FormattaNumero(" ################", v))
        << v;
}

}  // namespace
}  // namespace qx
