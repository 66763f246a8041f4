/*
 * Pins down the matrix routines on small arrays with known results: the values, the shapes
 * accepted, results written over an operand, and the exact text of the fatal errors. Da and Vet
 * build the operands, by default with an index 0 that lies outside the data. Marca0 fills that row
 * and column with NaN before a call and Intatto0 looks for it afterwards, so a routine that
 * touches index 0 is found out. MessaggioFatale runs a call and gives back its message, or
 * "(nessun errore)" if it ends normally. The FileMat fixture adds a file on disk for the tests of
 * writing and reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "library/base/Archivi.h"
#include "library/base/FineAnticipata.h"
#include "library/matrici/Matrici.h"
#include "tests/library/matrici/MarcaZero.h"
#include "tests/support/AiutiProva.h"
#include "tests/support/Report.h"

namespace qx {
namespace {

using prova::MessaggioFatale;

// The argument lo is where the indices begin; the values given start from index 1 whether lo is 0
// or 1.
Matrice Da(std::initializer_list<std::initializer_list<double>> righe, int lo = 0) {
  return prova::MatriceDa(righe, lo);
}

// With lo = 0 there is also an element 0, holding 0, which the MassimoVett test relies on.
Vettore Vet(std::initializer_list<double> v, int lo = 0) {
  return prova::VettoreDa(v, lo);
}

using prova::Intatto0;
using prova::Marca0;

TEST(LimitiMat, VettoreMatriceEColonna00) {
  int nd, lb1, lb2, ub1, ub2;
  LimitiMat(Vettore(0, 7), nd, lb1, lb2, ub1, ub2);
  // The lists pair lower and upper bound of each dimension, while the call returns both lower
  // bounds first. A vector is described as a column, with second bounds 0 and 1.
  EXPECT_EQ((std::vector<int>{nd, lb1, ub1, lb2, ub2}), (std::vector<int>{1, 0, 7, 0, 1}));
  LimitiMat(Matrice(0, 3, 1, 6), nd, lb1, lb2, ub1, ub2);
  EXPECT_EQ((std::vector<int>{nd, lb1, ub1, lb2, ub2}), (std::vector<int>{2, 0, 3, 1, 6}));
  // A table whose only column is column 0 counts as a vector: one dimension, and second bounds 0
  // and 1 instead of 0 and 0.
  LimitiMat(Matrice(0, 4, 0, 0), nd, lb1, lb2, ub1, ub2);
  EXPECT_EQ((std::vector<int>{nd, lb1, ub1, lb2, ub2}), (std::vector<int>{1, 0, 4, 0, 1}));
}

TEST(MassimoVett, ElementoZeroPartecipa) {
  // Element 0 holds 0 and beats -2 and -5; in the next line the array starts from 1, so the
  // maximum is -2.
  EXPECT_EQ(MassimoVett(Vet({-2, -5}, 0)), 0.0);
  EXPECT_EQ(MassimoVett(Vet({-2, -5}, 1)), -2.0);
  EXPECT_EQ(MassimoVett(Vet({3, 9, 9, -1}, 1)), 9.0);
}

TEST(Scambia, DueElementiDiUnArray) {
  Vettore v = Vet({1, 2, 3});
  Scambia(v(1), v(3));
  EXPECT_EQ(v(1), 3);
  EXPECT_EQ(v(3), 1);
}

TEST(AzzeraMat, SoloDaIndiceUno) {
  Matrice A(0, 3, 0, 2);
  A.Riempi(5.0);
  AzzeraMat(A);
  // Of the 12 elements, the six in row 0 or column 0 keep their 5.
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 2; ++j) EXPECT_EQ(A(i, j), (i == 0 || j == 0) ? 5.0 : 0.0);
  Vettore v = Vet({1, 2}, 1);
  AzzeraMat(v);
  EXPECT_EQ(v(1), 0);
  EXPECT_EQ(v(2), 0);
  // Only element (0, 0) exists, so there is nothing to clear from index 1 and the 3 stays.
  Matrice vuota(0, 0, 0, 0);
  vuota(0, 0) = 3;
  AzzeraMat(vuota);
  EXPECT_EQ(vuota(0, 0), 3);
}

TEST(DuplicaMat, VettoreEColonnaSiScambiano) {
  Vettore v = Vet({1, 2, 3, 4});
  Matrice c(0, 4, 0, 1);
  Marca0(c);
  DuplicaMat(v, c);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(c(i, 1), i);
  EXPECT_TRUE(Intatto0(c));
  // w starts from 1 and c from 0: elements correspond by index, not by position in the storage.
  Vettore w(1, 4);
  c(3, 1) = 30;
  DuplicaMat(c, w);
  EXPECT_EQ(w(3), 30);
  EXPECT_EQ(w(4), 4);
  Matrice a = Da({{1, 2}, {3, 4}}), b(1, 2, 1, 2);
  DuplicaMat(a, b);
  EXPECT_EQ(b(2, 1), 3);
  // A vector matches a table of one column only; with two columns the copy is refused.
  Matrice largo(0, 4, 0, 2);
  EXPECT_EQ(MessaggioFatale([&] { DuplicaMat(v, largo); }),
            "ERRORE 2 in DuplicaMat - numero di righe e colonne di A e B non compatibili tra loro");
}

TEST(ProdottoMat, RisultatoInUnOperando) {
  const Matrice A0 = Da({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
  const Matrice B0 = Da({{2, 0, 1}, {1, 3, 0}, {0, 1, 4}});
  const Matrice atteso = Da({{4, 9, 13}, {13, 21, 28}, {22, 34, 47}});
  Matrice A = A0;
  Marca0(A);
  // The result overwrites a factor still in use. Element (1, 3) is 1*1 + 2*0 + 3*4 = 13; if the 4
  // of (1, 1) were already stored in A, it would come to 4*1 + 2*0 + 3*4 = 16.
  ProdottoMat(A, B0, A);  // ProdottoMat(X, Y, X)
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(A(i, j), atteso(i, j));
  EXPECT_TRUE(Intatto0(A));
  Matrice B = B0;
  // Here the columns of B are at risk: (2, 1) is 4*2 + 5*1 + 6*0 = 13, but would be 21 with the
  // new 4 already in B(1, 1).
  ProdottoMat(A0, B, B);  // ProdottoMat(X, Y, Y)
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(B(i, j), atteso(i, j));
}

TEST(ProdottoMat, MatriceVettoreEProdottoEsterno) {
  Matrice A(0, 6, 0, 3);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 3; ++j) A(i, j) = i + 10 * j;
  Vettore x = Vet({1, -1, 2});
  Vettore y(0, 6);
  Matrice yc(0, 6, 0, 1);
  ProdottoMat(A, x, y);
  ProdottoMat(A, x, yc);
  for (int i = 1; i <= 6; ++i) {
    // Row i of A is (i + 10, i + 20, i + 30), multiplied by (1, -1, 2); row 1 gives 11 - 21 + 62 =
    // 52.
    const double atteso = (i + 10) - (i + 20) + 2 * (i + 30);
    EXPECT_EQ(y(i), atteso);
    EXPECT_EQ(yc(i, 1), atteso);
  }
  // A vector on the left acts as a 3 x 1 column, so with a 1 x 4 row it gives a 3 x 4 table;
  // element (2, 3) is 2 * 100 = 200.
  Vettore u = Vet({1, 2, 3});
  Matrice r = Da({{1, 10, 100, 1000}}), esterno(0, 3, 0, 4);
  ProdottoMat(u, r, esterno);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(esterno(i, j), i * std::pow(10, j - 1));
  // Five elements for the six rows of A: refused.
  Vettore z(0, 5);
  EXPECT_EQ(MessaggioFatale([&] { ProdottoMat(A, x, z); }),
            "ERRORE 2 in ProdottoMat - numero di righe e colonne di A, B e C non compatibili "
            "tra loro");
}

TEST(ProdottoMat, SommeInOrdineDaZero) {
  // (0 + 1e16) + 1 loses the 1: a sum in another order would give 1.
  Matrice A = Da({{1e16, 1, -1e16}});
  Vettore uni = Vet({1, 1, 1});
  Vettore c(0, 1);
  // Doubles near 1e16 are 2 apart, so 1e16 + 1 rounds back to 1e16 and adding -1e16 leaves 0.
  ProdottoMat(A, uni, c);
  EXPECT_EQ(c(1), 0.0);
  // The product with a one-column table has to add in the same order as the one with a vector.
  Matrice B = Da({{1}, {1}, {1}}), C(0, 1, 0, 1);
  ProdottoMat(A, B, C);
  EXPECT_EQ(C(1, 1), 0.0);
}

TEST(TrasponeMat, FormeEInPosto) {
  Vettore v = Vet({1, 2, 3, 4, 5});
  Matrice riga(0, 1, 0, 5), colonna(0, 5, 0, 1);
  // A vector counts as a column, so its transpose is a 1 x 5 row; the 5 x 1 table is refused. The
  // check on the refusal asks only for some error, not for its text.
  TrasponeMat(v, riga);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(riga(1, j), j);
  EXPECT_NE(MessaggioFatale([&] { TrasponeMat(v, colonna); }), "(nessun errore)");
  Vettore w(0, 5);
  TrasponeMat(riga, w);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(w(j), j);
  Matrice a = Da({{1, 2, 3}, {4, 5, 6}}), t(0, 3, 0, 2);
  TrasponeMat(a, t);
  EXPECT_EQ(t(3, 1), 3);
  EXPECT_EQ(t(1, 2), 4);
  Matrice q = Da({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  Marca0(q);
  // In place, the two elements of each pair across the diagonal have to be exchanged: copying 4
  // into (1, 2) without saving the 2 would lose the value due at (2, 1).
  TrasponeMat(q, q);
  EXPECT_EQ(q(1, 2), 4);
  EXPECT_EQ(q(3, 1), 3);
  EXPECT_EQ(q(2, 3), 8);
  EXPECT_TRUE(Intatto0(q));
  // A 2 x 3 table cannot hold its own 3 x 2 transpose.
  EXPECT_EQ(MessaggioFatale([&] { TrasponeMat(a, a); }),
            "ERRORE 2 in TrasponeMat - numero di righe e colonne di A e B non compatibili tra "
            "loro");
}

TEST(SommaMat, RisultatoInUnOperandoEFormeMiste) {
  Vettore a = Vet({1, 2, 3, 4, 5, 6}), b = Vet({10, 20, 30, 40, 50, 60});
  Marca0(a);
  SommaMat(a, b, a);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(a(i), 11 * i);
  EXPECT_TRUE(Intatto0(a));
  Matrice x = Da({{1, 2}, {3, 4}}), y = Da({{5, 6}, {7, 8}});
  // The result goes into the second operand this time: y(1, 2) becomes 2 + 6 = 8.
  SommaMat(x, y, y);
  EXPECT_EQ(y(2, 2), 12);
  EXPECT_EQ(y(1, 2), 8);
  // A vector and an n x 1 column mix, the result either way.
  Vettore v = Vet({1, 2, 3});
  Matrice c = Da({{10}, {20}, {30}}), r(0, 3, 0, 1);
  Vettore rv(0, 3);
  SommaMat(v, c, r);
  SommaMat(c, v, rv);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(r(i, 1), 11 * i);
    EXPECT_EQ(rv(i), 11 * i);
  }
  SommaMat(c, c, rv);  // two columns into a vector
  EXPECT_EQ(rv(2), 40);
  EXPECT_EQ(MessaggioFatale([&] { SommaMat(x, c, r); }),
            "ERRORE 2 in SommaMat - numero di righe e colonne di A, B e C non compatibili tra "
            "loro");
}

TEST(ProdottoCostMat, InPostoEFormeMiste) {
  Matrice x = Da({{1, 2}, {3, 4}});
  Marca0(x);
  ProdottoCostMat(0.5, x, x);
  EXPECT_EQ(x(2, 1), 1.5);
  EXPECT_TRUE(Intatto0(x));
  Vettore v = Vet({1, 2, 3});
  Matrice c(0, 3, 0, 1);
  ProdottoCostMat(2.0, v, c);
  EXPECT_EQ(c(3, 1), 6);
  Vettore w(1, 3);
  ProdottoCostMat(-1.0, c, w);
  EXPECT_EQ(w(3), -6);
  ProdottoCostMat(3.0, w, w);
  // w(1) went from 1 to 2 in c, then to -2, and the last call, with w as both operand and result,
  // makes it -6.
  EXPECT_EQ(w(1), -6);
}

TEST(InserMat, CopiaEControlli) {
  Matrice A(0, 4, 0, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) A(i, j) = 10 * i + j;
  Matrice B(0, 5, 0, 5);
  // The -1 everywhere shows which elements the insertion writes, row 0 and column 0 of B included.
  B.Riempi(-1);
  InserMat(A, B, 1, 1);
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j)
      EXPECT_EQ(B(i, j), (i >= 1 && i <= 4 && j >= 1 && j <= 4) ? A(i, j) : -1);
  // The 4 x 4 block now covers rows and columns 2 to 5 and just fits: A(4, 4) = 44 lands on the
  // last element of B.
  InserMat(A, B, 2, 2);
  EXPECT_EQ(B(5, 5), 44);
  EXPECT_EQ(B(2, 2), 11);
  Vettore v = Vet({1, 2, 3});
  // A vector goes in as a column: rows 3 to 5 of column 5.
  InserMat(v, B, 3, 5);
  EXPECT_EQ(B(3, 5), 1);
  EXPECT_EQ(B(5, 5), 3);
  Vettore w(0, 6);
  InserMat(v, w, 4, 99);  // Colonna plays no part for a vector B
  EXPECT_EQ(w(4), 1);
  EXPECT_EQ(w(6), 3);
  EXPECT_EQ(w(3), 0);
  const std::string e3 = "ERRORE 3 in InserMat - sottoarray non inseribile";
  const std::string e4 = "ERRORE 4 in InserMat - riga o colonna iniziale minore di 1";
  // The three refusals would reach past index 5: column 3 + 4 - 1 = 6, then column 6 for the
  // vector, then row 4 + 3 - 1 = 6.
  EXPECT_EQ(MessaggioFatale([&] { InserMat(A, B, 2, 3); }), e3);
  EXPECT_EQ(MessaggioFatale([&] { InserMat(v, B, 1, 6); }), e3);
  EXPECT_EQ(MessaggioFatale([&] { InserMat(v, B, 4, 1); }), e3);
  EXPECT_EQ(MessaggioFatale([&] { InserMat(v, B, 0, 1); }), e4);
  EXPECT_EQ(MessaggioFatale([&] { InserMat(v, B, 1, 0); }), e4);
  EXPECT_EQ(MessaggioFatale([&] { InserMat(A, w, 1, 1); }),
            "ERRORE 2 in InserMat - array di dimensioni incompatibili");
}

TEST(InversaMat, Permutazione) {
  // The diagonal is all zeros, so elimination without exchanging rows or columns would divide by
  // zero at the first step. The inverse is compared exactly, not within a tolerance.
  Matrice A = Da({{0, 1, 0}, {0, 0, 2}, {3, 0, 0}});
  Marca0(A);
  InversaMat(A);
  const Matrice atteso = Da({{0, 0, 1.0 / 3}, {1, 0, 0}, {0, 0.5, 0}});
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(A(i, j), atteso(i, j)) << i << j;
  EXPECT_TRUE(Intatto0(A));
}

TEST(InversaMat, EsattaECasuale) {
  Matrice A = Da({{4, 7}, {2, 6}}, 1);  // inverse (0.6, -0.7; -0.2, 0.4)
  InversaMat(A);
  EXPECT_NEAR(A(1, 1), 0.6, 1e-12);
  EXPECT_NEAR(A(1, 2), -0.7, 1e-12);
  EXPECT_NEAR(A(2, 1), -0.2, 1e-12);
  EXPECT_NEAR(A(2, 2), 0.4, 1e-12);
  // The seed is fixed, so a failure can be repeated.
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> val(-1, 1);
  for (int n : {1, 3, 6, 12}) {
    Matrice M(0, n, 0, n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) M(i, j) = val(gen) + (i == j ? 2.0 : 0.0);
    // InversaMat overwrites its argument; M is kept because the check is that M times its inverse
    // gives the identity.
    Matrice I = M, P(0, n, 0, n);
    InversaMat(I);
    ProdottoMat(M, I, P);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) EXPECT_NEAR(P(i, j), i == j ? 1.0 : 0.0, 1e-13);
  }
}

TEST(InversaMat, SingolareENonQuadrata) {
  Matrice A = Da({{1, 2, 3}, {0, 0, 0}, {4, 5, 6}});
  EXPECT_EQ(MessaggioFatale([&] { InversaMat(A); }), "ERRORE 3 in InversaMat - matrice singolare");
  // Not zero, yet refused: the test for a singular matrix does not wait for a pivot of exactly 0.
  Matrice B = Da({{1e-31}});
  EXPECT_EQ(MessaggioFatale([&] { InversaMat(B); }), "ERRORE 3 in InversaMat - matrice singolare");
  Matrice C(0, 2, 0, 3);
  EXPECT_EQ(MessaggioFatale([&] { InversaMat(C); }),
            "ERRORE 2 in InversaMat - matrice A non quadrata");
}

// Every routine refuses an operand allocated from 2, in either dimension, before changing
// anything.
TEST(Errori, LimitiInferiori) {
  // A message and the call that must end with it. Calls of routines with one operand ignore the
  // second argument.
  struct Caso {
    const char* testo;
    std::function<void(Matrice&, Matrice&)> chiamata;  // (bad operand, good operand)
  };
  const Caso casi[] = {
      {"ERRORE 1 in AzzeraMat - limiti inferiori di A maggiori di 1",
       [](Matrice& m, Matrice&) { AzzeraMat(m); }},
      {"ERRORE 1 in DuplicaMat - limiti inferiori di A o B maggiori di 1",
       [](Matrice& m, Matrice& g) { DuplicaMat(g, m); }},
      {"ERRORE 1 in InserMat - limiti inferiori di A o B maggiori di 1",
       [](Matrice& m, Matrice& g) { InserMat(m, g, 1, 1); }},
      {"ERRORE 1 in InversaMat - limiti inferiori di A maggiori di 1",
       [](Matrice& m, Matrice&) { InversaMat(m); }},
      {"ERRORE 1 in ProdottoCostMat - limiti inferiori di A o B maggiori di 1",
       [](Matrice& m, Matrice& g) { ProdottoCostMat(2.0, m, g); }},
      {"ERRORE 1 in ProdottoMat - limiti inferiori di A, B o C maggiori di 1",
       [](Matrice& m, Matrice& g) { ProdottoMat(g, g, m); }},
      {"ERRORE 1 in SommaMat - limiti inferiori di A, B o C maggiori di 1",
       [](Matrice& m, Matrice& g) { SommaMat(g, m, g); }},
      {"ERRORE 1 in TrasponeMat - limiti inferiori di A o B maggiori di 1",
       [](Matrice& m, Matrice& g) { TrasponeMat(g, m); }},
      {"ERRORE 1 in WriteMat - limiti inferiori di A maggiori di 1",
       [](Matrice& m, Matrice&) {
         // The file is never opened: the bounds have to be refused before anything is written.
         FileUscita f;
         WriteMat(m, f);
       }},
      {"ERRORE 1 in InputMat - limiti inferiori di A maggiori di 1",
       [](Matrice& m, Matrice&) {
         FileTesto f;
         // There are values to read, so the refusal cannot be put down to an empty file.
         f.ApriTesto("1\n2\n3\n4\n");
         InputMat(m, f);
       }},
  };
  for (const Caso& c : casi)
    for (int dim = 1; dim <= 2; ++dim) {
      // The first pass starts the rows from 2, the second the columns.
      Matrice cattiva = dim == 1 ? Matrice(2, 3, 0, 3) : Matrice(0, 3, 2, 3);
      cattiva.Riempi(7);
      Matrice buona(0, 3, 0, 3);
      buona.Riempi(5);
      EXPECT_EQ(MessaggioFatale([&] { c.chiamata(cattiva, buona); }), c.testo) << dim;
      // The whole storage is compared, index 0 included, so a change made before the refusal would
      // show even outside the data.
      for (std::size_t i = 0; i < cattiva.Size(); ++i) EXPECT_EQ(cattiva.Dati()[i], 7);
      for (std::size_t i = 0; i < buona.Size(); ++i) EXPECT_EQ(buona.Dati()[i], 5);
    }
  // A vector allocated from 2, and an operand allocated from 1, accepted.
  Vettore v2(2, 3), v1(1, 3);
  EXPECT_EQ(MessaggioFatale([&] { AzzeraMat(v2); }),
            "ERRORE 1 in AzzeraMat - limiti inferiori di A maggiori di 1");
  EXPECT_EQ(MessaggioFatale([&] { AzzeraMat(v1); }), "(nessun errore)");
}

TEST(Errori, FormeNonCompatibili) {
  // Both have six elements from index 1, so comparing sizes alone would not tell 2 x 3 from 3 x 2.
  Matrice a(0, 2, 0, 3), b(0, 3, 0, 2);
  EXPECT_EQ(MessaggioFatale([&] { ProdottoCostMat(1.0, a, b); }),
            "ERRORE 2 in ProdottoCostMat - numero di righe e colonne di A e B non compatibili "
            "tra loro");
  EXPECT_EQ(MessaggioFatale([&] { DuplicaMat(a, b); }),
            "ERRORE 2 in DuplicaMat - numero di righe e colonne di A e B non compatibili tra loro");
}

// Holds the path of the file for one test. TearDown removes the file even when a failed ASSERT
// ends the test early.
class FileMat : public ::testing::Test {
 protected:
  std::string percorso = PercorsoReport("qx_filemat_");
  void TearDown() override { std::remove(percorso.c_str()); }
  // Puts "\n" after every line read, so the text returned does not tell which line ends the file
  // has, nor whether the last line was ended.
  std::string Contenuto() {
    FileTesto f;
    EXPECT_TRUE(f.Apri(percorso));
    std::string tutto, riga;
    while (f.LeggiRiga(riga)) tutto += riga + "\n";
    return tutto;
  }
};

TEST_F(FileMat, AndataERitornoEsatti) {
  // Values that a shortened decimal form would damage: -1/3 has no short form, -2.5e-320 is
  // subnormal, the maximum must not overflow on the way back, and -0.0 must keep its sign.
  const double valori[] = {0.1,
                           -1.0 / 3.0,
                           1e-300,
                           -2.5e-320,
                           6.02214076e23,
                           std::numeric_limits<double>::max(),
                           123456789.123456789,
                           0.0,
                           -0.0,
                           1.0};
  Matrice A(0, 2, 0, 5);
  Vettore v(1, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 5; ++j) A(i, j) = valori[(i - 1) * 5 + (j - 1)];
  v(1) = M_PI;
  v(2) = -M_E * 1e-7;
  v(3) = 1e16;
  // Returns null when the locale is not installed; the test then goes on with the locale already
  // set.
  const char* locale = std::setlocale(LC_ALL, "it_IT.UTF-8");  // "," locale, when installed
  {
    FileUscita f;
    ASSERT_TRUE(f.Apri(percorso));
    f.Riga("2,5");  // the caller's own records around the arrays
    WriteMat(A, f);
    f.Riga("3");
    WriteMat(v, f);
    ASSERT_TRUE(f.Chiudi());
  }
  // The locale belongs to the whole process, so it is put back for the code that follows.
  if (locale) std::setlocale(LC_ALL, "C");
  const std::string testo = Contenuto();
  // A decimal comma in any written number would raise the count above the one in "2,5".
  EXPECT_EQ(std::count(testo.begin(), testo.end(), ','), 1);  // only the caller's record
  FileTesto f;
  ASSERT_TRUE(f.Apri(percorso));
  std::string campo;
  // The record "2,5" is two fields, and both must be taken before InputMat can start at the first
  // value of A.
  ASSERT_TRUE(f.LeggiCampo(campo));
  ASSERT_TRUE(f.LeggiCampo(campo));
  Matrice B(0, 2, 0, 5);
  // Starts from 0 although v was written from 1: the file holds only values, no bounds.
  Vettore w(0, 3);
  InputMat(B, f);
  ASSERT_TRUE(f.LeggiCampo(campo));
  EXPECT_EQ(campo, "3");
  InputMat(w, f);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 5; ++j) {
      // Compares the bits, since == would take -0.0 and 0.0 as equal.
      EXPECT_EQ(std::memcmp(&A(i, j), &B(i, j), sizeof(double)), 0) << i << " " << j;
    }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(std::memcmp(&v(i), &w(i), sizeof(double)), 0);
}

TEST_F(FileMat, UnValorePerRigaPerRighe) {
  Matrice A = Da({{1, 2, 3}, {4, 5, 6.5}});
  Matrice vuota(0, 0, 0, 0);
  {
    FileUscita f;
    ASSERT_TRUE(f.Apri(percorso));
    // An array with nothing from index 1 on writes no line, whether before or after another array.
    WriteMat(vuota, f);
    WriteMat(A, f);
    WriteMat(vuota, f);
    ASSERT_TRUE(f.Chiudi());
  }
  EXPECT_EQ(Contenuto(), "1\n2\n3\n4\n5\n6.5\n");
  FileTesto f;
  f.ApriTesto("1.5,2\r\n-3e2\n");  // a value ends at a comma or a line end
  Vettore v(0, 3);
  // Likewise it reads nothing, so v still starts at 1.5.
  InputMat(vuota, f);
  InputMat(v, f);
  EXPECT_EQ(v(1), 1.5);
  EXPECT_EQ(v(2), 2);
  EXPECT_EQ(v(3), -300);
  // The three values are used up, so a further reading finds none and ends with error 2.
  EXPECT_EQ(MessaggioFatale([&] { InputMat(v, f); }),
            "ERRORE 2 in InputMat - valore mancante o non leggibile nel file");
}

}  // namespace
}  // namespace qx
