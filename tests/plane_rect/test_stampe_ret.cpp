// The data printers and the SRSS combination on small frames: pictures, blanks, continuation
// lines, dashes of absent members, and the envelope of two modes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "plane_rect/CombinaSRSSRet.h"
#include "plane_rect/StampeDatiRet.h"
#include "tests/plane_rect/MagliaProva.h"
#include "tests/support/Report.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Three section types; Vista(n) shows the first n of them.
struct Sezioni {
  SezioniTelaio Z;
  Sezioni() {
    Z.Dimensiona(3);
    // The rectangle's figures agree with one another: 0.3 x 0.5 = 0.15, 0.15 / 1.2 = 0.125 and 0.3
    // x 0.5^3 / 12 = 0.003125.
    Z(1) = {"R", 0.3, 0.5, 0.15, 0.125, 0.003125};
    // Base and height of 0 are printed as dashes. The inertia stays below 0.0005, which the test
    // of the decimals relies on.
    Z(2) = {"G", 0, 0, 0.2, 0.15, 0.0004};
    Z(3) = {"R", 0.3, 0.5, 0.15, 0.125, 0.003125};
  }
  // The count is written into the shared Z, so a later call also changes what an earlier reference
  // shows. The types past n stay stored; n must not exceed the 3 dimensioned.
  const SezioniTelaio& Vista(int n = 3) {
    Z.NTipiSez = n;
    return Z;
  }
};

TEST(StampeRet, TraviSuUnPianoESuQuattro) {
  Sezioni z;
  MagliaProva uno(2, 1, 0);
  // Type 3 has the same measures as type 1, so only the section number tells which one was
  // printed.
  uno.T.SezTravi(1, 1) = 3;
  const auto r = Da(RigheStampate([&](FileUscita& o) { StampaAsteRet(o, true, uno.T, z.Vista()); }),
                    "LUCI E SEZIONI DELLE TRAVI");
  ASSERT_GE(r.size(), 6u);
  EXPECT_EQ(r[2], " campata   luce  piano sez.  b     h    inerzia");
  EXPECT_EQ(r[5], "  1 -  2   5.00    1    3  0.30  0.50  0.003125");

  MagliaProva quattro(2, 4, 0);
  // Section 0 is an absent beam, printed as dashes. Floors go two to a line from the top: 4 and 3,
  // then 2 and 1, with span and length blank on the second line.
  quattro.T.SezTravi(1, 2) = 0;
  const auto q =
      Da(RigheStampate([&](FileUscita& o) { StampaAsteRet(o, true, quattro.T, z.Vista()); }),
         "LUCI E SEZIONI DELLE TRAVI");
  EXPECT_EQ(q[5],
            "  1 -  2   5.00    4    1  0.30  0.50  0.003125    3    1  0.30  0.50  0.003125");
  EXPECT_EQ(q[6],
            "                   2    0  ----  ----  --------    1    1  0.30  0.50  0.003125");
}

TEST(StampeRet, TrattiRigidiUnPianoPerRiga) {
  Sezioni z;
  MagliaProva m(2, 2, 10);
  // Only one end of the beam at floor 2 gets a length; the ends left at zero print as dashes. The
  // extra columns leave room for one floor per line.
  m.T.TrattiTravi[1](1, 2) = 0.25;
  const auto r = Da(RigheStampate([&](FileUscita& o) { StampaAsteRet(o, true, m.T, z.Vista()); }),
                    "LUCI E SEZIONI DELLE TRAVI");
  EXPECT_EQ(r[2], " campata   luce  piano sez.  b     h    inerzia    tratto rigido");
  EXPECT_EQ(r[5], "  1 -  2   5.00    2    1  0.30  0.50  0.003125    0.25      ----  ");
  EXPECT_EQ(r[6], "                   1    1  0.30  0.50  0.003125    ----      ----  ");
}

TEST(StampeRet, TabellaDelleSezioni) {
  Sezioni z;
  auto stampa = [&](int n) {
    return Da(RigheStampate([&](FileUscita& o) { StampaSezioni(o, true, z.Vista(n)); }),
              "TABELLA DEI TIPI DI SEZIONE");
  };
  const auto grandi = stampa(3);
  EXPECT_EQ(grandi[5], "   1       R     0.30  0.50   0.1500   0.1250   0.003125");
  EXPECT_EQ(grandi[6], "   2       G     ----  ----   0.2000   0.1500   0.000400");
  // Every inertia at most 0.0005: more decimals.
  z.Z(1).I = 0.0005;
  // Vista(2) leaves out type 3, whose 0.003125 would exceed the limit. The remaining 0.0005 and
  // 0.0004 give inertias of eight decimals instead of six, and areas of five instead of four.
  const auto piccole = stampa(2);
  EXPECT_EQ(piccole[5], "   1       R     0.30  0.50  0.15000  0.12500  0.00050000");
}

