// The picture formatter against the first implementation kept as the oracle: the same text for
// the pictures of the reports and for values of every kind, most of all where the digits turn
// (ties of the rounding, the edges of each decade for the exponent form, the widths of the
// fields).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "library/base/FineAnticipata.h"
#include "library/formato/FormattaNumero.h"
#include "tests/support/FormattaNumeroRiferimento.h"

namespace qx {
namespace {

// The text of both, or the message each ends with.
std::string Esito(bool riferimento, const std::string& m, double v) {
  std::string s = "riga ";
  try {
    if (riferimento)
      prova::FormattaNumeroRiferimento(s, m, v);
    else
      FormattaNumero(s, m, v);
  } catch (const ErroreFatale& e) {
    return s + "|fine: " + e.Testo();
  }
  return s;
}

void Confronta(const std::string& m, double v) {
  ASSERT_EQ(Esito(false, m, v), Esito(true, m, v)) << "picture \"" << m << "\" value " << v;
}

std::vector<double> Valori() {
  std::vector<double> v = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           1.5,
                           -2.5,
                           0.0005,
                           -0.0005,
                           0.00049999999999999,
                           999.5,
                           999.49999999999989,
                           999999.9995,
                           1e15,
                           1e18,
                           9.2e18,
                           1.9e19,
                           -1.9e19,
                           1e22,
                           1e300,
                           -1e-300,
                           4.9406564584124654e-324,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  // Each decade's edges: the powers of ten and their neighbours a few units in the last place
  // and a relative 1E-7 away, where the exponent shift has to take its slow path.
  for (int k = -320; k <= 308; ++k) {
    const double p = std::pow(10.0, k);
    for (double f : {1.0, 1 + 1e-7, 1 - 1e-7, 1 + 2e-7, 1 - 2e-7, 1 + 1e-9, 1 - 1e-9}) {
      v.push_back(p * f);
      v.push_back(-p * f);
    }
    double q = p;
    for (int u = 0; u < 3; ++u) q = std::nextafter(q, 0.0);
    for (int u = 0; u < 6; ++u, q = std::nextafter(q, HUGE_VAL)) {
      v.push_back(q);
      v.push_back(-q);
    }
  }
  // Ties of the rounding at 0 to 6 decimals, and random values over the whole range.
  std::mt19937_64 gen(1604);
  std::uniform_int_distribution<long long> intero(-2000000, 2000000);
  for (int i = 0; i < 3000; ++i) {
    const long long n = intero(gen);
    for (double s : {1.0, 10.0, 100.0, 1000.0, 1e6}) v.push_back((n + 0.5) / s);
  }
  std::uniform_real_distribution<double> mant(-1, 1);
  std::uniform_int_distribution<int> esp(-1074, 1023);
  for (int i = 0; i < 20000; ++i) v.push_back(std::ldexp(mant(gen), esp(gen) / (i % 3 + 1)));
  return v;
}

// The pictures of the reports and of the result tables, and pictures of every shape: fields
// with and without a point, exponents of two and three digits, text before and after.
TEST(FormattaNumeroRiferimento, StessoTestoDelRiferimento) {
  const char* modelli[] = {"#####.###   ",
                           " #######.##",
                           " ######.###",
                           "   #######.##",
                           " #######.##   ",
                           "###       ",
                           "###   ",
                           "###  ",
                           "  ###      ",
                           " ##.####^^^^",
                           "#.##^^^^^",
                           "##.##^^^^^",
                           "omega2 =#####.####         ",
                           "T =##.#### s          ",
                           "###.######",
                           "  ######.###",
                           ".###",
                           "##.",
                           "##.##.##",
                           "x.## ",
                           "#",
                           "####################",
                           "#.#^^^^^^",
                           " ###.####^^^^^ kN",
                           ".##^^^^",
                           "   ##          "};
  const std::vector<double> valori = Valori();
  for (const char* m : modelli)
    for (double v : valori) Confronta(m, v);
  std::mt19937_64 gen(77);
  auto intero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  for (int i = 0; i < 3000; ++i) {
    std::string m = i % 2 ? " " : "";
    m.append(intero(0, 12), '#');
    const int ndec = intero(-1, 8);
    if (ndec >= 0) m.append(".").append(ndec, '#');
    m.append(intero(0, 2) == 0 ? "^^^^" : (intero(0, 1) ? "^^^^^" : " t"));
    for (int k = 0; k < 20; ++k)
      Confronta(m, valori[static_cast<std::size_t>(i * 20 + k) % valori.size()]);
  }
  Confronta("  nessun campo ^^^^", 1.0);
}

}  // namespace
}  // namespace qx
