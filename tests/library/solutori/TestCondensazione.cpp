#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "library/base/FineAnticipata.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"
#include "tests/library/matrici/MarcaZero.h"
#include "tests/library/solutori/SistemiProva.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

using prova::Identiche;
using prova::Intatto0;
using prova::Marca0;
using prova::MessaggioFatale;
using prova::Sistema;
using prova::SistemaCasuale;

Vettore Carichi(const Sistema& s, unsigned seme) {
  Vettore B(0, s.NT + s.NA);
  std::mt19937 gen(seme);
  std::uniform_real_distribution<double> val(-10.0, 10.0);
  for (int i = 1; i <= s.NT + s.NA; ++i) B(i) = val(gen);
  return B;
}

// max |K x - b| / max |b|, with K the full matrix the blocks were built from.
double Residuo(const Sistema& s, const Vettore& x, const Vettore& b) {
  const int n = s.NT + s.NA;
  double r = 0.0, nb = 0.0;
  for (int i = 1; i <= n; ++i) {
    double somma = 0.0;
    for (int j = 1; j <= n; ++j) somma += s.piena[i][j] * x(j);
    r = std::max(r, std::fabs(somma - b(i)));
    nb = std::max(nb, std::fabs(b(i)));
  }
  return r / nb;
}

TEST(TriangK2, EsempioLavorato) {
  Matrice KTT(0, 1, 0, 1), KTA(0, 1, 0, 2), KAA(0, 2, 0, 2);
  KTT(1, 1) = 4;
  KTA(1, 1) = 1;
  KTA(1, 2) = 2;
  KAA(1, 1) = 3;
  KAA(1, 2) = 1;
  KAA(2, 1) = 4;
  KAA(2, 2) = 0;
  TriangK2(KTT, KTA, KAA, 2, 1);
  EXPECT_NEAR(KTT(1, 1), 32.0 / 11.0, 1e-15);
  EXPECT_NEAR(KTA(1, 1), 2.0 / 11.0, 1e-15);
  EXPECT_EQ(KTA(1, 2), 0.5);
  EXPECT_EQ(KAA(1, 1), 2.75);
  EXPECT_EQ(KAA(1, 2), 0.25);
  EXPECT_EQ(KAA(2, 1), 4.0);
  TriangK2(KTT, KTA, KAA, 2, 2);
  EXPECT_NEAR(KTT(1, 1), 32.0 / 11.0, 1e-15);

  Vettore B(0, 3);
  B(1) = 7;
  B(2) = 5;
  B(3) = 7;
  Vettore B1 = B;
  RisolveK2(KTT, KTA, KAA, 2, 1, B1);
  EXPECT_NEAR(B1(1), 32.0 / 11.0, 1e-14);
  EXPECT_NEAR(B1(2), 13.0 / 11.0, 1e-14);
  EXPECT_EQ(B1(3), 1.75);
  RisolveK2(KTT, KTA, KAA, 2, 0, B);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(B(i), 1.0, 1e-12);
}

// Sizes: (NT, NA, Banda) covering no retained variables, no others, Banda 1 and Banda = NA,
// and blocks of eliminations and runs of retained variables with every remainder.
struct Dimensioni {
  int NT, NA, Banda;
};
const Dimensioni kDimensioni[] = {
    {3, 12, 4},  {0, 10, 3},   {5, 0, 1},    {4, 9, 1},    {2, 7, 7},    {1, 1, 1},
    {7, 40, 9},  {12, 60, 13}, {20, 30, 30}, {0, 1, 1},    {1, 0, 1},    {9, 25, 25},
    {3, 50, 50}, {17, 2, 2},   {16, 3, 3},   {33, 71, 11}, {41, 42, 17}, {8, 5, 2}};

