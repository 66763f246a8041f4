// Fixed-end forces of uniform loads against the textbook values of fixed and propped beams.
#include <gtest/gtest.h>

#include "library/aste/ForzeIncastro.h"
#include "tests/library/aste/AiutiAste.h"

namespace qx {
namespace {

using namespace test_aste;

TEST(SlIncQunifTrave, TraveIncastrata) {
  Matrice F = Col6();
  SlIncQunifTrave(10, 0, 6, F);
  const double atteso[6] = {0, -30, -30, 0, -30, 30};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(F(i + 1, 1), atteso[i]) << i;
  SlIncQunifTrave(-3, 2, 5, F);
  EXPECT_DOUBLE_EQ(F(1, 1), -5);
  EXPECT_DOUBLE_EQ(F(4, 1), -5);
  EXPECT_DOUBLE_EQ(F(3, 1), 3.0 * 25 / 12);  // qL²/12
}

// Propped beam: qL²/8 at the fixed end, 3/8 qL at the hinge, 5/8 qL at the fixed end; both
// hinged: qL/2 each and no moment.
TEST(SlIncQunifCerniere, TravePuntellata) {
  const double q = 8, qa = -1, L = 4;
  Matrice F = Col6();
  F.Riempi(99);
  SlIncQunifCerniere(1, q, qa, L, F);
  const double c1[6] = {2, -12, 0, 2, -20, 16};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(F(i + 1, 1), c1[i]) << i;
  EXPECT_EQ(F(0, 0), 99);
  SlIncQunifCerniere(2, q, qa, L, F);
  const double c2[6] = {2, -20, -16, 2, -12, 0};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(F(i + 1, 1), c2[i]) << i;
  SlIncQunifCerniere(3, q, qa, L, F);
  const double c3[6] = {2, -16, 0, 2, -16, 0};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(F(i + 1, 1), c3[i]) << i;
}

// Rigid segments a·L, b·L: the flexible span l carries ql/2 and ql²/12 at its ends, and each
// segment passes its own load and the span's end forces to its node.
TEST(SlIncQunifTrattiRigidi, SegmentiRigidiCaricati) {
  const double q = -12, qa = 3, L = 8;
  Matrice F = Col6(), Ft = Col6();
  for (auto [a, b] : {std::pair{0.0, 0.0}, {0.1, 0.25}, {0.3, 0.0}}) {
    SlIncQunifTrattiRigidi(q, qa, L, a, b, F);
    const double l = L * (1 - a - b), sa = a * L, sb = b * L;
    const double scala = std::fabs(q) * L * L;
    EXPECT_NEAR(F(2, 1), -(q * sa + q * l / 2), 1e-13 * scala);
    EXPECT_NEAR(F(5, 1), -(q * sb + q * l / 2), 1e-13 * scala);
    EXPECT_NEAR(F(3, 1), -(q * l * l / 12 + q * l / 2 * sa + q * sa * sa / 2), 1e-13 * scala);
    EXPECT_NEAR(F(6, 1), q * l * l / 12 + q * l / 2 * sb + q * sb * sb / 2, 1e-13 * scala);
    EXPECT_DOUBLE_EQ(F(1, 1), -qa * L / 2);
    EXPECT_DOUBLE_EQ(F(4, 1), -qa * L / 2);
    EXPECT_NEAR(F(2, 1) + F(5, 1), -q * L, 1e-13 * scala);
  }
  SlIncQunifTrattiRigidi(q, qa, L, 0, 0, F);
  SlIncQunifTrave(q, qa, L, Ft);
  for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(F(i, 1), Ft(i, 1));
}

}  // namespace
}  // namespace qx
