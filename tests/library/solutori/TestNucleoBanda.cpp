#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "library/solutori/NucleoBanda.h"

namespace qx {
namespace {

// The wide kernel (whichever instruction set this machine picks) against the scalar statement
// y[i] = y[i] - r[i] * t, bit for bit: every length around the vector widths, misaligned
// starts, signed zeros, subnormals, infinities and products that overflow.
TEST(NucleoBanda, ComeIlCicloSemplice) {
  const double inf = std::numeric_limits<double>::infinity();
  const double speciali[] = {0.0, -0.0, 4e-320, -1e-310, inf, -inf, 1e308, -3e-160};
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> val(-1.0, 1.0);
  auto valore = [&] {
    return gen() % 4 == 0 ? speciali[gen() % 8] : val(gen) * std::ldexp(1.0, int(gen() % 80) - 40);
  };
  for (int n = 0; n <= 41; ++n)
    for (int inizio = 0; inizio < 4; ++inizio)
      for (double t : {0.7, -0.0, 1e-300, -3e300}) {
        std::vector<double> y(static_cast<std::size_t>(n + inizio + 1)), r(y.size());
        for (double& x : y) x = valore();
        for (double& x : r) x = valore();
        std::vector<double> atteso = y;
        for (int i = inizio; i < inizio + n; ++i) atteso[i] = atteso[i] - r[i] * t;
        dettaglio::SottraiProdotto(y.data() + inizio, r.data() + inizio, t, n);
        for (std::size_t i = 0; i < y.size(); ++i) {
          const bool uguali = std::memcmp(&y[i], &atteso[i], sizeof(double)) == 0 ||
                              (std::isnan(y[i]) && std::isnan(atteso[i]));
          ASSERT_TRUE(uguali) << "n " << n << " inizio " << inizio << " t " << t << " i " << i;
        }
      }
}

}  // namespace
}  // namespace qx