TEST(TriangK2, ComeLaSequenzaLetteraleBitPerBit) {
  unsigned seme = 1;
  for (const Dimensioni& d : kDimensioni)
    for (double zeri : {0.0, 0.3, 0.7}) {
      Sistema s = SistemaCasuale(d.NT, d.NA, d.Banda, seme++, zeri);
      Sistema r = s;
      Marca0(s.KTT);
      Marca0(s.KTA);
      Marca0(s.KAA);
      Marca0(r.KTT);
      Marca0(r.KTA);
      Marca0(r.KAA);
      TriangK2(s.KTT, s.KTA, s.KAA, d.Banda, 0);
      prova::TriangK2Letterale(r.KTT, r.KTA, r.KAA, d.Banda, 0);
      SCOPED_TRACE(std::to_string(d.NT) + " " + std::to_string(d.NA) + " " +
                   std::to_string(d.Banda) + " zeri " + std::to_string(zeri));
      EXPECT_TRUE(Identiche(s.KTT, r.KTT));
      EXPECT_TRUE(Identiche(s.KTA, r.KTA));
      EXPECT_TRUE(Identiche(s.KAA, r.KAA));
      Vettore B = Carichi(s, seme), Br = B;
      Marca0(B);
      Marca0(Br);
      for (int fase : {0, 1, 2}) {
        RisolveK2(s.KTT, s.KTA, s.KAA, d.Banda, fase, B);
        prova::RisolveK2Letterale(r.KTT, r.KTA, r.KAA, d.Banda, fase, Br);
        EXPECT_TRUE(Identiche(B, Br)) << "fase " << fase;
      }
    }
}

// A coupling is skipped only when it is exactly 0 (either sign), and then keeps its own value;
// a coupling whose multiplier underflows to 0 still makes its updates with r = 0, which can
// turn a -0 into +0.
TEST(TriangK2, ZeriConSegnoEMoltiplicatoriNulli) {
  Matrice KTT(0, 1, 0, 1), KTA(0, 1, 0, 2), KAA(0, 2, 0, 2);
  KTT(1, 1) = 4;
  KTA(1, 1) = -0.0;
  KTA(1, 2) = -5;
  KAA(1, 1) = 3;
  KAA(1, 2) = 1e-30;  // r = 1e-30 / 1e300 underflows to 0
  KAA(2, 1) = 1e300;
  TriangK2(KTT, KTA, KAA, 2, 0);
  EXPECT_EQ(KAA(1, 2), 0.0);
  EXPECT_FALSE(std::signbit(KAA(1, 2)));
  EXPECT_EQ(KTA(1, 1), 0.0);  // -0 - (0 * -5) = +0, then a zero coupling: no multiplier
  EXPECT_FALSE(std::signbit(KTA(1, 1)));
  EXPECT_EQ(KAA(1, 1), 3.0);
  EXPECT_EQ(KTA(1, 2), -5.0 / 1e300);
  EXPECT_EQ(KTT(1, 1), 4.0 - (-5.0 / 1e300) * -5.0);

  // Random blocks sprinkled with -0 and with couplings small enough for their multipliers to
  // underflow, against the loop-by-loop order.
  for (unsigned rep = 0; rep < 120; ++rep) {
    const int NT = static_cast<int>(rep % 5), NA = static_cast<int>((rep * 7) % 13);
    const int Banda = 1 + static_cast<int>(rep % 6);
    Sistema s = SistemaCasuale(NT, NA, Banda, 900 + rep, 0.3);
    std::mt19937 gen(rep);
    for (Matrice* m : {&s.KTT, &s.KTA, &s.KAA})
      for (std::size_t i = 0; i < m->Size(); ++i) {
        const unsigned q = gen() % 10;
        if (q == 0) m->Dati()[i] = -0.0;
        if (q == 1 && m != &s.KTT) m->Dati()[i] *= 1e-320;
      }
    for (int k = 1; k <= NA; ++k)
      if (s.KAA(k, 1) == 0.0) s.KAA(k, 1) = 3;
    for (int k = 1; k <= NT; ++k)
      if (s.KTT(k, k) == 0.0) s.KTT(k, k) = 3;
    Sistema r = s;
    TriangK2(s.KTT, s.KTA, s.KAA, Banda, 0);
    prova::TriangK2Letterale(r.KTT, r.KTA, r.KAA, Banda, 0);
    SCOPED_TRACE(rep);
    EXPECT_TRUE(Identiche(s.KTT, r.KTT) && Identiche(s.KTA, r.KTA) && Identiche(s.KAA, r.KAA));
  }
}

