// The model of a frame built from its tables, and its two solutions, against dense algebra on
// the full matrix assembled from closed-form member stiffnesses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "library/solutori/RisolveK2.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "tests/library/telaio/TelaioProva.h"

namespace qx {
namespace {

constexpr double kE = 3e7;

// Two storeys, one bay of 5 m, storeys of 3 m: foot 1 fixed, foot 4 on springs in x and
// rotation; traverso 1 (nodes 2, 3), traverso 2 (nodes 5, 6); a spring in y at node 5.
struct DuePiani {
  TelaioGenerico T;
  ModelloTelaio M;
  std::vector<std::vector<int>> aste = {{1, 2}, {2, 5}, {4, 3}, {3, 6}, {2, 3}, {5, 6}};

  DuePiani() {
    T.Dimensiona(6, 6, 2, 2);
    const double xy[6][2] = {{0, 0}, {0, 3}, {5, 3}, {5, 0}, {0, 6}, {5, 6}};
    const char* cod[6] = {"111", "000", "000", "C1C", "0C0", "000"};
    for (int n = 1; n <= 6; ++n) {
      T.Nodi(n).X = xy[n - 1][0];
      T.Nodi(n).Y = xy[n - 1][1];
      T.Nodi(n).CodVincolo = cod[n - 1];
    }
    T.Nodi(4).CostElastiche[1] = 4000;
    T.Nodi(4).CostElastiche[3] = 9000;
    T.Nodi(5).CostElastiche[2] = 2500;
    T.VincoliElastici = 1;
    const int gruppi[] = {2, 3, 0, 5, 6, 0};
    for (int p = 1; p <= 6; ++p) T.GruppiTraversi(p) = gruppi[p - 1];
    T.Sez(1).A = 0.16, T.Sez(1).I = 0.4 * 0.4 * 0.4 * 0.4 / 12;
    T.Sez(2).A = 0.18, T.Sez(2).I = 0.3 * 0.6 * 0.6 * 0.6 / 12;
    for (int m = 1; m <= 6; ++m) {
      T.Aste(m).Tipo = TipoAsta::T;
      T.Aste(m).Estremi[1] = aste[m - 1][0];
      T.Aste(m).Estremi[2] = aste[m - 1][1];
      T.Aste(m).SezAsta = m <= 4 ? 1 : 2;
    }
    T.ImpostaModuli(kE, 0.45 * kE);
    FormaModello(T, false, M);
  }