TEST(StampeRet, CarichiConTraveDiFondazione) {
  MagliaProva m(2, 3, 1, {{0.15, 0.003125}, {0, 0}});
  m.T.SezTravi(1, 2) = 2;  // null section: no load cell
  m.Costruisci();
  SchemaCaricoRet c;
  DimensionaSchemaRet(m.T, m.NTraversi, c);
  c.ConCarVert = 1;
  c.ConForzeOriz = 1;
  // A different load per floor shows which cell each one lands in: floor 3 prints -30.0 and floor
  // 1 -10.0, while the -20 of floor 2 gives way to dashes.
  for (int f = 1; f <= 3; ++f) c.CarVertTravi(1, f) = -10 * f;
  c.ForzeTraversi(2) = 12.34;
  const auto r = RigheStampate([&](FileUscita& o) { StampaCarichiRet(o, true, m.T, m.G, c); });
  const auto v = Da(r, "CARICHI VERTICALI");
  EXPECT_EQ(v[2], " campata   piano  carico   piano  carico   piano  carico   piano  carico");
  // The foundation loads were never set and still print as 0.0, unlike an absent beam. The first
  // and last rows have the foundation cell alone.
  EXPECT_EQ(v[5], "  sb.sin  fond.     0.0 ");
  EXPECT_EQ(v[6], "  1 -  2    3     -30.0     2      ----     1     -10.0   fond.     0.0 ");
  EXPECT_EQ(v[7], "  sb.des  fond.     0.0 ");
  const auto h = Da(r, "FORZE ORIZZONTALI");
  EXPECT_EQ(h[5], "      3         0.0");  // traverso 3 first
  EXPECT_EQ(h[6], "      2        12.3");
}

TEST(StampeRet, AltezzePerRittoOltreQuattroRitti) {
  MagliaProva m(5, 1, 0);
  // With AltVar set this value must not appear: the floor reads "variabile" and a second table
  // gives the height at each line, four to a row, the fifth on a continuation line.
  m.T.Altezze(1) = -3.5;
  m.T.AltVar = true;
  const auto r = RigheStampate([&](FileUscita& o) { StampaAltezze(o, m.T); });
  EXPECT_EQ(r[4], "  1       variabile");
  EXPECT_EQ(r[7], "piano       pil.  altezza    pil.  altezza    pil.  altezza    pil.  altezza");
  EXPECT_EQ(r[10], "  1           1     3.00       2     3.00       3     3.00       4     3.00 ");
  EXPECT_EQ(r[11], "              5     3.00 ");
  EXPECT_EQ(r[13], "  0           1     0.00       2     0.00       3     0.00       4     0.00 ");
}

TEST(CombinaSRSSRet, RadiceDellaSommaDeiQuadrati) {
  for (int fondazione : {0, 1}) {
    MagliaProva m(2, 1, fondazione);
    m.Costruisci();
    RisultatiRet r;
    DimensionaRisultatiRet(m.T, m.NTraversi, r);
    // The sums live in q from one call to the next, while r is overwritten with each mode's values
    // before the call that adds them.
    SommeQuadratiRet q;
    r.MsinTravi(1, 1) = -3;
    r.SpostTrav(1) = 0.01;
    r.MsinFond(0) = 6;
    CombinaSRSSRet(q, 0, m.T, m.NTraversi, r);
    r.MsinTravi(1, 1) = 4;
    r.SpostTrav(1) = -0.02;
    r.MsinFond(0) = -8;
    CombinaSRSSRet(q, 1, m.T, m.NTraversi, r);
    // This last call adds no mode but puts the roots in r: 3 and 4 give 5. Adding the second mode
    // again would give the root of 41.
    CombinaSRSSRet(q, 2, m.T, m.NTraversi, r);
    EXPECT_EQ(r.MsinTravi(1, 1), 5);
    EXPECT_DOUBLE_EQ(r.SpostTrav(1), std::sqrt(0.0005));
    // Without a foundation beam its tables are neither summed nor written back.
    EXPECT_EQ(r.MsinFond(0), fondazione == 1 ? 10 : -8);
  }
}

}  // namespace
}  // namespace qx::prova
