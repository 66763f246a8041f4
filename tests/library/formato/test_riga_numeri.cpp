// A line assembled in place against the same pieces appended to a string: the same text for
// numbers of every kind and pictures of every shape, labels that fit, widen or are not whole,
// texts between them, lines longer than the storage it starts with, and the values that did
// not fit counted alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "library/base/FineAnticipata.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/RigaNumeri.h"

namespace qx {
namespace {

TEST(RigaNumeri, StessoTestoDiFormattaNumeroEFormattaEtichetta) {
  const char* modelli[] = {"#####.###   ",
                           " #######.##",
                           "   ######.### ",
                           "###       ",
                           "### -",
                           "###   ",
                           "##",
                           " ##.####^^^^",
                           "#.##^^^^^",
                           ".###",
                           "##.",
                           "#",
                           " ###.####^^^^^ kN",
                           "####################",
                           "   ##          "};
  std::vector<double> valori = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                2.5,
                                -2.5,
                                7,
                                -7,
                                999,
                                1000,
                                -99,
                                -100,
                                12345678,
                                -1234567890123.0,
                                1e15,
                                1e22,
                                0.00049999999999999,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 gen(26);
  std::uniform_int_distribution<long long> intero(-200000, 200000);
  std::uniform_real_distribution<double> mant(-1, 1);
  for (int i = 0; i < 2000; ++i) {
    valori.push_back(static_cast<double>(intero(gen)));
    valori.push_back((intero(gen) + 0.5) / 1000);
    valori.push_back(std::ldexp(mant(gen), intero(gen) % 200));
  }
  RigaNumeri riga;  // kept from line to line, as the printers keep it
  std::size_t v = 0;
  for (int giro = 0; giro < 400; ++giro) {
    std::string atteso;
    CampiTraboccati attesi, contati;
    riga.Cancella();
    // Lines of 1 to 60 pieces: the longest outgrow the storage the line starts with.
    const int pezzi = 1 + giro % 60;
    for (int k = 0; k < pezzi; ++k, ++v) {
      const ModelloNumero m(modelli[(giro + k) % std::size(modelli)]);
      const double x = valori[v % valori.size()];
      switch ((giro + 3 * k) % 3) {
        case 0:
          try {
            FormattaNumero(atteso, m, x, attesi);
          } catch (const ErroreFatale&) {
            EXPECT_THROW(riga.Numero(m, x, contati), ErroreFatale);  // leaves the line as it was
            break;
          }
          riga.Numero(m, x, contati);
          break;
        case 1:
          try {
            FormattaEtichetta(atteso, m, x);
          } catch (const ErroreFatale&) {
            EXPECT_THROW(riga.Etichetta(m, x), ErroreFatale);
            break;
          }
          riga.Etichetta(m, x);
          break;
        default:
          atteso += "  ----- ";
          riga.Testo("  ----- ");
      }
    }
    ASSERT_EQ(riga.Vista(), atteso) << "line " << giro;
    ASSERT_EQ(contati.Numero, attesi.Numero) << "line " << giro;
  }
}

}  // namespace
}  // namespace qx
