// The modal combination of a block of values against the one-value formula written out plainly
// here: SRSS and CQC of known values, and on random values, coefficients and counts of modes
// the same bits for every value of the block.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "library/modale/CombinazioneModale.h"

namespace qx {
namespace {

constexpr int B = kValoriCombinati;

// The combination of one value x[0..NModi - 1], summed term after term.
double Riferimento(bool SovrCQC, int NModi, const std::vector<double>& rho, const double* x) {
  double somma = 0;
  if (!SovrCQC) {
    for (int k = 0; k < NModi; ++k) somma = somma + x[k] * x[k];
  } else {
    for (int i = 0; i < NModi; ++i)
      for (int j = 0; j < NModi; ++j)
        somma = somma + x[i] * rho[static_cast<std::size_t>(i * NModi + j)] * x[j];
  }
  return somma > 0 ? std::sqrt(somma) : 0.0;
}

// The block of one value per column b: x[k * B + b] = valore(b)[k].
std::vector<double> Blocco(int NModi, const std::vector<std::vector<double>>& valori) {
  std::vector<double> x(static_cast<std::size_t>(NModi) * B, 0.0);
  for (std::size_t b = 0; b < valori.size(); ++b)
    for (int k = 0; k < NModi; ++k) x[static_cast<std::size_t>(k * B) + b] = valori[b][k];
  return x;
}

TEST(CombinaValori, ValoriNoti) {
  // Periods 0.5 s and 0.45 s: rho(1, 2) = 0.473 with 5 % damping.
  const std::vector<double> rho = {1, 0.47303, 0.47303, 1};
  const auto x = Blocco(2, {{3, 4}, {-3, 4}, {0, 0}});
  double r[B];
  CombinaValori(false, 2, rho.data(), x.data(), r);
  EXPECT_EQ(r[0], 5);
  EXPECT_EQ(r[1], 5);
  EXPECT_EQ(r[2], 0);
  CombinaValori(true, 2, rho.data(), x.data(), r);
  EXPECT_NEAR(r[0], 6.029, 5e-4);
  EXPECT_NEAR(r[1], std::sqrt(25 - 24 * 0.47303), 1e-12);
  EXPECT_EQ(r[2], 0);
}

TEST(CombinaValori, OgniValoreDelBloccoComeDaSolo) {
  std::mt19937 gen(26);
  std::uniform_real_distribution<double> u(-1, 1), scala(-12, 12), w(1, 60);
  for (int NModi : {1, 2, 3, 7, 12, 30, 61}) {
    // Coefficients of the CQC formula from random frequencies, and a matrix with any signs
    // (a sum that rounds below 0 gives 0 in both).
    std::vector<double> omega(static_cast<std::size_t>(NModi));
    for (double& o : omega) o = w(gen);
    std::vector<double> cqc, qualsiasi;
    for (int i = 0; i < NModi; ++i)
      for (int j = 0; j < NModi; ++j) {
        const double r = omega[i] / omega[j], xi2 = 0.0025;
        cqc.push_back(8 * xi2 * (1 + r) * std::pow(r, 1.5) /
                      (std::pow(1 - r * r, 2.0) + 4 * xi2 * r * std::pow(1 + r, 2.0)));
        qualsiasi.push_back(u(gen));
      }
    for (int giro = 0; giro < 40; ++giro) {
      std::vector<std::vector<double>> valori(B, std::vector<double>(NModi));
      for (auto& v : valori)
        for (double& x : v) x = u(gen) * std::pow(10.0, scala(gen));
      const auto x = Blocco(NModi, valori);
      for (bool SovrCQC : {false, true})
        for (const auto* rho : {&cqc, &qualsiasi}) {
          double r[B];
          CombinaValori(SovrCQC, NModi, rho->data(), x.data(), r);
          for (int b = 0; b < B; ++b)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(r[b]),
                      std::bit_cast<std::uint64_t>(Riferimento(
                          SovrCQC, NModi, *rho, valori[static_cast<std::size_t>(b)].data())))
                << "NModi " << NModi << " CQC " << SovrCQC << " value " << b;
        }
    }
  }
}

}  // namespace
}  // namespace qx
