// The nodal actions of a solved frame against the equilibrium of the whole frame and the
// closed form of a cantilever on a spring.
#include <gtest/gtest.h>

#include <cmath>

#include "library/telaio/AzioniNodi.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/SoluzioneTelaio.h"

namespace qx {
namespace {

// A cantilever of length L fixed at node 1, node 2 on a vertical spring k, a vertical load P
// at node 2: the tip deflection is P / (3EI/L³ + k), the spring takes k times it and the
// support the rest, with the moment of the rest about node 1.
TEST(CalcolaAzioniNodi, MensolaSuMollaInEquilibrio) {
  const double E = 3e7, A = 0.1, I = 0.002, L = 4, k = 5000, P = -20;
  TelaioGenerico T;
  T.Dimensiona(2, 1, 0, 1);
  T.Nodi(1) = {0, 0, "111", {}};
  T.Nodi(2) = {L, 0, "0C0", {0, 0, k, 0}};
  T.VincoliElastici = true;
  T.Sez(1) = {"G", 0, 0, A, A / 1.2, I};
  Asta& a = T.Aste(1);
  a.Tipo = TipoAsta::T;
  a.Estremi[1] = 1;
  a.Estremi[2] = 2;
  a.SezAsta = 1;
  T.ImpostaModuli(E, 0.45 * E);
  ModelloTelaio M;
  FormaModello(T, false, M);
  Matrice CarAste(0, 1, 0, 2), CarNodi(0, 2, 0, 3);
  CarNodi(2, 2) = P;
  Vettore Spost(0, M.NGdl);
  ForzeEstremita F;
  F.Dimensiona(1);
  SoluzioneStatica(T, false, M, CarAste, CarNodi, Spost, F);
  AzioniNodi Az;
  CalcolaAzioniNodi(T, M, Spost, CarNodi, Az);

  const double v = P / (3 * E * I / (L * L * L) + k), tol = 1e-9 * std::fabs(P);
  EXPECT_NEAR(Az.Molle(2, 2), k * v, tol);
  EXPECT_NEAR(Az.Vincoli(1, 2) + Az.Molle(2, 2), P, tol);              // vertical balance
  EXPECT_NEAR(Az.Vincoli(1, 3) + L * Az.Molle(2, 2), L * P, L * tol);  // moments about node 1
  EXPECT_NEAR(Az.Vincoli(1, 1), 0, tol);
  // Only springs have spring forces, only supports support actions; the free components are
  // balanced once the spring is taken off, the supports have no unbalance of their own.
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(Az.Molle(1, c), 0);
    EXPECT_EQ(Az.Vincoli(2, c), 0);
    EXPECT_EQ(Az.Squilibri(1, c), 0);
    EXPECT_NEAR(Az.Squilibri(2, c), 0, tol);
  }
  EXPECT_EQ(Az.Molle(2, 1), 0);
  EXPECT_EQ(Az.Traversi.Hi1(), 0);  // no traverso equation
}

}  // namespace
}  // namespace qx
