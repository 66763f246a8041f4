// The library's Jacobi against the first implementation kept as the oracle: on random pairs of
// every kind the callers pass, the same eigenvalues and eigenvectors to the last bit, or the
// same refusal.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "library/modale/Jacobi.h"
#include "tests/support/AiutiProva.h"
#include "tests/support/JacobiRiferimento.h"

namespace qx {
namespace {

enum class Massa { Vettore, Piena, PienaDiagonale, PienaZeroNegativo };

struct Coppia {
  Matrice K;
  Array<double> M;
};

// K = A'A/n + c·I with A random, dense or banded (zero couplings beyond the band); the mass
// a random diagonal (as a vector or as a full matrix) or B'B/n + I.
Coppia Casuale(std::mt19937& gen, int n, Massa tipo, int banda, double c) {
  std::uniform_real_distribution<double> u(-1, 1), pos(0.5, 2);
  std::vector<double> A(static_cast<std::size_t>(n) * n), B(A.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const bool dentro = banda <= 0 || std::abs(i - j) < banda;
      A[static_cast<std::size_t>(i) * n + j] = dentro ? u(gen) : 0;
      B[static_cast<std::size_t>(i) * n + j] = u(gen);
    }
  Coppia p{Matrice(0, n, 0, n), {}};
  if (tipo == Massa::Vettore)
    p.M.Ridimensiona(0, n);
  else
    p.M.Ridimensiona(0, n, 0, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double sk = 0, sm = 0;
      for (int k = 0; k < n; ++k) {
        sk +=
            A[static_cast<std::size_t>(k) * n + i - 1] * A[static_cast<std::size_t>(k) * n + j - 1];
        sm +=
            B[static_cast<std::size_t>(k) * n + i - 1] * B[static_cast<std::size_t>(k) * n + j - 1];
      }
      p.K(i, j) = sk / n + (i == j ? c : 0);
      if (tipo == Massa::Piena) p.M(i, j) = sm / n + (i == j ? 1 : 0);
    }
  for (int i = 1; i <= n; ++i) {
    if (tipo == Massa::Vettore)
      p.M(i) = pos(gen);
    else if (tipo != Massa::Piena)
      p.M(i, i) = pos(gen);
  }
  if (tipo == Massa::PienaZeroNegativo) p.M(1, n) = -0.0;  // not +0: the mass is not diagonal
  return p;
}

bool StessiBit(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Runs both and requires the same outcome: the same bits of every written result, or the same
// message.
void Confronta(const Coppia& p, int n, double RTOL, int NSMAX, const std::string& caso) {
  Matrice phi(0, n, 0, n), phiR(0, n, 0, n);
  Vettore w2(0, n), w2R(0, n);
  double rtol = RTOL, rtolR = RTOL;
  int nsmax = NSMAX, nsmaxR = NSMAX;
  const std::string esito =
      prova::MessaggioFatale([&] { Jacobi(p.K, p.M, n, rtol, nsmax, phi, w2); });
  const std::string esitoR = prova::MessaggioFatale(
      [&] { prova::JacobiRiferimento(p.K, p.M, n, rtolR, nsmaxR, phiR, w2R); });
  ASSERT_EQ(esito, esitoR) << caso;
  EXPECT_EQ(rtol, rtolR);
  EXPECT_EQ(nsmax, nsmaxR);
  if (esito != prova::kNessunErrore) return;
  int diversi = 0;
  for (int j = 1; j <= n; ++j) {
    diversi += !StessiBit(w2(j), w2R(j));
    for (int i = 1; i <= n; ++i) diversi += !StessiBit(phi(i, j), phiR(i, j));
  }
  EXPECT_EQ(diversi, 0) << caso << ": " << diversi << " results differ";
}

std::string Caso(int n, Massa m, int banda, double c) {
  return "n=" + std::to_string(n) + " massa " + std::to_string(static_cast<int>(m)) + " banda " +
         std::to_string(banda) + " c " + std::to_string(c);
}

// Every order up to 40 (windows of eight partners, runs of sixteen terms and their remainders),
// then larger ones up to 300; each with a lumped and a full mass, dense and banded stiffness.
TEST(JacobiBit, CoppieCasualiComeIlRiferimento) {
  std::mt19937 gen(2024);
  std::vector<int> ordini;
  for (int n = 2; n <= 40; ++n) ordini.push_back(n);
  for (int n : {47, 64, 65, 100, 129, 200, 300}) ordini.push_back(n);
  for (int n : ordini) {
    for (Massa m : {Massa::Vettore, Massa::Piena}) {
      const int banda = n % 3 == 0 ? 3 : 0;
      const Coppia p = Casuale(gen, n, m, banda, 0.3);
      Confronta(p, n, 0, 0, Caso(n, m, banda, 0.3));
    }
  }
}

// A full mass with only +0 off its diagonal, one with a -0 there, a nearly diagonal stiffness
// (many pairs below the threshold), sweep limits and tolerances given, and pairs that are not
// positive definite (refused at the same point, with the same message).
TEST(JacobiBit, CasiParticolariComeIlRiferimento) {
  std::mt19937 gen(99);
  for (int n : {2, 9, 17, 33, 70}) {
    for (Massa m : {Massa::PienaDiagonale, Massa::PienaZeroNegativo}) {
      const Coppia p = Casuale(gen, n, m, 0, 0.3);
      Confronta(p, n, 0, 0, Caso(n, m, 0, 0.3));
    }
    const Coppia quasiDiagonale = Casuale(gen, n, Massa::Vettore, 2, 50.0);
    Confronta(quasiDiagonale, n, 0, 0, Caso(n, Massa::Vettore, 2, 50.0));
    const Coppia p = Casuale(gen, n, Massa::Piena, 0, 0.3);
    Confronta(p, n, 0, 1, Caso(n, Massa::Piena, 0, 0.3) + " NSMAX 1");
    Confronta(p, n, 1e-6, 3, Caso(n, Massa::Piena, 0, 0.3) + " RTOL 1e-6");
    // A'A/n - 0.3 I: indefinite for most draws, with a positive diagonal.
    const Coppia indefinita = Casuale(gen, n, Massa::Vettore, 0, -0.3);
    Confronta(indefinita, n, 0, 0, Caso(n, Massa::Vettore, 0, -0.3));
    // Off the diagonal, a term that is not finite: refused.
    for (double x : {std::nan(""), HUGE_VAL}) {
      Coppia guasta = Casuale(gen, n, Massa::Piena, 0, 0.3);
      guasta.K(1, n) = x;
      Confronta(guasta, n, 0, 0, Caso(n, Massa::Piena, 0, 0.3) + " K(1, n) " + std::to_string(x));
    }
  }
}

}  // namespace
}  // namespace qx