// A tall frame's blocks: g other variables per floor, each coupled to the traversi of its own
// floor and the two next to it, the band two floors wide. Eliminating from the top fills each
// coupling column from its floor up, so every block of eliminations leaves far rows and rows
// of KTT to which it brings only zero terms. Against the loop-by-loop order: the blocks as
// built, then with -0 in the zeros of KTT or of KTA (a zero term can turn a -0 into +0), then
// (phase 1 only) with a coupling whose multiplier overflows (a zero term then gives NaN); each
// run also told where KTA's couplings end. The tallest has rows longer than a stretch of the
// phase 2 of several loads at once.
TEST(TriangK2, TelaioAltoComeLaSequenzaLetterale) {
  struct Caso {
    int piani, g;
  };
  for (const Caso c : {Caso{12, 3}, Caso{30, 5}, Caso{9, 8}, Caso{90, 7}}) {
    for (int variante = 0; variante < 4; ++variante) {
      const int NT = c.piani, NA = c.piani * c.g, Banda = 2 * c.g + 1;
      std::mt19937 gen(static_cast<unsigned>(100 * c.piani + variante));
      std::uniform_real_distribution<double> val(-1.0, 1.0);
      Matrice KTT(0, NT, 0, NT), KTA(0, NT, 0, NA), KAA(0, NA, 0, Banda);
      auto piano = [&](int k) { return (k - 1) / c.g + 1; };
      for (int t = 1; t <= NT; ++t) {
        KTT(t, t) = 10 + 4 * Banda;
        if (t < NT) KTT(t, t + 1) = val(gen);
        for (int k = 1; k <= NA; ++k)
          if (std::abs(piano(k) - t) <= 1) KTA(t, k) = val(gen);
      }
      for (int k = 1; k <= NA; ++k) {
        KAA(k, 1) = 10 + 4 * Banda;
        for (int d = 2; d <= Banda && k + d - 1 <= NA; ++d) KAA(k, d) = val(gen);
      }
      if (variante == 1) {  // and traverso 1 coupled to no other variable: its row keeps -0s
        for (int k = 1; k <= NA; ++k) KTA(1, k) = 0;
        for (int t = 1; t <= NT; ++t)
          for (int u = t + 2; u <= NT; u += 3) KTT(t, u) = -0.0;
      }
      if (variante == 2)
        for (int t = 1; t <= NT; ++t)
          for (int k = 1; k <= NA; k += 4)
            if (KTA(t, k) == 0.0) KTA(t, k) = -0.0;
      if (variante == 3) {  // a coupling of the top floor over a tiny pivot, no band terms
        KAA(NA, 1) = 1e-300;
        for (int i = NA - Banda + 1; i < NA; ++i) KAA(i, NA - i + 1) = 0;
        KTA(NT, NA) = 1e300;
      }
      // Where each row's couplings end (told to the second run): floor t + 1's last column;
      // all of KTA in variant 2, whose -0s lie beyond too.
      std::vector<int> ultime(static_cast<std::size_t>(NT));
      for (int t = 1; t <= NT; ++t)
        ultime[static_cast<std::size_t>(t - 1)] =
            variante == 2 ? NA : (variante == 1 && t == 1 ? 0 : std::min(NA, (t + 1) * c.g));
      Matrice T = KTT, C = KTA, A = KAA, Tu = KTT, Cu = KTA, Au = KAA;
      SCOPED_TRACE(testing::Message()
                   << c.piani << " floors, " << c.g << " per floor, variant " << variante);
      DiagonaleK2 d, du;
      for (int fase : {1, 2}) {
        TriangK2(KTT, KTA, KAA, Banda, fase, d);
        TriangK2(Tu, Cu, Au, Banda, fase, du, ultime.data());
        prova::TriangK2Letterale(T, C, A, Banda, fase);
        EXPECT_TRUE(Identiche(KTT, T) && Identiche(Tu, T)) << "fase " << fase;
        EXPECT_TRUE(Identiche(KTA, C) && Identiche(Cu, C)) << "fase " << fase;
        EXPECT_TRUE(Identiche(KAA, A) && Identiche(Au, A)) << "fase " << fase;
        if (variante == 3) break;  // KTT holds NaN: no factorisation
      }
      if (variante == 3) {
        EXPECT_TRUE(std::isinf(KTA(NT, NA)));
        continue;
      }
      // Loads with zeros, then a -0 among the others' (which a +0 term can turn into +0),
      // then an infinite retained displacement (a +0 term gives NaN); for the reduction
      // (phases 0 and 1) also -0 and an infinite load among the retained ones, and an
      // infinite and a NaN load among the others' (whose x then meet the zeros beyond).
      // The phase 2 loads all at once too, twice each (told and not told where the rows end).
      std::vector<Vettore> insieme, attesi;
      for (int carico = 0; carico < 7; ++carico) {
        for (int f : {0, 1, 2}) {
          if ((carico == 2 && f != 2) || (carico > 2 && f == 2)) continue;
          Vettore B(0, NT + NA);
          for (int i = 1; i <= NT + NA; ++i) B(i) = i % 7 == 0 ? 0.0 : val(gen);
          if (carico == 1) B(NT + NA) = -0.0;
          if (carico == 2) B(2) = HUGE_VAL;
          if (carico == 3)
            for (int t = 1; t <= NT; t += 3) B(t) = -0.0;
          if (carico == 4) B(NT) = -HUGE_VAL;
          if (carico == 5) B(NT + NA) = HUGE_VAL;
          if (carico == 6) B(NT + NA - 1) = std::nan("");
          Vettore Bu = B, Br = B;
          if (f == 2) insieme.push_back(B);
          RisolveK2(KTT, KTA, KAA, Banda, f, B);
          RisolveK2(Tu, Cu, Au, Banda, f, Bu, ultime.data());
          prova::RisolveK2Letterale(T, C, A, Banda, f, Br);
          EXPECT_TRUE(Identiche(B, Br)) << "fase " << f << " carico " << carico;
          EXPECT_TRUE(Identiche(Bu, Br)) << "fase " << f << " carico " << carico << ", told";
          if (f == 2) attesi.push_back(Br);
        }
      }
      std::vector<Vettore> told = insieme;
      std::vector<Vettore*> p, pu;
      for (std::size_t j = 0; j < insieme.size(); ++j) {
        p.push_back(&insieme[j]);
        pu.push_back(&told[j]);
      }
      RisolveK2Insieme(KTT, KTA, KAA, Banda, p.data(), static_cast<int>(p.size()));
      RisolveK2Insieme(Tu, Cu, Au, Banda, pu.data(), static_cast<int>(pu.size()), ultime.data());
      for (std::size_t j = 0; j < attesi.size(); ++j) {
        EXPECT_TRUE(Identiche(insieme[j], attesi[j])) << "insieme, carico " << j;
        EXPECT_TRUE(Identiche(told[j], attesi[j])) << "insieme, carico " << j << ", told";
      }
    }
  }
}

