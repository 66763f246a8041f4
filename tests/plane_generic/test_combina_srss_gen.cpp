// The SRSS envelope of a generic plane frame's modes: sums of squares per displacement and per
// end force, square roots at the end.
#include <gtest/gtest.h>

#include <cmath>

#include "plane_generic/CombinaSRSSGen.h"

namespace qx {
namespace {

TEST(CombinaSRSSGen, InviluppoDeiModi) {
  SommeSRSS somme;
  Vettore sp(0, 2);
  ForzeEstremita f;
  f.Dimensiona(1);
  sp(1) = 3, sp(2) = -1, f.M1(1) = 3, f.V2(1) = 12;
  CombinaSRSSGen(somme, 0, 1, 2, sp, f);
  EXPECT_EQ(sp(1), 3);  // the caller's arrays are unchanged while adding
  sp(1) = -4, sp(2) = 0, f.M1(1) = -4, f.V2(1) = -5;
  CombinaSRSSGen(somme, 1, 1, 2, sp, f);
  CombinaSRSSGen(somme, 2, 1, 2, sp, f);
  EXPECT_EQ(sp(1), 5);
  EXPECT_EQ(sp(2), 1);
  EXPECT_EQ(f.M1(1), 5);
  EXPECT_EQ(f.V2(1), 13);  // each end force keeps its own sum
  EXPECT_EQ(f.M2(1), 0);
  // A new envelope starts from zero; one mode gives its absolute values.
  f.N2(1) = -7;
  CombinaSRSSGen(somme, 0, 1, 2, sp, f);
  CombinaSRSSGen(somme, 2, 1, 2, sp, f);
  EXPECT_EQ(f.N2(1), 7);
  EXPECT_EQ(sp(1), 5);
}

// Calls of the SRSS sums before any start touch nothing; after a finish, a second finish
// takes the roots again, as the sums then hold the envelope itself.
TEST(CombinaSRSSGen, ChiamateFuoriOrdine) {
  SommeSRSS somme;
  Vettore sp(0, 1);
  ForzeEstremita f;
  f.Dimensiona(1);
  sp(1) = -3, f.M1(1) = 16, f.N2(1) = -2;
  for (int stato : {1, 2}) {
    CombinaSRSSGen(somme, stato, 1, 1, sp, f);
    EXPECT_EQ(sp(1), -3);
    EXPECT_EQ(f.M1(1), 16);
    EXPECT_EQ(f.N2(1), -2);
  }
  CombinaSRSSGen(somme, 0, 1, 1, sp, f);
  CombinaSRSSGen(somme, 2, 1, 1, sp, f);
  EXPECT_EQ(sp(1), 3);
  EXPECT_EQ(f.M1(1), 16);
  EXPECT_EQ(f.N2(1), 2);
  CombinaSRSSGen(somme, 5, 1, 1, sp, f);  // any value above 1
  EXPECT_EQ(f.M1(1), 4);
  EXPECT_EQ(sp(1), std::sqrt(3.0));
}

}  // namespace
}  // namespace qx
