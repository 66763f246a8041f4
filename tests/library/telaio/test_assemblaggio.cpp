/*
 * Checks the assembly of member and spring stiffness into the KTT, KTA and KAA blocks against a
 * full matrix built term by term, closed-form values and hand-picked terms. Blocchi owns the
 * blocks and maps an equation pair back to its stored term. Portale numbers a small frame through
 * NumeraGdl, then assembles it twice from the same member matrices and springs: into the blocks
 * with the library and into the full matrix with the test helpers. The remaining tests write the
 * equation table by hand, so each isolates one rule, and the last one checks that refused calls
 * report their message and write nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/telaio/Assemblaggio.h"
#include "library/telaio/NumeraGdl.h"
#include "tests/library/telaio/TelaioProva.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

// Equations 1..NR are retained and the NA others are banded. KAA stores the diagonal in column 1
// and the term (I, J) in column J - I + 1. Index 0 exists in every block but holds no term.
struct Blocchi {
  Matrice KTT, KTA, KAA;
  int NR, NA, Banda;
  Blocchi(int nr, int ngdl, int banda) : NR(nr), NA(ngdl - nr), Banda(banda) {
    KTT.Ridimensiona(0, NR, 0, NR);
    KTA.Ridimensiona(0, NR, 0, NA);
    KAA.Ridimensiona(0, NA, 0, Banda);
  }
  // The stored term (I, J), I <= J, or 0 where it is not stored.
  double Termine(int I, int J) const {
    // With NR = 1 and Banda = 4, (1, 1) is KTT(1, 1), (1, 5) is KTA(1, 4) and (2, 5) is KAA(1, 4),
    // while (2, 6) lies outside the band and reads as 0. As I <= J, a retained J implies a
    // retained I.
    if (J <= NR) return KTT(I, J);
    if (I <= NR) return KTA(I, J - NR);
    return J - I < Banda ? KAA(I - NR, J - I + 1) : 0.0;
  }
  // Row 0 and column 0 are counted too, so a stray write there also changes the total.
  int NonNulliKAA() const {
    int n = 0;
    for (int i = 0; i <= NA; ++i)
      for (int d = 0; d <= Banda; ++d) n += KAA(i, d) != 0;
    return n;
  }
};

// Portal: fixed foot 1, column 1-2, beam 2-3 on one traverso, column 3-4 on a foot with
// springs in x and rotation; node 3 has a spring in x.
struct Portale {
  const double E = 3e7, h = 3, l = 5;
  const double Ac = 0.09, Ic = 0.000675, Ab = 0.12, Ib = 0.0016;
  const double X[5] = {0, 0, 0, l, l}, Y[5] = {0, 0, h, h, 0};
  std::vector<std::vector<int>> aste = {{1, 2}, {2, 3}, {3, 4}};
  ModelloTelaio M;
  Matrice Molle;

  Portale() {
    Array<std::string> cod(0, 4);
    Array<Asta> membri(0, 3);
    Array<int> gruppi(0, 3);
    for (int m = 1; m <= 3; ++m) {
      membri(m).Tipo = TipoAsta::T;
      membri(m).Estremi[1] = aste[m - 1][0];
      membri(m).Estremi[2] = aste[m - 1][1];
    }
    // Only the 1 takes a component's equation away; C keeps it and marks a spring. Nodes 2 and 3
    // share equation 1 in x and node 4 has no y equation, which leaves 1 + 2 + 2 + 2 = 7
    // equations.
    cod(1) = "111";
    cod(2) = "000";
    cod(3) = "C00";
    cod(4) = "C1C";
    // Listing nodes 2 and 3 as one traverso is what gives them a common horizontal equation, the
    // single retained one.
    gruppi(1) = 2;
    gruppi(2) = 3;
    TelaioGenerico T;
    T.NNodi = 4;
    T.NAste = 3;
    T.NTraversi = 1;
    T.Aste = membri;
    T.Nodi.Ridimensiona(0, 4);
    for (int n = 1; n <= 4; ++n) T.Nodi(n).CodVincolo = cod(n);
    T.GruppiTraversi = gruppi;
    NumeraGdl(T, M);
    Molle.Ridimensiona(0, 4, 0, 3);
    Molle(3, 1) = 700;
    Molle(4, 1) = 500;
    Molle(4, 3) = 300;
  }
  Matrice Rigidezza(int m) const {
    const int i = aste[m - 1][0], j = aste[m - 1][1];
    const bool trave = m == 2;
    return prova::RigidezzaGlobaleTrave(X[i], Y[i], X[j], Y[j], E, trave ? Ab : Ac,
                                        trave ? Ib : Ic);
  }
  // The band comes from b, not from M, so a test can pass blocks narrower than the numbering
  // needs.
  void Assembla(Blocchi& b) const {
    Array<int> nodi(0, 2);
    for (int m = 1; m <= 3; ++m) {
      nodi(1) = aste[m - 1][0];
      nodi(2) = aste[m - 1][1];
      AssemblaRigidezza(2, nodi, M.Gdl, Rigidezza(m), {M.NGdlT, b.Banda, b.KTT, b.KTA, b.KAA});
    }
    AssemblaVincoliElastici(4, prova::NodiConMolle(Molle), M.Gdl,
                            {M.NGdlT, b.Banda, b.KTT, b.KTA, b.KAA});
  }
  // The reference keeps both triangles and has no band limit, so it also shows the terms that the
  // blocks leave out.
  prova::Piena Piena() const {
    prova::Piena K(M.NGdl, std::vector<double>(M.NGdl, 0.0));
    for (int m = 1; m <= 3; ++m) prova::AggiungiPiena(K, M.Gdl, aste[m - 1], Rigidezza(m));
    for (int n = 1; n <= 4; ++n)
      for (int k = 1; k <= 3; ++k)
        if (M.Gdl(n, k) != 0) K[M.Gdl(n, k) - 1][M.Gdl(n, k) - 1] += Molle(n, k);
    return K;
  }
};

TEST(AssemblaRigidezza, PortaleComeLaMatricePienaTerminePerTermine) {
  const Portale p;
  ASSERT_EQ(p.M.NGdlT, 1);
  ASSERT_EQ(p.M.NGdl, 7);
  ASSERT_EQ(p.M.Banda, 4);
  Blocchi b(p.M.NGdlT, p.M.NGdl, p.M.Banda);
  p.Assembla(b);
  const prova::Piena K = p.Piena();
  for (int i = 1; i <= p.M.NGdl; ++i)
    for (int j = 1; j <= p.M.NGdl; ++j) {
      // The reference must itself be symmetric, since only its upper triangle is compared with the
      // blocks.
      EXPECT_NEAR(K[i - 1][j - 1], K[j - 1][i - 1], 1e-9);
      if (i <= j) {
        EXPECT_NEAR(b.Termine(i, j), K[i - 1][j - 1], 1e-9) << i << "," << j;
      }
      // Members numbered by NumeraGdl never couple equations farther than the band.
      if (i > p.M.NGdlT && j > i + p.M.Banda - 1) {
        // Exact zero is right here: no member adds to such a pair, so there is no round-off to
        // allow for.
        EXPECT_EQ(K[i - 1][j - 1], 0.0);
      }
    }
  // Sway stiffness of the traverso: both columns plus the spring at node 3; the beam's
  // axial terms cancel on the shared equation.
  const double k12 = 12 * p.E * p.Ic / (p.h * p.h * p.h);
  // In numbers, k12 = 12 * 20250 / 27 = 9000, so the term is 18000 + 700 = 18700.
  EXPECT_NEAR(b.KTT(1, 1), 2 * k12 + 700, 1e-9);
  EXPECT_NEAR(b.KAA(6 - 1, 1), k12 + 500, 1e-9);  // node 4 x on its spring
  EXPECT_NEAR(b.KAA(7 - 1, 1), 4 * p.E * p.Ic / p.h + 300, 1e-9);
  // Row 0, column 0 and the lower triangle of KTT stay untouched.
  for (int d = 0; d <= p.M.Banda; ++d) EXPECT_EQ(b.KAA(0, d), 0.0);
  for (int i = 0; i <= b.NA; ++i) EXPECT_EQ(b.KAA(i, 0), 0.0);
  for (int j = 0; j <= b.NA; ++j) EXPECT_EQ(b.KTA(0, j), 0.0);
  EXPECT_EQ(b.KTT(0, 0) + b.KTT(0, 1) + b.KTT(1, 0) + b.KTA(1, 0), 0.0);
}

// The portal needs a band of 4 but gets 2: (2, 3) must still be right, while (2, 4) must be
// dropped without spilling into another element.
TEST(AssemblaRigidezza, BandaStrettaTogliSoloITerminiLontani) {
  const Portale p;
  Blocchi b(p.M.NGdlT, p.M.NGdl, 2);
  p.Assembla(b);
  const prova::Piena K = p.Piena();
  for (int i = 2; i <= p.M.NGdl; ++i)
    for (int j = i; j <= p.M.NGdl; ++j)
      EXPECT_NEAR(b.Termine(i, j), j - i < 2 ? K[i - 1][j - 1] : 0.0, 1e-9) << i << "," << j;
}

TEST(AssemblaRigidezza, AstaLiberaRiempieVentunoTermini) {
  Array<int> gdl(0, 2, 0, 3), nodi(0, 2);
  for (int n = 1; n <= 2; ++n)
    for (int k = 1; k <= 3; ++k) gdl(n, k) = 3 * (n - 1) + k;
  nodi(1) = 1;
  nodi(2) = 2;
  // The 3-4-5 slope leaves no zero in the matrix, so the nonzero count equals the number of stored
  // terms, 6 * 7 / 2 = 21. A horizontal member would give fewer.
  const Matrice K = prova::RigidezzaGlobaleTrave(0, 0, 4, 3, 2e7, 0.1, 0.002);
  Blocchi b(0, 6, 6);
  AssemblaRigidezza(2, nodi, gdl, K, {0, 6, b.KTT, b.KTA, b.KAA});
  EXPECT_EQ(b.NonNulliKAA(), 21);
  for (int i = 1; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) EXPECT_EQ(b.Termine(i, j), K(i, j));
  EXPECT_EQ(b.KTT(0, 0), 0.0);

  // With end 1 fully restrained only the 3 x 3 block of end 2 arrives.
  for (int k = 1; k <= 3; ++k) {
    gdl(1, k) = 0;
    gdl(2, k) = k;
  }
  Blocchi c(0, 3, 3);
  // The upper triangle of a 3 x 3 block has 3 * 4 / 2 = 6 terms, taken from rows and columns 4..6
  // of K.
  AssemblaRigidezza(2, nodi, gdl, K, {0, 3, c.KTT, c.KTA, c.KAA});
  EXPECT_EQ(c.NonNulliKAA(), 6);
  for (int i = 1; i <= 3; ++i)
    for (int j = i; j <= 3; ++j) EXPECT_EQ(c.Termine(i, j), K(i + 3, j + 3));
}

TEST(AssemblaRigidezza, ElementoDiTreNodiNodoPerNodo) {
  // Nodes 3, 1, 2 of an element; node 2 partly restrained, node 1 on the retained equation.
  Array<int> gdl(0, 3, 0, 3), nodi(0, 3);
  // Row n holds the equations of node n, and 0 means restrained. Listing node 3 first puts its
  // equations 5..7 ahead of 1..3 in the element, so element order and equation order disagree.
  const int eq[3][3] = {{1, 2, 3}, {0, 4, 0}, {5, 6, 7}};
  for (int n = 1; n <= 3; ++n)
    for (int k = 1; k <= 3; ++k) gdl(n, k) = eq[n - 1][k - 1];
  nodi(1) = 3;
  nodi(2) = 1;
  nodi(3) = 2;
  Matrice K(1, 9, 1, 9);
  for (int r = 1; r <= 9; ++r)
    for (int s = 1; s <= 9; ++s) K(r, s) = 1 + r * s + (r == s ? 50 : 0);
  // K holds small integers, so the sums are exact and can be compared with EXPECT_EQ.
  Blocchi b(1, 7, 7);
  AssemblaRigidezza(3, nodi, gdl, K, {1, 7, b.KTT, b.KTA, b.KAA});
  prova::Piena P(7, std::vector<double>(7, 0.0));
  prova::AggiungiPiena(P, gdl, {3, 1, 2}, K);
  for (int i = 1; i <= 7; ++i)
    for (int j = i; j <= 7; ++j) EXPECT_EQ(b.Termine(i, j), P[i - 1][j - 1]) << i << "," << j;
  // Node 1 is second in the list, so its x is element row 4. Node 2 is third, so its y is row 8
  // and lands on equation 4.
  EXPECT_EQ(b.KTT(1, 1), K(4, 4));
  EXPECT_EQ(b.KAA(4 - 1, 1), K(8, 8));
}

TEST(AssemblaTermine, TriangoloSuperioreEBanda) {
  Blocchi b(2, 6, 3);
  // A term below the diagonal is ignored rather than mirrored, so a caller passing both (I, J) and
  // (J, I) does not count it twice.
  AssemblaTermine(5, 3, 1.0, {2, 3, b.KTT, b.KTA, b.KAA});
  EXPECT_EQ(b.NonNulliKAA(), 0);
  AssemblaTermine(3, 5, 2.5, {2, 3, b.KTT, b.KTA, b.KAA});
  EXPECT_EQ(b.KAA(1, 3), 2.5);
  AssemblaTermine(1, 2, 4.0, {2, 3, b.KTT, b.KTA, b.KAA});
  AssemblaTermine(2, 1, 8.0, {2, 3, b.KTT, b.KTA, b.KAA});
  EXPECT_EQ(b.KTT(1, 2), 4.0);
  EXPECT_EQ(b.KTT(2, 1), 0.0);
  // KTA has no band limit: J - I = 4 exceeds the band of 3, yet the term is stored.
  AssemblaTermine(2, 6, 3.0, {2, 3, b.KTT, b.KTA, b.KAA});
  EXPECT_EQ(b.KTA(2, 4), 3.0);
  Blocchi c(2, 6, 2);
  // The same pair (3, 5) that fitted a band of 3 is now one column too far and is silently
  // dropped.
  AssemblaTermine(3, 5, 2.5, {2, 2, c.KTT, c.KTA, c.KAA});
  EXPECT_EQ(c.NonNulliKAA(), 0);
}

TEST(AssemblaVincoliElastici, MolleDiUnTraversoSiSommano) {
  Array<int> gdl(0, 3, 0, 3);
  const int eq[3][3] = {{1, 2, 3}, {1, 4, 0}, {0, 0, 5}};
  for (int n = 1; n <= 3; ++n)
    for (int k = 1; k <= 3; ++k) gdl(n, k) = eq[n - 1][k - 1];
  Matrice molle(0, 3, 0, 3);
  molle(1, 1) = 500;
  molle(2, 1) = 500;
  molle(2, 2) = 20;
  molle(3, 1) = 99;  // restrained component: no equation, nothing added
  molle(3, 3) = 7;
  Blocchi b(1, 5, 2);
  AssemblaVincoliElastici(3, prova::NodiConMolle(molle), gdl, {1, 2, b.KTT, b.KTA, b.KAA});
  // Nodes 1 and 2 share equation 1, so their springs add up: 500 + 500.
  EXPECT_EQ(b.KTT(1, 1), 1000.0);
  EXPECT_EQ(b.KAA(3, 1), 20.0);
  EXPECT_EQ(b.KAA(4, 1), 7.0);
  EXPECT_EQ(b.NonNulliKAA(), 2);
}

TEST(Assemblaggio, RifiutaCioCheCadrebbeFuoriDaiBlocchi) {
  auto attende = [](auto chiamata, const std::string& testo) {
    EXPECT_EQ(prova::MessaggioFatale(chiamata), testo);
  };
  Blocchi b(1, 4, 2);
  const char* const kEquazione =
      "ERRORE 2 in AssemblaTermine - numero di equazione fuori dai limiti di KTT, KTA o KAA";
  const char* const kDimensioni =
      "ERRORE 1 in AssemblaTermine - dimensioni di KTT, KTA o KAA non corrette";
  // The blocks hold 4 equations, 1 retained, with a band of 2. The first two cases break the
  // equation range, the last two declare an NR or Banda that differs from the blocks.
  const struct {
    int I, J, NR, Banda;
    const char* testo;
  } termini[] = {{2, 5, 1, 2, kEquazione},
                 {0, 2, 1, 2, kEquazione},
                 {2, 3, 2, 2, kDimensioni},
                 {2, 3, 1, 3, kDimensioni}};
  for (const auto& t : termini)
    attende([&] { AssemblaTermine(t.I, t.J, 1.0, {t.NR, t.Banda, b.KTT, b.KTA, b.KAA}); }, t.testo);

  const BlocchiRigidezza blocchi = {1, 2, b.KTT, b.KTA, b.KAA};
  Array<int> gdl(0, 2, 0, 3), nodi(0, 2);
  nodi(1) = 1;
  nodi(2) = 2;
  const Matrice K = prova::RigidezzaGlobaleTrave(0, 0, 4, 0, 2e7, 0.1, 0.002);
  gdl(1, 1) = 1;
  gdl(2, 2) = 5;  // beyond the 4 equations of the blocks
  attende([&] { AssemblaRigidezza(2, nodi, gdl, K, blocchi); },
          "ERRORE 4 in AssemblaRigidezza - numero di equazione fuori dai limiti di KTT, KTA o "
          "KAA");
  gdl(2, 2) = -1;  // a component left unnumbered
  attende([&] { AssemblaRigidezza(2, nodi, gdl, K, blocchi); },
          "ERRORE 4 in AssemblaRigidezza - numero di equazione fuori dai limiti di KTT, KTA o "
          "KAA");
  // The equations are valid again, so the next refusals can only come from the node and then from
  // the matrix size.
  gdl(2, 2) = 2;
  nodi(2) = 3;
  attende([&] { AssemblaRigidezza(2, nodi, gdl, K, blocchi); },
          "ERRORE 3 in AssemblaRigidezza - nodo fuori dai limiti della tabella Gdl");
  nodi(2) = 2;
  // Two nodes need 6 rows and columns, and this matrix ends at 5.
  Matrice piccola(0, 5, 0, 5);
  attende([&] { AssemblaRigidezza(2, nodi, gdl, piccola, blocchi); },
          "ERRORE 2 in AssemblaRigidezza - KElemento, NodiElemento o Gdl insufficienti");
  Array<Nodo> nodo(0, 1);
  attende([&] { AssemblaVincoliElastici(2, nodo, gdl, blocchi); },
          "ERRORE 2 in AssemblaVincoliElastici - tabelle Gdl o CostElastiche insufficienti");
  // Nothing was written by the refused calls.
  EXPECT_EQ(b.NonNulliKAA(), 0);
  // Equation 1 was valid in the refused member calls and its axial term is not 0, so a zero here
  // shows that the checks run before the first write.
  EXPECT_EQ(b.KTT(1, 1), 0.0);
}

}  // namespace
}  // namespace qx
