// Loads of a scheme into the generic load tables, and one solution back onto the positions,
// on small frames whose member and node numbers are known by hand.
#include <gtest/gtest.h>

#include "library/matrici/Matrici.h"
#include "plane_rect/CarichiRet.h"
#include "tests/plane_rect/MagliaProva.h"

namespace qx::prova {
namespace {

struct Carichi {
  explicit Carichi(MagliaProva& maglia) : m(maglia) {
    DimensionaSchemaRet(m.T, m.NTraversi, C);
    CarNodi.Ridimensiona(0, m.G.Nodi.Hi1(), 0, 3);
    CarAste.Ridimensiona(0, m.NAste, 0, 2);
    CarNodi.Riempi(99);  // whatever an earlier scheme left
    CarAste.Riempi(99);
  }
  void Forma() { FormaCarichiRet(m.T, m.G, C, CarAste, CarNodi); }
  double SommaNodi() const {
    double s = 0;
    for (int n = 1; n <= CarNodi.Hi1(); ++n)
      for (int k = 1; k <= 3; ++k) s += CarNodi(n, k);
    return s;
  }
  MagliaProva& m;
  SchemaCaricoRet C;
  Matrice CarNodi, CarAste;
};

TEST(FormaCarichiRet, CarichiVerticaliSeguonoLaNumerazioneDelleAste) {
  // 3 lines, 1 floor, on a foundation beam without its left cantilever; the beam of bay 1 has
  // the null section 2. Members: tronchi 1..3 (t = 1, 2, 3), beam of bay 2 (4), columns.
  MagliaProva m(3, 1, 1, {{0.15, 0.003125}, {0, 0}});
  m.T.FondSez(0) = 0;
  m.T.SezTravi(1, 1) = 2;
  m.Costruisci();
  Carichi c(m);
  c.C.ConCarVert = 1;
  for (int t = 0; t <= 3; ++t) c.C.CarVertFond(t) = -10 - t;
  c.C.CarVertTravi(1, 1) = -7;  // no member: ignored
  c.C.CarVertTravi(2, 1) = -20;
  c.Forma();
  EXPECT_EQ(c.CarAste(1, 2), -11);
  EXPECT_EQ(c.CarAste(2, 2), -12);
  EXPECT_EQ(c.CarAste(3, 2), -13);
  EXPECT_EQ(c.CarAste(4, 2), -20);
  for (int a = 5; a <= m.NAste; ++a) EXPECT_EQ(c.CarAste(a, 2), 0);
  for (int a = 1; a <= m.NAste; ++a) EXPECT_EQ(c.CarAste(a, 1), 0);
  EXPECT_EQ(c.SommaNodi(), 0);
}

TEST(FormaCarichiRet, CarichiNodaliEForzeOrizzontali) {
  // 3 lines, 2 floors, no foundation beam; the column of line 3 at floor 2 is missing and so
  // is the beam of bay 2 at floor 2, so node 11 (line 3, floor 2) is reached by no member.
  MagliaProva m(3, 2, 0);
  m.T.SezPilastri(3, 2) = 0;
  m.T.SezTravi(2, 2) = 0;
  m.Costruisci();
  ASSERT_EQ(m.CodVincolo(11), "111");
  Carichi c(m);
  c.C.ConMomNodi = 1;
  c.C.ConForzeVert = 1;
  c.C.ConForzeOriz = 1;
  for (int f = 1; f <= 2; ++f) {
    for (int l = 1; l <= 3; ++l) {
      c.C.MomNodi(l, f) = 10 * f + l;
      c.C.ForzeVertNodi(l, f) = -(10 * f + l);
    }
  }
  c.C.ForzeTraversi(1) = 5;
  c.C.ForzeTraversi(2) = 7;
  c.Forma();
  EXPECT_EQ(c.CarNodi(6, 3), 11);  // line 1, floor 1
  EXPECT_EQ(c.CarNodi(10, 3), 22);
  EXPECT_EQ(c.CarNodi(10, 2), -22);
  EXPECT_EQ(c.CarNodi(11, 3), 0);  // "111": dropped
  EXPECT_EQ(c.CarNodi(11, 2), 0);
  // Traverso 1 is floor 1 (nodes 8, 7, 6), traverso 2 floor 2 (nodes 10, 9): the force goes
  // to the rightmost node that is not fully fixed.
  EXPECT_EQ(c.CarNodi(8, 1), 5);
  EXPECT_EQ(c.CarNodi(10, 1), 7);
  EXPECT_EQ(c.SommaNodi(), 5 + 7);  // moments and vertical forces cancel, node 11 aside
  for (int a = 1; a <= m.NAste; ++a) EXPECT_EQ(c.CarAste(a, 2), 0);

  // A modal request (fourth number above 1) and a scheme of zeros put no load at all.
  for (double orizz : {3.0, 0.0}) {
    c.C.ConMomNodi = c.C.ConForzeVert = 0;
    c.C.ConForzeOriz = orizz;
    c.Forma();
    EXPECT_EQ(c.SommaNodi(), 0) << orizz;
  }
}

// One solution distributed, with the six end-force vectors set to recognisable values:
// member m has M1 = m, M2 = 100 + m, V1 = 200 + m, V2 = 300 + m, N1 = 400 + m.
struct Distribuzione {
  explicit Distribuzione(MagliaProva& maglia) : m(maglia) {
    F.Dimensiona(m.NAste);
    for (int a = 1; a <= m.NAste; ++a) {
      F.M1(a) = a;
      F.M2(a) = 100 + a;
      F.V1(a) = 200 + a;
      F.V2(a) = 300 + a;
      F.N1(a) = 400 + a;
    }
    const int n = m.G.Nodi.Hi1();
    Gdl.Ridimensiona(0, n, 0, 3);
    CarNodi.Ridimensiona(0, n, 0, 3);
    Spost.Ridimensiona(0, 1);
    DimensionaRisultatiRet(m.T, m.NTraversi, R);
  }
  void Distribuisci(bool DefEst) {
    DistribuisciRisultatiRet(m.T, DefEst, m.G, Gdl, Spost, CarNodi, F, R);
  }
  MagliaProva& m;
  ForzeEstremita F;
  Vettore Spost;
  Array<int> Gdl;
  Matrice CarNodi;
  RisultatiRet R;
};

TEST(DistribuisciRisultatiRet, OgniAstaAlSuoPosto) {
  // 2 lines, 1 floor, foundation beam: tronchi 1..3, beam 4, columns 5 and 6.
  MagliaProva m(2, 1, 1);
  m.Costruisci();
  Distribuzione d(m);
  d.Gdl(6, 1) = 1;  // the first node of the traverso list {6, 5}
  d.Spost(1) = 0.012;
  d.Distribuisci(true);
  const RisultatiRet& R = d.R;
  EXPECT_EQ(R.SpostTrav(1), 0.012);
  EXPECT_EQ(R.MsinFond(0), 1);
  EXPECT_EQ(R.VdesFond(2), 303);
  EXPECT_EQ(R.MsinTravi(1, 1), 4);
  EXPECT_EQ(R.MdesTravi(1, 1), 104);
  EXPECT_EQ(R.VsinTravi(1, 1), 204);
  EXPECT_EQ(R.VdesTravi(1, 1), 304);
  EXPECT_EQ(R.MinfPilastri(2, 1), 6);
  EXPECT_EQ(R.MsupPilastri(2, 1), 106);
  EXPECT_EQ(R.VPilastri(2, 1), 206);
  EXPECT_EQ(R.SforzoPilastri(2, 1), 406);
}

TEST(DistribuisciRisultatiRet, SforzoDeiRittiInestensibili) {
  // One line of three columns, no beams: the axial force of each column is the sum of the
  // vertical residuals at its top and above.
  MagliaProva m(1, 3, 0);
  m.Costruisci(false);
  Distribuzione d(m);
  d.CarNodi(4, 2) = -10;  // floor 1
  d.CarNodi(5, 2) = -20;
  d.CarNodi(6, 2) = -30;
  d.Distribuisci(false);
  EXPECT_EQ(d.R.SforzoPilastri(1, 1), -60);
  EXPECT_EQ(d.R.SforzoPilastri(1, 2), -50);
  EXPECT_EQ(d.R.SforzoPilastri(1, 3), -30);
  d.Distribuisci(true);  // with axial deformability: N1, no sum
  EXPECT_EQ(d.R.SforzoPilastri(1, 1), 401);
  EXPECT_EQ(d.R.SforzoPilastri(1, 3), 403);
}

TEST(DistribuisciRisultatiRet, SforzoRicostruitoDaZeroAdOgniSoluzione) {
  // The column position of floor 2 has a null section between two columns: the sum passes
  // through its cell, which must not keep what an earlier solution left there.
  MagliaProva m(1, 3, 0, {{0.15, 0.003125}, {0, 0}});
  m.T.SezPilastri(1, 2) = 2;
  m.Costruisci(false);
  Distribuzione d(m);
  d.CarNodi(6, 2) = -30;
  d.Distribuisci(false);
  EXPECT_EQ(d.R.SforzoPilastri(1, 1), -30);
  d.CarNodi(6, 2) = -5;  // the next scheme
  d.Distribuisci(false);
  EXPECT_EQ(d.R.SforzoPilastri(1, 1), -5);
  EXPECT_EQ(d.R.SforzoPilastri(1, 3), -5);
}

}  // namespace
}  // namespace qx::prova
