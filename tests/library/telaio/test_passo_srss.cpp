// The running sums of an SRSS envelope: sums of squares entry by entry, square roots at the
// end.
#include <gtest/gtest.h>

#include <cmath>

#include "library/telaio/PassoSRSS.h"

namespace qx {
namespace {

// The accumulator on its own: -3 and 4 in two modes give 5, only inside the range, on a
// vector and on a matrix alike.
TEST(PassoSRSS, SommeDeiQuadratiNelSoloIntervallo) {
  Vettore sv(0, 3), v(0, 3);
  Matrice sm(0, 2, 0, 3), m(0, 2, 0, 3);
  for (double modo : {-3.0, 4.0}) {
    v.Riempi(modo);
    m.Riempi(-modo);
    PassoSRSS(modo < 0 ? 0 : 1, sv, v, 1, 2);
    PassoSRSS(modo < 0 ? 0 : 1, sm, m, 1, 2, 2, 3);
  }
  PassoSRSS(2, sv, v, 1, 2);
  PassoSRSS(2, sm, m, 1, 2, 2, 3);
  EXPECT_EQ(v(1), 5);
  EXPECT_EQ(v(2), 5);
  EXPECT_EQ(sv(2), 5);  // the sums keep the roots
  EXPECT_EQ(v(0), 4);   // outside the range: the last mode's value, no sum
  EXPECT_EQ(v(3), 4);
  EXPECT_EQ(sv(3), 0);
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(m(i, j), i >= 1 && j >= 2 ? 5 : -4) << i << " " << j;
  // An empty range does nothing.
  PassoSRSS(1, sv, v, 1, 0);
  EXPECT_EQ(sv(1), 5);
}

}  // namespace
}  // namespace qx
