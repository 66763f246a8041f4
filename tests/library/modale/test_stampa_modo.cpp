/*
 * Checks the exact text of the modal report, line by line, for the frame printer StampaModo and
 * its floor-based counterpart StampaModoSpa. Tests start from the same sample mode, overwrite the
 * values they care about, print to an in-test report and compare it with a shared heading plus
 * their own table rows. A CampiTraboccati counter goes along with each print, so the tests also
 * pin how many values did not fit their field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/modale/StampaModo.h"
#include "tests/library/modale/FixtureModale.h"

namespace qx {
namespace {

using test::VettoreDa;
using Righe = std::vector<std::string>;

// One mode (k = 1) of three traversi.
struct Modo : ModiCalcolati {
  Modo() {
    Omega2 = VettoreDa({144.1234, 500, 900});
    Periodi = VettoreDa({0.523456});
    BetaModo = VettoreDa({0.25});
    Partecipazione = VettoreDa({1.2345678});
    Autovettori.Ridimensiona(0, 9, 0, 3);
  }
};

const Righe kTesta = {"", "",
                      "", "ANALISI MODALE - modo 1 ",
                      "", "T = 0.5235 s          omega2 =  144.1234         p =   1.2346",
                      "", "ordinata spettrale  beta = 0.2500       ",
                      ""};

// The first list is taken by value, so appending rows leaves kTesta intact for the other tests.
Righe Con(Righe a, const Righe& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(StampaModo, TraversiDallUltimo) {
  Modo m;
  m.Autovettori(1, 1) = 0.05;
  m.Autovettori(2, 1) = -0.0876543;
  m.Autovettori(3, 1) = 0.1234567;
  const Vettore Forze = VettoreDa({1.5, -20.004, 123.456});
  test::Report kn, t;
  CampiTraboccati campi;
  StampaModo(kn.out, campi, true, 3, 1, m, Forze);
  // In tonnes the force column has three decimals instead of two: 12.3456 gives 12.346, while
  // 123.456 kN gives 123.46. Both prints share one counter, so the final zero covers both.
  StampaModo(t.out, campi, false, 3, 1, m, VettoreDa({1.5, -20.004, 12.3456}));
  EXPECT_EQ(kn.Righe(), Con(kTesta, {" traverso       def.modale    forze (kN)", "",
                                     "    3            0.123457       123.46",
                                     "    2           -0.087654       -20.00",
                                     "    1            0.050000         1.50"}));
  EXPECT_EQ(t.Righe(), Con(kTesta, {" traverso       def.modale     forze (t)", "",
                                    "    3            0.123457       12.346",
                                    "    2           -0.087654      -20.004",
                                    "    1            0.050000        1.500"}));
  EXPECT_EQ(campi.Numero, 0);
}

TEST(StampaModo, CampiTroppoLarghi) {
  Modo m;
  // 100.0000 needs eight characters in a field of seven; likewise 100000.0000 needs eleven in ten,
  // and the force -10000.00 nine in eight.
  m.Periodi(1) = 100;
  m.Omega2(1) = 100000;
  m.Autovettori(1, 1) = 1;
  test::Report r;
  CampiTraboccati campi;
  StampaModo(r.out, campi, true, 1, 1, m, VettoreDa({-10000}));
  const Righe righe = r.Righe();
  // Nine heading lines, two of column titles and one row; stopping here on a mismatch keeps index
  // 11 valid.
  ASSERT_EQ(righe.size(), 12u);
  EXPECT_EQ(righe[5], "T =+++++++ s          omega2 =++++++++++         p =   1.2346");
  EXPECT_EQ(righe[11], "    1            1.000000     ++++++++");
  // The period and the force are counted; omega2 restates the period, the mode number is a
  // label.
  EXPECT_EQ(campi.Numero, 2);
}

TEST(StampaModoSpa, ImpalcatiDallUltimo) {
  Modo m;
  // Two floors: Vx at f, Vy at f + 2, rotation at f + 4.
  const double v[] = {0, 0.5, 0.1234567, 0.25, -0.0123456, -0.002, 0.001};
  for (int i = 1; i <= 6; ++i) m.Autovettori(i, 1) = v[i];
  test::Report r;
  CampiTraboccati campi;
  StampaModoSpa(r.out, campi, true, 2, 1, m);
  EXPECT_EQ(r.Righe(), Con(kTesta, {"impalcato                deformata modale",
                                    "                   Vx            Vy          rotaz.", "",
                                    "    2            0.123457     -0.012346      0.001000",
                                    "    1            0.500000      0.250000     -0.002000"}));
  EXPECT_EQ(campi.Numero, 0);
  m.Autovettori(3, 1) = 1000;  // Vy of floor 1
  test::Report largo;
  StampaModoSpa(largo.out, campi, true, 2, 1, m);
  EXPECT_EQ(largo.Righe().back(), "    1            0.500000    ++++++++++     -0.002000");
  EXPECT_EQ(campi.Numero, 1);
}

TEST(StampaModo, NumeroDelModo) {
  Modo m;
  m.Omega2 = VettoreDa({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  m.Periodi = m.BetaModo = m.Partecipazione = m.Omega2;
  // The sample matrix stops at column 3, so it is enlarged before element (1, 12) is written.
  m.Autovettori.Ridimensiona(0, 1, 0, 12);
  m.Autovettori(1, 12) = 1;
  test::Report r;
  CampiTraboccati campi;
  StampaModo(r.out, campi, true, 1, 12, m, VettoreDa({0}));
  EXPECT_EQ(r.Righe()[3], "ANALISI MODALE - modo 12 ");
}

}  // namespace
}  // namespace qx
