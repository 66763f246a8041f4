// The load vector of a scheme: nodal loads at their equations, member loads as minus their
// fixed-end forces in global axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "library/base/FineAnticipata.h"
#include "library/telaio/FormaCarichi.h"

namespace qx {
namespace {

constexpr double E = 3.0e7;

// A small frame: NNodi nodes, NAste members, every component free and numbered node by node.
struct Telaio {
  TelaioGenerico T;
  ModelloTelaio M;
  Matrice CarAste, CarNodi;
  Vettore Spost;

  Telaio(int nn, int na) : CarAste(0, na, 0, 2), CarNodi(0, nn, 0, 3) {
    T.Dimensiona(nn, na, 0, 1);
    T.Sez(1).A = 0.18;
    T.Sez(1).I = 0.0054;
    M.Gdl.Ridimensiona(0, nn, 0, 3);
    int e = 0;
    for (int n = 1; n <= nn; ++n)
      for (int k = 1; k <= 3; ++k) M.Gdl(n, k) = ++e;
    Spost.Ridimensiona(0, e);
  }
  void Asta(int m, const char* tipo, int ni, int nj) {
    EXPECT_TRUE(TipoAstaDaCodice(tipo, T.Aste(m).Tipo)) << tipo;
    T.Aste(m).Estremi[1] = ni;
    T.Aste(m).Estremi[2] = nj;
    T.Aste(m).SezAsta = 1;
    T.Aste(m).E = E;
    T.Aste(m).G = 0.45 * E;
  }
  void Forma(int trattiRigidi = 0) {
    T.AsteTrattiRigidi = trattiRigidi;
    FormaCarichi(T, M, CarAste, CarNodi, Spost);
  }
  double Eq(int n, int k) { return Spost(M.Gdl(n, k)); }
};

TEST(FormaCarichi, TraveOrizzontaleCaricata) {
  Telaio t(2, 1);
  t.T.Nodi(2).X = 6;
  t.Asta(1, "T", 1, 2);
  t.CarAste(1, 2) = -10;
  t.Spost.Riempi(123);
  t.Forma();
  const double atteso[6] = {0, -30, -30, 0, -30, 30};
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(t.Spost(k), atteso[k - 1]) << k;
  EXPECT_EQ(t.Spost(0), 123);  // element 0 untouched
}

TEST(FormaCarichi, RittoConCaricoOrizzontale) {
  Telaio t(2, 1);
  const double h = 3.5;
  t.T.Nodi(2).Y = h;
  t.Asta(1, "T", 1, 2);
  t.CarAste(1, 1) = 5;
  t.Forma();
  EXPECT_DOUBLE_EQ(t.Eq(1, 1), 5 * h / 2);
  EXPECT_DOUBLE_EQ(t.Eq(2, 1), 5 * h / 2);
  EXPECT_NEAR(t.Eq(1, 3), -5 * h * h / 12, 1e-12);  // clockwise at the foot
  EXPECT_NEAR(t.Eq(2, 3), 5 * h * h / 12, 1e-12);
}

// Nodal loads reach only free components; the nodes of one traverso add into its equation;
// unloaded members and Q8 members add nothing.
TEST(FormaCarichi, CarichiNodaliEVincoli) {
  Telaio t(3, 2);
  t.T.Nodi(2).X = 4;
  t.T.Nodi(3).X = 8;
  t.Asta(1, "T", 1, 2);
  t.Asta(2, "Q8", 2, 3);
  t.CarAste(2, 2) = -50;
  t.M.Gdl(1, 1) = 0;  // restrained in x
  t.M.Gdl(2, 1) = 7;  // nodes 2 and 3 share one horizontal equation
  t.M.Gdl(3, 1) = 7;
  t.CarNodi(1, 1) = 99;
  t.CarNodi(2, 1) = 10;
  t.CarNodi(3, 1) = 10;
  t.CarNodi(3, 3) = -4;
  t.Forma();
  EXPECT_EQ(t.Spost(7), 20);
  EXPECT_EQ(t.Eq(3, 3), -4);
  double somma = 0;
  for (int e = 1; e <= t.Spost.Hi1(); ++e) somma += std::fabs(t.Spost(e));
  EXPECT_EQ(somma, 24);
}

// For every free form on an inclined member, the equivalent nodal loads carry the whole load
// and its moment about end 1.
TEST(FormaCarichi, RisultanteEMomentoDelCarico) {
  for (const char* tipo : {"T", "TR", "C1", "C2", "P"}) {
    Telaio t(2, 1);
    t.T.Nodi(1).X = 1;
    t.T.Nodi(1).Y = 2;
    t.T.Nodi(2).X = 4;
    t.T.Nodi(2).Y = 6;  // L = 5
    t.Asta(1, tipo, 1, 2);
    t.T.Aste(1).Tratti[1] = 0.5;
    t.T.Aste(1).Tratti[2] = 0.8;
    const double px = 2, py = -9, L = 5;
    t.CarAste(1, 1) = px;
    t.CarAste(1, 2) = py;
    t.Forma(1);
    SCOPED_TRACE(tipo);
    EXPECT_NEAR(t.Eq(1, 1) + t.Eq(2, 1), px * L, 1e-12);
    EXPECT_NEAR(t.Eq(1, 2) + t.Eq(2, 2), py * L, 1e-12);
    const double M = t.Eq(1, 3) + t.Eq(2, 3) + 3 * t.Eq(2, 2) - 4 * t.Eq(2, 1);
    EXPECT_NEAR(M, py * L * 1.5 - px * L * 2, 1e-11);
  }
}

// Rigid end lengths count for TR only with the switch on; a WR member always uses them for
// its stiffness.
TEST(FormaCarichi, InterruttoreTrattiRigidi) {
  Telaio tr(2, 1), tt(2, 1);
  for (Telaio* t : {&tr, &tt}) {
    t->T.Nodi(2).X = 6;
    t->CarAste(1, 2) = -10;
    t->T.Aste(1).Tratti[1] = 1;
    t->T.Aste(1).Tratti[2] = 0.5;
  }
  tr.Asta(1, "TR", 1, 2);
  tt.Asta(1, "T", 1, 2);
  tr.Forma(0);
  tt.Forma(0);
  for (int e = 1; e <= 6; ++e) EXPECT_EQ(tr.Spost(e), tt.Spost(e));
  tr.Forma(1);
  EXPECT_NE(tr.Eq(1, 3), tt.Eq(1, 3));
  // Span l = 4.5 from x = 1 to 5.5: end 1 takes 10·1 + 10·4.5/2 = 32.5 downward.
  EXPECT_NEAR(tr.Eq(1, 2), -32.5, 1e-12);

  Telaio w0(2, 1), w1(2, 1);
  for (Telaio* t : {&w0, &w1}) {
    t->T.Nodi(2).X = 6;
    t->Asta(1, "WR", 1, 2);
    t->T.Aste(1).Bw = 1;
    t->T.Aste(1).Kw = 3;
    t->CarAste(1, 2) = -10;
    t->T.Aste(1).Tratti[1] = 1;
    t->T.Aste(1).Tratti[2] = 0.5;
  }
  w0.Forma(0);
  w1.Forma(1);
  for (int e = 1; e <= 6; ++e) EXPECT_EQ(w0.Spost(e), w1.Spost(e));
}

// A W member: the soil takes part of the load, so the equivalent nodal loads are those of the
// clamped beam on elastic foundation (Hetényi), with Kw scaled by 1000.
TEST(FormaCarichi, TraveWinkler) {
  Telaio t(2, 1);
  const double L = 5, q = -20, kw = 3, bw = 1, Iw = 0.0054;
  t.T.Nodi(2).X = L;
  t.Asta(1, "W", 1, 2);
  t.T.Aste(1).Kw = kw;
  t.T.Aste(1).Bw = bw;
  t.CarAste(1, 2) = q;
  t.Forma();
  const double lam = std::sqrt(std::sqrt(1000 * kw * bw / (4 * E * Iw))), l = lam * L;
  const double M =
      q / (2 * lam * lam) * (std::sinh(l) - std::sin(l)) / (std::sinh(l) + std::sin(l));
  EXPECT_NEAR(t.Eq(1, 3), M, 1e-8 * std::fabs(M));
  EXPECT_NEAR(t.Eq(2, 3), -M, 1e-8 * std::fabs(M));
  EXPECT_GT(t.Eq(1, 2), q * L / 2);  // less than half the load reaches each node
  EXPECT_LT(t.Eq(1, 2), 0);
  EXPECT_NEAR(t.Eq(1, 2), t.Eq(2, 2), 1e-9);
}

TEST(FormaCarichi, AstaCaricataDiLunghezzaNulla) {
  Telaio t(2, 1);
  t.Asta(1, "T", 1, 2);
  t.CarAste(1, 1) = 1;
  EXPECT_THROW(t.Forma(), ErroreFatale);
}

}  // namespace
}  // namespace qx