// Blocks allocated from 1, and a band block wider than the other variables need.
TEST(TriangK2, BlocchiDaUnoEBandaOltreNA) {
  const Sistema s = SistemaCasuale(3, 4, 4, 31);
  for (int banda : {4, 6}) {
    Matrice KTT(1, 3, 1, 3), KTA(1, 3, 1, 4), KAA(1, 4, 1, banda);
    for (int i = 1; i <= 3; ++i) {
      for (int j = i; j <= 3; ++j) KTT(i, j) = s.KTT(i, j);
      for (int k = 1; k <= 4; ++k) KTA(i, k) = s.KTA(i, k);
    }
    for (int i = 1; i <= 4; ++i)
      for (int d = 1; d <= 4; ++d) KAA(i, d) = s.KAA(i, d);
    Matrice T = KTT, C = KTA, A = KAA;
    TriangK2(KTT, KTA, KAA, banda, 0);
    prova::TriangK2Letterale(T, C, A, banda, 0);
    EXPECT_TRUE(Identiche(KTT, T) && Identiche(KTA, C) && Identiche(KAA, A)) << banda;
    Vettore B(1, 7), Br(1, 7);
    for (int i = 1; i <= 7; ++i) B(i) = Br(i) = i - 3.5;
    const Vettore b = B;
    RisolveK2(KTT, KTA, KAA, banda, 0, B);
    prova::RisolveK2Letterale(T, C, A, banda, 0, Br);
    EXPECT_TRUE(Identiche(B, Br)) << banda;
    EXPECT_LT(Residuo(s, B, b), 1e-13) << banda;
  }
  // No retained variables, blocks from 1: a plain banded solve of a tridiagonal system.
  Matrice KTT(1, 0, 1, 0), KTA(1, 0, 1, 3), KAA(1, 3, 1, 2);
  KAA(1, 1) = KAA(2, 1) = KAA(3, 1) = 2;
  KAA(1, 2) = KAA(2, 2) = 1;
  TriangK2(KTT, KTA, KAA, 2, 0);
  Vettore B(1, 3);
  B(1) = 3;
  B(2) = 4;
  B(3) = 3;
  RisolveK2(KTT, KTA, KAA, 2, 0, B);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(B(i), 1.0, 1e-14);
}

