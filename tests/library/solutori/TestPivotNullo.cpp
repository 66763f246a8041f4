// Zero pivots in floating point: a mechanism whose pivot keeps only round-off of its diagonal
// ends the factorisation as an exact zero does, naming its equation; a stiff but stable
// system, with a pivot far above round-off, is factorised and solved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "library/solutori/FattorizzazioneLU.h"
#include "library/solutori/PivotNullo.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"

namespace qx {
namespace {

// A chain of springs: k[0] ties variable 1 to the ground (0: free end), k[i] ties variable i
// to variable i + 1. Its stiffness, full, from index 1.
std::vector<std::vector<double>> Catena(const std::vector<double>& k) {
  const int n = static_cast<int>(k.size());
  std::vector<std::vector<double>> K(n + 1, std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i) {
    K[i][i] = k[i - 1] + (i < n ? k[i] : 0.0);
    if (i < n) K[i][i + 1] = K[i + 1][i] = -k[i];
  }
  return K;
}

// The same in the three blocks: the first NT variables retained, the others banded.
struct Blocchi {
  Matrice KTT, KTA, KAA;
  int Banda = 2;
  Blocchi(const std::vector<std::vector<double>>& K, int NT) {
    const int n = static_cast<int>(K.size()) - 1, NA = n - NT;
    KTT.Ridimensiona(0, NT, 0, NT);
    KTA.Ridimensiona(0, NT, 0, NA);
    KAA.Ridimensiona(0, NA, 0, Banda);
    for (int i = 1; i <= NT; ++i) {
      for (int j = i; j <= NT; ++j) KTT(i, j) = K[i][j];
      for (int j = 1; j <= NA; ++j) KTA(i, j) = K[i][NT + j];
    }
    for (int i = 1; i <= NA; ++i)
      for (int d = 1; d <= Banda && i + d - 1 <= NA; ++d) KAA(i, d) = K[NT + i][NT + i + d - 1];
  }
};

Matrice Piena(const std::vector<std::vector<double>>& K) {
  const int n = static_cast<int>(K.size()) - 1;
  Matrice A(0, n, 0, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) A(i, j) = K[i][j];
  return A;
}

// The message and equation of the zero pivot that f meets; "" and 0 when it meets none.
template <typename F>
std::pair<std::string, int> PivotDi(F&& f) {
  try {
    f();
  } catch (const ErrorePivotNullo& e) {
    return {e.Testo(), e.Equazione()};
  }
  return {"", 0};
}

const std::string kErrKAA = "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA";
const std::string kErrKTT = "ERRORE 6 in TriangK2 - valore 0 nella diagonale principale di KTT";
const std::string kErrLU = "ERRORE 4 in Triang - matrice dei coefficienti A singolare";

// A free chain of springs whose constants do not add up exactly in binary: singular, but its
// last pivot is a rounding error, not 0.
const std::vector<double> kLibera = {0, 0.1, 0.3, 0.7, 1.1, 0.9, 0.3, 0.1};

TEST(PivotNullo, MeccanismoConPivotDiArrotondamento) {
  // Without the relative test the last pivot would pass: it is not exactly 0.
  {
    Blocchi b(Catena(kLibera), 0);
    double p = 0;
    for (int k = b.KAA.Hi1(); k >= 1; --k) {
      p = b.KAA(k, 1);
      if (k > 1) b.KAA(k - 1, 1) -= b.KAA(k - 1, 2) * b.KAA(k - 1, 2) / p;
    }
    EXPECT_NE(p, 0.0);
    EXPECT_LT(std::fabs(p), 1e-15);
  }
  const int n = static_cast<int>(kLibera.size());
  // Every variable banded: the first variable, eliminated last, is the one left without
  // stiffness; its equation counts the retained ones before it.
  for (int NT : {0, 2, 3}) {
    Blocchi b(Catena(kLibera), NT);
    const auto [testo, eq] = PivotDi([&] { TriangK2(b.KTT, b.KTA, b.KAA, b.Banda, 0); });
    if (NT == 0) {
      EXPECT_EQ(testo, kErrKAA);
      EXPECT_EQ(eq, 1);
    } else {
      // The banded part is stable (the retained variables hold it); the condensed retained
      // block is singular.
      EXPECT_EQ(testo, kErrKTT) << NT;
      EXPECT_EQ(eq, 1) << NT;
    }
  }
  // Condensation and factorisation in two calls: the condensed stiffness of variable 1 is
  // itself a rounding error, so phase 2 must judge it against the diagonal as assembled.
  {
    Blocchi b(Catena(kLibera), 1);
    DiagonaleK2 d;
    EXPECT_EQ(PivotDi([&] { TriangK2(b.KTT, b.KTA, b.KAA, b.Banda, 1, d); }).first, "");
    EXPECT_LT(std::fabs(b.KTT(1, 1)), 1e-15);
    EXPECT_EQ(PivotDi([&] { TriangK2(b.KTT, b.KTA, b.KAA, b.Banda, 2, d); }),
              std::make_pair(kErrKTT, 1));
  }
  // The full solver with partial pivoting: the last column is left without stiffness.
  {
    Matrice A = Piena(Catena(kLibera));
    Vettore IPVT(0, n);
    EXPECT_EQ(PivotDi([&] { Triang(A, IPVT); }), std::make_pair(kErrLU, n));
  }
}

// A chain fixed at the ground through a soft spring, then stiff springs: stable, with a pivot
// that keeps `soffice / rigida` of its diagonal. The tip displacement under a unit load is
// the sum of the flexibilities.
struct CasoRigido {
  double rigida;
  bool accettato;
};
const CasoRigido kRigidi[] = {
    {1e3, true}, {1e9, true}, {1e10, true}, {1e12, false}, {1e14, false},
};

TEST(PivotNullo, RigidoMaStabileSopraIlLimite) {
  for (const CasoRigido& c : kRigidi) {
    SCOPED_TRACE(c.rigida);
    const std::vector<double> k = {1.0, c.rigida, c.rigida, c.rigida};
    const int n = static_cast<int>(k.size());
    double atteso = 0;
    for (double ki : k) atteso += 1 / ki;
    // Rounding errors grow with the condition number, about rigida / soffice.
    const double tolleranza = std::fmax(1e-12, 1e-15 * c.rigida) * atteso;

    for (int NT : {0, 1}) {
      Blocchi b(Catena(k), NT);
      const auto [testo, eq] = PivotDi([&] { TriangK2(b.KTT, b.KTA, b.KAA, b.Banda, 0); });
      if (!c.accettato) {
        EXPECT_EQ(testo, NT == 0 ? kErrKAA : kErrKTT);
        EXPECT_EQ(eq, 1);
        continue;
      }
      ASSERT_EQ(testo, "");
      Vettore B(0, n);
      B(n) = 1;
      RisolveK2(b.KTT, b.KTA, b.KAA, b.Banda, 0, B);
      EXPECT_NEAR(B(n), atteso, tolleranza);
    }

    Matrice A = Piena(Catena(k));
    Vettore IPVT(0, n), B(0, n);
    const auto [testo, eq] = PivotDi([&] { Triang(A, IPVT); });
    if (!c.accettato) {
      EXPECT_EQ(testo, kErrLU);
      EXPECT_EQ(eq, n);
      continue;
    }
    ASSERT_EQ(testo, "");
    B(n) = 1;
    Risolve(A, B, IPVT);
    EXPECT_NEAR(B(n), atteso, tolleranza);
  }
}

TEST(PivotNullo, Limite) {
  // The bound itself counts as zero; a hair above it does not; a zero diagonal only refuses
  // an exact zero.
  EXPECT_TRUE(PivotNullo(0.0, 0.0));
  EXPECT_TRUE(PivotNullo(-0.0, 5.0));
  EXPECT_TRUE(PivotNullo(kPivotRelativoMinimo * 4, 4));
  EXPECT_TRUE(PivotNullo(-kPivotRelativoMinimo * 4, 4));
  EXPECT_FALSE(PivotNullo(kPivotRelativoMinimo * 4 * 1.001, 4));
  EXPECT_FALSE(PivotNullo(-3.0, 4));
  EXPECT_FALSE(PivotNullo(1e-300, 0.0));
  EXPECT_FALSE(PivotNullo(std::nan(""), 1.0));
  // A stiffness that overflowed is no mechanism: its values go on into the results.
  const double inf = HUGE_VAL;
  EXPECT_FALSE(PivotNullo(inf, inf));
  EXPECT_FALSE(PivotNullo(1.0, inf));
  EXPECT_FALSE(PivotNullo(-inf, 4.0));
}

}  // namespace
}  // namespace qx