  // The full matrix, indexed by equation - 1.
  prova::Piena Piena() const {
    prova::Piena K(M.NGdl, std::vector<double>(M.NGdl, 0.0));
    for (int m = 1; m <= 6; ++m) {
      const int i = aste[m - 1][0], j = aste[m - 1][1], s = T.Aste(m).SezAsta;
      prova::AggiungiPiena(K, M.Gdl, aste[m - 1],
                           prova::RigidezzaGlobaleTrave(T.Nodi(i).X, T.Nodi(i).Y, T.Nodi(j).X,
                                                        T.Nodi(j).Y, kE, T.Sez(s).A, T.Sez(s).I));
    }
    for (int n = 1; n <= 6; ++n)
      for (int k = 1; k <= 3; ++k)
        if (M.Gdl(n, k) != 0) K[M.Gdl(n, k) - 1][M.Gdl(n, k) - 1] += T.Nodi(n).CostElastiche[k];
    return K;
  }
};

double Scala(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s = std::max(s, std::fabs(x));
  return s;
}

TEST(ModelloTelaio, CopiaCondensataComplementoDiSchurDellaMatricePiena) {
  const DuePiani t;
  const ModelloTelaio& M = t.M;
  ASSERT_EQ(M.NGdlT, 2);
  ASSERT_EQ(M.NGdlTE, 2);
  ASSERT_EQ(M.Gdl(3, 1), 1);
  ASSERT_EQ(M.Gdl(6, 1), 2);
  const prova::Piena K = t.Piena();
  const int nt = M.NGdlT, na = M.NGdl - nt;
  prova::Piena Kaa(na, std::vector<double>(na));
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < na; ++j) Kaa[i][j] = K[nt + i][nt + j];
  for (int c = 0; c < nt; ++c) {
    std::vector<double> b(na);
    for (int i = 0; i < na; ++i) b[i] = K[nt + i][c];
    const std::vector<double> x = prova::RisolviPiena(Kaa, b);
    for (int r = 0; r < nt; ++r) {
      double s = K[r][c];
      for (int i = 0; i < na; ++i) s -= K[r][nt + i] * x[i];
      EXPECT_NEAR(M.KCond(r + 1, c + 1), s, 1e-9 * std::fabs(K[r][r])) << r << "," << c;
      EXPECT_EQ(M.KCond(r + 1, c + 1), M.KCond(c + 1, r + 1));
    }
  }
}

// Storey loads and a uniform load on the first beam (as its closed-form fixed-end forces on
// the dense side), solved statically; then the same displacements and forces again from the
// traverso displacements alone, with the reduced loads of the other equations.
TEST(ModelloTelaio, SoluzioneStaticaESoluzioneDagliSpostamentiDeiTraversi) {
  DuePiani t;
  ModelloTelaio& M = t.M;
  Matrice CarNodi(0, 6, 0, 3), CarAste(0, 6, 0, 2);
  CarNodi(2, 1) = 30, CarNodi(5, 1) = 45, CarNodi(6, 2) = -12;
  const double q = -20, L = 5;
  CarAste(5, 2) = q;
  std::vector<double> f(M.NGdl, 0.0);
  auto aggiungi = [&](int n, int k, double v) {
    if (M.Gdl(n, k) != 0) f[M.Gdl(n, k) - 1] += v;
  };
  for (int n = 1; n <= 6; ++n)
    for (int k = 1; k <= 3; ++k) aggiungi(n, k, CarNodi(n, k));
  aggiungi(2, 2, q * L / 2), aggiungi(2, 3, q * L * L / 12);
  aggiungi(3, 2, q * L / 2), aggiungi(3, 3, -q * L * L / 12);
  const std::vector<double> u = prova::RisolviPiena(t.Piena(), f);

  Vettore Spost(0, M.NGdl);
  ForzeEstremita F;
  F.Dimensiona(6);
  Matrice residui = CarNodi;
  SoluzioneStatica(t.T, false, M, CarAste, residui, Spost, F);
  const double su = Scala(u);
  for (int e = 1; e <= M.NGdl; ++e) EXPECT_NEAR(Spost(e), u[e - 1], 1e-9 * su) << e;
  // The actions on the supports and on the foot spring balance the storey loads.
  EXPECT_NEAR(residui(1, 1) + residui(4, 1), 75, 1e-8);
  EXPECT_NEAR(residui(4, 1), 4000 * Spost(M.Gdl(4, 1)), 1e-8);

  // Loads reduced onto the traversi (phase 1), then the static traverso displacements.
  Vettore B(0, M.NGdl);
  for (int e = 1; e <= M.NGdl; ++e) B(e) = f[e - 1];
  RisolveK2(M.KTT, M.KTA, M.KAA, M.Banda, 1, B);
  for (int e = 1; e <= M.NGdlT; ++e) B(e) = Spost(e);
  ForzeEstremita G;
  G.Dimensiona(6);
  Matrice residui2 = CarNodi;
  SoluzioneDaTraversi(t.T, false, M, CarAste, residui2, B, G);
  for (int e = 1; e <= M.NGdl; ++e) EXPECT_NEAR(B(e), Spost(e), 1e-12 * su) << e;
  for (int m = 1; m <= 6; ++m) {
    EXPECT_NEAR(G.M1(m), F.M1(m), 1e-6) << m;
    EXPECT_NEAR(G.V2(m), F.V2(m), 1e-6) << m;
    EXPECT_NEAR(G.N1(m), F.N1(m), 1e-6) << m;
  }
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(residui2(1, k), residui(1, k), 1e-6) << k;
}

// A mode: given traverso displacements, no loads. The other equations follow as
// -KAA⁻¹·KAT·uT of the full matrix.
TEST(ModelloTelaio, SoluzioneDaiSoliSpostamentiDatiDeiTraversi) {
  DuePiani t;
  ModelloTelaio& M = t.M;
  const prova::Piena K = t.Piena();
  const int nt = M.NGdlT, na = M.NGdl - nt;
  const double uT[2] = {0.004, 0.009};
  prova::Piena Kaa(na, std::vector<double>(na));
  std::vector<double> b(na, 0.0);
  for (int i = 0; i < na; ++i) {
    for (int j = 0; j < na; ++j) Kaa[i][j] = K[nt + i][nt + j];
    for (int c = 0; c < nt; ++c) b[i] -= K[nt + i][c] * uT[c];
  }
  const std::vector<double> uA = prova::RisolviPiena(Kaa, b);
  Vettore Spost(0, M.NGdl);
  Spost(1) = uT[0], Spost(2) = uT[1];
  Matrice CarNodi(0, 6, 0, 3), CarAste(0, 6, 0, 2);
  ForzeEstremita F;
  F.Dimensiona(6);
  SoluzioneDaTraversi(t.T, false, M, CarAste, CarNodi, Spost, F);
  EXPECT_EQ(Spost(1), uT[0]);
  EXPECT_EQ(Spost(2), uT[1]);
  const double s = Scala(uA);
  for (int i = 0; i < na; ++i) EXPECT_NEAR(Spost(nt + 1 + i), uA[i], 1e-9 * s) << i;
  // Only the traversi and the supports carry force: every other free component is balanced
  // but for its spring.
  for (int n = 1; n <= 6; ++n)
    for (int k = 1; k <= 3; ++k) {
      const int e = M.Gdl(n, k);
      if (e > nt) {
        EXPECT_NEAR(CarNodi(n, k), t.T.Nodi(n).CostElastiche[k] * Spost(e), 1e-6) << n << "," << k;
      }
    }
}

}  // namespace
}  // namespace qx