TEST(TriangK2, ResiduoDelSistemaPieno) {
  unsigned seme = 100;
  for (const Dimensioni& d : kDimensioni) {
    Sistema s = SistemaCasuale(d.NT, d.NA, d.Banda, seme++);
    Marca0(s.KTT);
    Marca0(s.KTA);
    Marca0(s.KAA);
    TriangK2(s.KTT, s.KTA, s.KAA, d.Banda, 0);
    const Vettore b = Carichi(s, seme++);
    Vettore x = b;
    Marca0(x);
    RisolveK2(s.KTT, s.KTA, s.KAA, d.Banda, 0, x);
    SCOPED_TRACE(std::to_string(d.NT) + " " + std::to_string(d.NA) + " " + std::to_string(d.Banda));
    EXPECT_LT(Residuo(s, x, b), 1e-13);
    EXPECT_TRUE(Intatto0(s.KTT) && Intatto0(s.KTA) && Intatto0(s.KAA) && Intatto0(x));
  }
}

TEST(TriangK2, CondensatoIlComplementoDiSchur) {
  // KTT after phase 1 = T - C A^-1 C^T: check it on the retained unit loads, where
  // the condensed stiffness times the retained displacements of a full solve gives the load.
  Sistema s = SistemaCasuale(4, 15, 5, 7);
  Sistema f = s;
  TriangK2(s.KTT, s.KTA, s.KAA, 5, 1);
  TriangK2(f.KTT, f.KTA, f.KAA, 5, 0);
  for (int e = 1; e <= 4; ++e) {
    Vettore x(0, 19);
    x(e) = 1.0;
    RisolveK2(f.KTT, f.KTA, f.KAA, 5, 0, x);
    for (int i = 1; i <= 4; ++i) {
      double somma = 0.0;
      for (int j = 1; j <= 4; ++j) somma += (i <= j ? s.KTT(i, j) : s.KTT(j, i)) * x(j);
      EXPECT_NEAR(somma, i == e ? 1.0 : 0.0, 1e-13);
    }
  }
}

TEST(TriangK2, Fase1PoiFase2ComeFase0) {
  unsigned seme = 300;
  for (const Dimensioni& d : kDimensioni) {
    Sistema a = SistemaCasuale(d.NT, d.NA, d.Banda, seme++, 0.3);
    Sistema b = a;
    Sistema c = a;
    TriangK2(a.KTT, a.KTA, a.KAA, d.Banda, 0);
    TriangK2(b.KTT, b.KTA, b.KAA, d.Banda, 1);
    TriangK2(b.KTT, b.KTA, b.KAA, d.Banda, 2);
    TriangK2(c.KTT, c.KTA, c.KAA, d.Banda, 5);  // any other value: both phases
    EXPECT_TRUE(Identiche(a.KTT, b.KTT) && Identiche(a.KTA, b.KTA) && Identiche(a.KAA, b.KAA));
    EXPECT_TRUE(Identiche(a.KTT, c.KTT) && Identiche(a.KTA, c.KTA) && Identiche(a.KAA, c.KAA));
  }
}

