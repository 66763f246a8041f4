/*
 * Checks an in-place LU factorisation with row exchanges, the solve that uses it, and the search
 * for a vector the matrix takes to zero. Triang must run first: it replaces A by its factors and
 * records the pivot rows in IPVT, and Risolve then reads both and turns B into the solution. Since
 * A is overwritten, tests that measure a residual keep a copy of the matrix. Failures are compared
 * as whole message texts, so number, routine name and wording are all pinned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "library/base/FineAnticipata.h"
#include "library/solutori/FattorizzazioneLU.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

using prova::MessaggioFatale;

Matrice Da(std::initializer_list<std::initializer_list<double>> righe) {
  return prova::MatriceDa(righe);
}

// The 0 at A(1, 1) forces row 2 up as pivot, so IPVT(1) = 2 and the rows become (2, 3) and (0, 1)
// with multiplier 0. B = (1, 5) is exchanged to (5, 1), giving x2 = 1 / 1 = 1 and x1 = (5 - 3 * 1)
// / 2 = 1.
TEST(Triang, EsempioConScambio) {
  Matrice A = Da({{0, 1}, {2, 3}});
  Vettore IPVT(0, 2), B(0, 2);
  Triang(A, IPVT);
  EXPECT_EQ(IPVT(1), 2);
  EXPECT_EQ(A(1, 1), 2);
  EXPECT_EQ(A(1, 2), 3);
  EXPECT_EQ(A(2, 1), 0);
  EXPECT_EQ(A(2, 2), 1);
  B(1) = 1;
  B(2) = 5;
  Risolve(A, B, IPVT);
  EXPECT_EQ(B(1), 1);
  EXPECT_EQ(B(2), 1);
}

// Order 1 has no elimination step, so an empty IPVT (1 to 0) is enough. The zero matrix must still
// be refused, which needs a check on the last pivot as well.
TEST(Triang, UnaSolaEquazione) {
  Matrice A(0, 1, 0, 1);
  A(1, 1) = 4;
  Vettore IPVT(1, 0), B(0, 1);
  Triang(A, IPVT);
  B(1) = 2;
  Risolve(A, B, IPVT);
  EXPECT_EQ(B(1), 0.5);
  A(1, 1) = 0;
  EXPECT_EQ(MessaggioFatale([&] { Triang(A, IPVT); }),
            "ERRORE 4 in Triang - matrice dei coefficienti A singolare");
}

// Column 1 holds 3 in row 2 and -3 in row 4: equal in modulus, so the lower row index wins. Order
// 4 records three exchanges, hence IPVT(4) keeps its 0.
TEST(Triang, PariModuloVinceLaRigaPiuAlta) {
  Matrice A = Da({{1, 2, 0, 1}, {3, 1, 1, 0}, {0, 1, 4, 1}, {-3, 0, 1, 5}});
  Vettore IPVT(0, 4);
  Triang(A, IPVT);
  EXPECT_EQ(IPVT(1), 2);
  EXPECT_EQ(IPVT(4), 0);  // not touched
}

TEST(Triang, Singolare) {
  Vettore IPVT(0, 3);
  // Pivot 2 from row 2 leaves 2 - 0.5 * 4 = 0, exactly, as the last pivot.
  Matrice A = Da({{1, 2}, {2, 4}});
  EXPECT_EQ(MessaggioFatale([&] { Triang(A, IPVT); }),
            "ERRORE 4 in Triang - matrice dei coefficienti A singolare");
  Matrice C = Da({{1, 2, 3}, {2, 4, 1}, {3, 6, 5}});  // column 2 zero from row 2 after step 1
  EXPECT_EQ(MessaggioFatale([&] { Triang(C, IPVT); }),
            "ERRORE 4 in Triang - matrice dei coefficienti A singolare");
}

TEST(Triang, ResiduoCasuale) {
  std::mt19937 gen(42);
  std::uniform_real_distribution<double> val(-1.0, 1.0);
  for (int n : {1, 2, 3, 6, 15, 40}) {
    Matrice A(0, n, 0, n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) A(i, j) = val(gen);
    // Row and column 0 are outside the system; 99 marks them so that any write there shows up at
    // the end.
    A(0, 0) = A(0, 1) = A(1, 0) = 99;
    const Matrice A0 = A;
    // IPVT has just the n - 1 entries needed, while b has three elements too many, which the solve
    // must leave alone.
    Vettore IPVT(1, n - 1 >= 1 ? n - 1 : 0), b(0, n + 3);
    for (int i = 1; i <= n + 3; ++i) b(i) = val(gen);
    b(0) = 99;
    Triang(A, IPVT);
    const Matrice F = A;
    const Vettore P = IPVT;
    // Two right-hand sides share one factorisation. The second changes only elements 1 to n, so
    // the extra ones can still be compared with b.
    for (int volta = 0; volta < 2; ++volta) {
      Vettore x = b;
      if (volta == 1)
        for (int i = 1; i <= n; ++i) x(i) = b(i) * 2 - 1;
      const Vettore bb = x;
      Risolve(A, x, IPVT);
      double r = 0.0;
      for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int j = 1; j <= n; ++j) s += A0(i, j) * x(j);
        r = std::max(r, std::fabs(s - bb(i)));
      }
      EXPECT_LT(r, 1e-12) << n;
      for (int i = n + 1; i <= n + 3; ++i) EXPECT_EQ(x(i), b(i));
      EXPECT_EQ(x(0), 99);
    }
    // Solving must not alter the factors or the pivots, otherwise they could not be reused.
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= n; ++j) EXPECT_EQ(A(i, j), F(i, j));
    for (int i = 1; i <= IPVT.Hi1(); ++i) EXPECT_EQ(IPVT(i), P(i));
    EXPECT_EQ(A(0, 0), 99);
    EXPECT_EQ(A(0, 1), 99);
    EXPECT_EQ(A(1, 0), 99);
  }
}

TEST(Triang, SistemaEsatto) {
  // x = (1, 2, -1).
  Matrice A = Da({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}});
  Vettore IPVT(0, 2), B(0, 3);
  B(1) = 3;
  B(2) = -8;
  B(3) = 10;
  Triang(A, IPVT);
  Risolve(A, B, IPVT);
  EXPECT_NEAR(B(1), 1, 1e-12);
  EXPECT_NEAR(B(2), 2, 1e-12);
  EXPECT_NEAR(B(3), -1, 1e-12);
}

TEST(Triang, Errori) {
  const char* e1 = "ERRORE 1 in Triang - limiti inferiori di A o IPVT maggiori di 1";
  const char* e2 = "ERRORE 2 in Triang - matrice dei coefficienti A non quadrata";
  const char* e3 = "ERRORE 3 in Triang - array IPVT insufficiente";
  struct Caso {
    int alo1, ahi1, alo2, ahi2, plo, phi;
    const char* testo;
  } casi[] = {
      {2, 3, 0, 3, 0, 3, e1}, {0, 3, 2, 3, 0, 3, e1}, {0, 3, 0, 3, 2, 3, e1},
      {0, 3, 0, 4, 0, 3, e2}, {0, 4, 0, 4, 1, 2, e3}, {0, 4, 0, 4, 1, 3, "(nessun errore)"},
  };
  for (const Caso& c : casi) {
    Matrice A(c.alo1, c.ahi1, c.alo2, c.ahi2);
    // Starting at max(1, lower bound) keeps the indices valid when a bound is 2. The values give a
    // nonsingular matrix, so only the bounds can raise an error.
    for (int i = std::max(1, c.alo1); i <= c.ahi1; ++i)
      for (int j = std::max(1, c.alo2); j <= c.ahi2; ++j) A(i, j) = (i == j) ? 2 : 0.5;
    Vettore IPVT(c.plo, c.phi);
    EXPECT_EQ(MessaggioFatale([&] { Triang(A, IPVT); }), c.testo);
  }
}

TEST(Risolve, Errori) {
  const char* e1 = "ERRORE 1 in Risolve - limiti inferiori di A, B o IPVT maggiori di 1";
  const char* e2 = "ERRORE 2 in Risolve - matrice dei coefficienti A non quadrata";
  const char* e3 = "ERRORE 3 in Risolve - array B o IPVT insufficiente";
  Matrice A = Da({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}});
  Vettore IPVT(0, 2);
  Triang(A, IPVT);
  // Each array has one fault: P2 reaches the required index 2 but starts there, while Pc starts at
  // 1 and stops one short.
  Vettore B(0, 3), B2(2, 3), Bc(0, 2), P2(2, 2), Pc(1, 1);
  Matrice R(0, 3, 0, 4), A2(2, 3, 0, 3);
  EXPECT_EQ(MessaggioFatale([&] { Risolve(A2, B, IPVT); }), e1);
  EXPECT_EQ(MessaggioFatale([&] { Risolve(A, B2, IPVT); }), e1);
  EXPECT_EQ(MessaggioFatale([&] { Risolve(A, B, P2); }), e1);
  EXPECT_EQ(MessaggioFatale([&] { Risolve(R, B, IPVT); }), e2);
  EXPECT_EQ(MessaggioFatale([&] { Risolve(A, Bc, IPVT); }), e3);
  EXPECT_EQ(MessaggioFatale([&] { Risolve(A, B, Pc); }), e3);
}

// A vector that the matrix takes to zero, from the step where the factorisation stops: for
// random matrices of rank n - 1 (one column a combination of the others, placed anywhere) and
// of rank n - 2, |A x| is round-off of |A| |x|, and x(k) = 1 at the failed pivot; a
// nonsingular matrix has none.
TEST(VettoreNullo, MatriciSingolariCasuali) {
  std::mt19937 caso(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int prova = 0; prova < 50; ++prova) {
    // Orders run from 2 to 8. For example prova = 3 gives n = 5 and difetto = 2, so columns 4 and
    // 5 are built from columns 1 to 3.
    const int n = 2 + prova % 7, difetto = prova % 3 == 0 && n > 2 ? 2 : 1;
    Matrice A(0, n, 0, n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) A(i, j) = u(caso);
    // The last `difetto` columns, moved to random places, are combinations of the others.
    for (int d = 0; d < difetto; ++d) {
      const int j = n - d;
      for (int i = 1; i <= n; ++i) {
        double s = 0;
        for (int q = 1; q <= n - difetto; ++q) s += (q % 2 ? 0.5 : -1.5) * (d + 1) * A(i, q);
        A(i, j) = s;
      }
    }
    // Column n trades places with column c, so the dependency does not always appear at the last
    // step: prova = 10 gives n = 5, c = 1.
    const int c = 1 + prova % n;
    for (int i = 1; i <= n; ++i) std::swap(A(i, c), A(i, n));
    const Matrice copia = A;
    Vettore x;
    ASSERT_TRUE(VettoreNullo(A, x)) << prova;
    A = copia;
    double norma = 0, nx = 0;
    for (int i = 1; i <= n; ++i) nx = std::fmax(nx, std::fabs(x(i)));
    for (int i = 1; i <= n; ++i) {
      double r = 0, scala = 0;
      for (int j = 1; j <= n; ++j) {
        r += A(i, j) * x(j);
        // Dividing by the row's sum of |A| times the largest |x| makes the bound relative,
        // whatever the size of x.
        scala += std::fabs(A(i, j)) * nx;
      }
      norma = std::fmax(norma, std::fabs(r) / scala);
    }
    EXPECT_LT(norma, 1e-12) << prova;
    EXPECT_GE(nx, 1) << prova;  // x(k) = 1
  }
  Matrice B = Da({{4, 1}, {1, 3}});
  Vettore x = prova::VettoreDa({7, 7});
  EXPECT_FALSE(VettoreNullo(B, x));
  EXPECT_EQ(x(1), 7);
  // A zero column: that unknown alone.
  Matrice C = Da({{2, 0, 1}, {1, 0, 3}, {0, 0, 1}});
  // x still has two elements here and x(3) is read below, so the call must resize it to the order
  // of C.
  ASSERT_TRUE(VettoreNullo(C, x));
  EXPECT_EQ(x(1), 0);
  EXPECT_EQ(x(2), 1);
  EXPECT_EQ(x(3), 0);
}

}  // namespace
}  // namespace qx