TEST(RisolveK2, Fase1PoiFase2ComeFase0) {
  unsigned seme = 500;
  for (const Dimensioni& d : kDimensioni) {
    Sistema s = SistemaCasuale(d.NT, d.NA, d.Banda, seme++, 0.3);
    TriangK2(s.KTT, s.KTA, s.KAA, d.Banda, 0);
    const int n = d.NT + d.NA;
    Vettore b0 = Carichi(s, seme++);
    // B longer than NT + NA: the extra elements stay.
    Vettore x0(0, n + 3);
    for (int i = 1; i <= n; ++i) x0(i) = b0(i);
    x0(n + 1) = 11;
    x0(n + 2) = 12;
    x0(n + 3) = 13;
    Vettore x12 = x0;
    RisolveK2(s.KTT, s.KTA, s.KAA, d.Banda, 0, x0);
    RisolveK2(s.KTT, s.KTA, s.KAA, d.Banda, 1, x12);
    for (int i = 1; i <= d.NT; ++i) x12(i) = x0(i);
    // Step D reads only the size of KTT: any square matrix of that size will do.
    Matrice altra(0, d.NT, 0, d.NT);
    RisolveK2(altra, s.KTA, s.KAA, d.Banda, 2, x12);
    EXPECT_TRUE(Identiche(x0, x12));
    EXPECT_EQ(x0(n + 1), 11);
    EXPECT_EQ(x0(n + 3), 13);
  }
}

// The reduction told where KTA's rows end, on factors made by hand: four other variables of
// pivot 1 and no band (x = their loads), the rows coupled to the first two only, the last two
// columns zero. A zero term there changes a retained -0 load into +0 when its x is negative,
// and gives NaN when its x is not finite: those loads must take every term, as the literal
// sequence does. One retained row (taken alone) and eight (taken side by side).
TEST(RisolveK2, RiduzioneOltreLaFineDelleRighe) {
  struct Caso {
    const char* nome;
    double retenuto, x3, x4;
    bool coppie;  // the rows coupled to columns 1 and 2 (else to none)
  };
  const double inf = HUGE_VAL, nan = std::nan("");
  const Caso casi[] = {
      {"finite loads", 1.5, -1.0, 2.0, true}, {"-0 retained, no coupling", -0.0, 1.0, -1.0, false},
      {"-0 retained", -0.0, -1.0, 1.0, true}, {"infinite x beyond", 1.5, inf, 1.0, true},
      {"NaN x beyond", 1.5, 1.0, nan, true},
  };
  const int NA = 4;
  for (const int NT : {1, 8})
    for (const Caso& c : casi) {
      SCOPED_TRACE(testing::Message() << NT << " rows, " << c.nome);
      Matrice KTT(0, NT, 0, NT), KTA(0, NT, 0, NA), KAA(0, NA, 0, 1);
      std::vector<int> ultime(static_cast<std::size_t>(NT), c.coppie ? 2 : 0);
      for (int t = 1; t <= NT; ++t) {
        KTT(t, t) = 1;
        if (c.coppie) {
          KTA(t, 1) = 0.25 * t;
          KTA(t, 2) = -0.5;
        }
      }
      for (int k = 1; k <= NA; ++k) KAA(k, 1) = 1;
      for (const int f : {0, 1}) {
        Vettore B(0, NT + NA);
        for (int t = 1; t <= NT; ++t) B(t) = c.retenuto;
        B(NT + 1) = 1;
        B(NT + 2) = 2;
        B(NT + 3) = c.x3;
        B(NT + 4) = c.x4;
        Vettore Bu = B, Br = B;
        RisolveK2(KTT, KTA, KAA, 1, f, Bu, ultime.data());
        prova::RisolveK2Letterale(KTT, KTA, KAA, 1, f, Br);
        EXPECT_TRUE(Identiche(Bu, Br)) << "fase " << f;
        // The closed form of the reduction: B(t) - (0.25 t * 1 - 0.5 * 2), or +0 / NaN.
        if (f == 1) {
          const double atteso = !std::isfinite(c.x3) || !std::isfinite(c.x4) ? nan
                                : !c.coppie                                  ? 0.0
                                : c.retenuto == 0.0                          ? 1 - 0.25 * NT
                                                    : c.retenuto - (0.25 * NT - 1);
          if (std::isnan(atteso)) {
            EXPECT_TRUE(std::isnan(Bu(NT)));
          } else {
            EXPECT_EQ(Bu(NT), atteso);
            EXPECT_EQ(std::signbit(Bu(NT)), std::signbit(atteso));
          }
        }
      }
    }
}

TEST(RisolveK2, FaseSenzaPassiLasciaB) {
  Sistema s = SistemaCasuale(3, 6, 2, 9);
  TriangK2(s.KTT, s.KTA, s.KAA, 2, 0);
  Vettore b = Carichi(s, 10), x = b;
  for (int fase : {3, -1, 7}) {
    RisolveK2(s.KTT, s.KTA, s.KAA, 2, fase, x);
    EXPECT_TRUE(Identiche(b, x));
  }
}

TEST(TriangK2, SistemaEsattoPiccolo) {
  // Retained 1, others 2, 3 (tridiagonal), from x = (1, -2, 3):
  // K = [[2, 1, 0], [1, 3, 1], [0, 1, 4]] -> b = (0, -2, 10).
  Matrice KTT(0, 1, 0, 1), KTA(0, 1, 0, 2), KAA(0, 2, 0, 2);
  KTT(1, 1) = 2;
  KTA(1, 1) = 1;
  KAA(1, 1) = 3;
  KAA(1, 2) = 1;
  KAA(2, 1) = 4;
  TriangK2(KTT, KTA, KAA, 2, 0);
  Vettore B(1, 3);
  B(1) = 0;
  B(2) = -2;
  B(3) = 10;
  RisolveK2(KTT, KTA, KAA, 2, 0, B);
  EXPECT_NEAR(B(1), 1.0, 1e-12);
  EXPECT_NEAR(B(2), -2.0, 1e-12);
  EXPECT_NEAR(B(3), 3.0, 1e-12);
}

TEST(TriangK2, PivotNegativiAccettati) {
  // Symmetric, not definite: K = [[-2, 1, 0], [1, 3, 1], [0, 1, -4]], x = (1, -2, 3).
  Matrice KTT(0, 1, 0, 1), KTA(0, 1, 0, 2), KAA(0, 2, 0, 2);
  KTT(1, 1) = -2;
  KTA(1, 1) = 1;
  KAA(1, 1) = 3;
  KAA(1, 2) = 1;
  KAA(2, 1) = -4;
  TriangK2(KTT, KTA, KAA, 2, 0);
  Vettore B(0, 3);
  B(1) = -4;
  B(2) = -2;
  B(3) = -14;
  RisolveK2(KTT, KTA, KAA, 2, 0, B);
  EXPECT_NEAR(B(1), 1.0, 1e-12);
  EXPECT_NEAR(B(2), -2.0, 1e-12);
  EXPECT_NEAR(B(3), 3.0, 1e-12);
}

TEST(TriangK2, VariabileSenzaRigidezza) {
  // Other variable 2 free: error 5 at its turn. Retained variable 1 free: error 6 in phase 2
  // only.
  {
    Sistema s = SistemaCasuale(2, 4, 2, 3);
    s.KAA(2, 1) = 0;
    s.KAA(2, 2) = 0;
    s.KAA(1, 2) = 0;
    for (int j = 1; j <= 2; ++j) s.KTA(j, 2) = 0;
    EXPECT_EQ(MessaggioFatale([&] { TriangK2(s.KTT, s.KTA, s.KAA, 2, 0); }),
              "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA");
  }
  {
    Sistema s = SistemaCasuale(2, 4, 2, 3);
    s.KTT(1, 1) = 0;
    s.KTT(1, 2) = 0;
    for (int k = 1; k <= 4; ++k) s.KTA(1, k) = 0;
    Sistema t = s;
    TriangK2(t.KTT, t.KTA, t.KAA, 2, 1);  // condensation alone goes through
    EXPECT_EQ(MessaggioFatale([&] { TriangK2(s.KTT, s.KTA, s.KAA, 2, 0); }),
              "ERRORE 6 in TriangK2 - valore 0 nella diagonale principale di KTT");
  }
}

// Blocks of NT = 2, NA = 3, Banda = 2 with one fault each; every check in its order.
struct CasoErrore {
  const char* nome;
  int lo, ktt1, ktt2, kta1, kta2, kaa1, kaa2, banda, blo, bhi;
  int numero;
  const char* testo;
};
const CasoErrore kErrori[] = {
    {"limite inferiore KTA", 2, 2, 2, 2, 3, 3, 2, 2, 0, 5, 1,
     "limiti inferiori di KTT, KTA o KAA maggiori di 1"},
    {"KTT non quadrata", 0, 2, 3, 2, 3, 3, 2, 2, 0, 5, 2, "matrice KTT non quadrata"},
    {"KAA righe", 0, 2, 2, 2, 3, 4, 2, 2, 0, 5, 3, "dimensioni di KAA non corrette"},
    {"KAA banda", 0, 2, 2, 2, 3, 3, 2, 3, 0, 5, 3, "dimensioni di KAA non corrette"},
    {"KTA righe", 0, 2, 2, 3, 3, 3, 2, 2, 0, 5, 4, "dimensioni di KTA non corrette"},
};

TEST(TriangK2, Errori) {
  for (const CasoErrore& c : kErrori) {
    const int lo = 0;
    Matrice KTT(lo, c.ktt1, lo, c.ktt2), KAA(lo, c.kaa1, lo, c.kaa2);
    Matrice KTA(c.lo, c.kta1, c.lo, c.kta2);
    Vettore B(c.blo, c.bhi);
    const std::string atteso = "ERRORE " + std::to_string(c.numero) + " in TriangK2 - " + c.testo;
    EXPECT_EQ(MessaggioFatale([&] { TriangK2(KTT, KTA, KAA, c.banda, 0); }), atteso) << c.nome;
    const std::string attesoR = "ERRORE " + std::to_string(c.numero) + " in RisolveK2 - " + c.testo;
    for (int fase : {0, 3})
      EXPECT_EQ(MessaggioFatale([&] { RisolveK2(KTT, KTA, KAA, c.banda, fase, B); }), attesoR)
          << c.nome;
  }
  // Lower bounds above 1 of KTT and KAA, in the second dimension too.
  Matrice KTT(0, 2, 2, 2), KTA(0, 2, 0, 3), KAA(0, 3, 0, 2);
  EXPECT_EQ(MessaggioFatale([&] { TriangK2(KTT, KTA, KAA, 2, 1); }),
            "ERRORE 1 in TriangK2 - limiti inferiori di KTT, KTA o KAA maggiori di 1");
  Matrice KTT2(0, 2, 0, 2), KAA2(2, 3, 0, 2);
  EXPECT_EQ(MessaggioFatale([&] { TriangK2(KTT2, KTA, KAA2, 2, 2); }),
            "ERRORE 1 in TriangK2 - limiti inferiori di KTT, KTA o KAA maggiori di 1");
}

TEST(RisolveK2, ErroriDiB) {
  Sistema s = SistemaCasuale(2, 3, 2, 4);
  TriangK2(s.KTT, s.KTA, s.KAA, 2, 0);
  Vettore daDue(2, 5), corto(0, 4), giusto(1, 5);
  for (int fase : {0, 1, 2, 3}) {
    EXPECT_EQ(MessaggioFatale([&] { RisolveK2(s.KTT, s.KTA, s.KAA, 2, fase, daDue); }),
              "ERRORE 5 in RisolveK2 - limiti inferiori di B maggiori di 1");
    EXPECT_EQ(MessaggioFatale([&] { RisolveK2(s.KTT, s.KTA, s.KAA, 2, fase, corto); }),
              "ERRORE 6 in RisolveK2 - array B insufficiente");
    EXPECT_EQ(MessaggioFatale([&] { RisolveK2(s.KTT, s.KTA, s.KAA, 2, fase, giusto); }),
              "(nessun errore)");
  }
  // A band block with other variables but no diagonal column.
  Matrice KTT(0, 1, 0, 1), KTA(0, 1, 0, 2), KAA(0, 2, 0, 0);
  EXPECT_EQ(MessaggioFatale([&] { TriangK2(KTT, KTA, KAA, 0, 0); }),
            "ERRORE 3 in TriangK2 - dimensioni di KAA non corrette");
}

}  // namespace
}  // namespace qx
