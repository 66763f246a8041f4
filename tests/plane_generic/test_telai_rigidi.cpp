// Stable frames with very stiff parts beside flexible ones: their factorisations keep pivots
// far smaller than the diagonals they started from, yet well above round-off, so they run to
// the end, and their numbers agree with closed forms or with the same frame without the
// stiff parts.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

using namespace qx::prova;

namespace {

constexpr const char* kSpost = "SPOSTAMENTI E ROTAZIONI DEI NODI";
constexpr const char* kAste = "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE";
constexpr const char* kVincoli = "AZIONI SUI VINCOLI ESTERNI";

void Normale(const EsitoProgramma& e) {
  EXPECT_EQ(e.stato, 0) << Messaggio(e);
  for (const auto& v : e.msg.voci) ADD_FAILURE() << v.titolo << ": " << v.testo;
}

// A portal: columns 0.3 x 0.5 of height 4 at x = 0 and 6, fixed feet unless `piede` says
// otherwise (with its spring constants), beam record `trave` between nodes 2 and 3, one
// traverso, H kN at node 2.
std::string Portale(const std::string& sezColonne, const std::string& trave, double H,
                    const std::string& piede = "111") {
  return "DUVARU, Portale\n4, 3, 1, 2\n0, 0, " + piede + "\n0, 4, 000\n6, 4, 000\n6, 0, " + piede +
         "\n2, 3, 0\n30000\n" + sezColonne + "\nR, 0.3, 0.6\nT, 1, 2, 1\n" + trave +
         "\nT, 4, 3, 1\n1, 0\n2, " + std::to_string(H) + ", 0, 0\n";
}

}  // namespace

// Rigid ends that leave 0.1 % and 0.01 % of the beam flexible make it rigid against columns
// fixed at their feet. With the beam inextensible, sway u and beam rotation t satisfy
// [24 k/h^2, 12 k/h; 12 k/h, 8 k + EA L^2 / (2h)] (u, t) = (H, 0), k = EI/h of a column.
TEST(TelaiRigidi, TrattiRigidiQuasiQuantoLaTrave) {
  const double E = 3e7, I = 0.3 * 0.125 / 12, A = 0.15, h = 4, L = 6, H = 1000;
  const double EI = E * I, Kuu = 24 * EI / (h * h * h), Kut = 12 * EI / (h * h),
               Ktt = 8 * EI / h + 2 * E * A / h * L * L / 4;
  const double u = H * Ktt / (Kuu * Ktt - Kut * Kut), t = -Kut * u / Ktt;
  const double Mpiede = EI * (6 * u / (h * h) + 2 * t / h), N = E * A / h * t * L / 2;
  for (const char* tratti : {"2.997, 2.997", "2.9997, 2.9997"}) {
    SCOPED_TRACE(tratti);
    const EsitoProgramma e =
        EseguiGen(Portale("R, 0.3, 0.5", std::string("TR, 2, 3, 2, ") + tratti, H));
    Normale(e);
    const auto s = Sezione(e.righe, kSpost);
    ASSERT_EQ(s.size(), 4u);
    for (int n : {1, 2}) {
      EXPECT_NEAR(s[n][1], 1000 * u, 6e-4);
      EXPECT_NEAR(s[n][3], 1000 * t, 6e-4);
    }
    EXPECT_NEAR(s[1][2], -1000 * t * L / 2, 6e-4);  // the beam turns as a rigid body
    const auto a = Sezione(e.righe, kAste);
    for (int c : {0, 2}) {
      EXPECT_NEAR(std::fabs(a[c][1]), Mpiede, 6e-3);
      EXPECT_NEAR(a[c][3], H / 2, 6e-3);
      EXPECT_NEAR(std::fabs(a[c][5]), std::fabs(N), 6e-3);
    }
  }
}

// Springs of 1e12 at the feet of very slender columns (I = 1e-8 m4) hold them as fixed feet
// do: the same displacements and member actions, digit for digit.
TEST(TelaiRigidi, MolleRigidissimeComeIncastri) {
  const std::string colonne = "G, 0.0025, 0.002, 1e-8";
  const std::string trave = "T, 2, 3, 2";
  const EsitoProgramma molle = EseguiGen(Portale(colonne, trave, 0.5, "CCC, 1e12, 1e12, 1e12"));
  const EsitoProgramma incastri = EseguiGen(Portale(colonne, trave, 0.5));
  Normale(molle);
  Normale(incastri);
  for (const char* sezione : {kSpost, kAste}) {
    const auto a = Sezione(molle.righe, sezione), b = Sezione(incastri.righe, sezione);
    ASSERT_EQ(a.size(), 4u - (sezione == kAste));
    EXPECT_EQ(a, b) << sezione;
  }
  // The columns are that slender: 0.5 kN sways the portal by metres.
  EXPECT_GT(Sezione(molle.righe, kSpost)[1][1], 1000);
}

// A foundation beam alone on Winkler soil of 1e6 N/cm3 (1e9 kN/m3), free at both ends under
// a uniform load, settles uniformly by q / (K B) and bends not at all.
TEST(TelaiRigidi, TraveSuSuoloRigidissimo) {
  const double K = 1e6 * 1000, B = 0.8, q = 1e7;
  const EsitoProgramma e = EseguiGen(
      "DUVARU, Trave di fondazione\n3, 2, 0, 1\n0, 0, 100\n3, 0, 000\n6, 0, 000\n"
      "30000\nR, 0.8, 0.6\nW, 1, 2, 1, 0.8, 1e6\nW, 2, 3, 1, 0.8, 1e6\n0, 2\n"
      "1, 0, -1e7\n2, 0, -1e7\n");
  Normale(e);
  const auto s = Sezione(e.righe, kSpost);
  ASSERT_EQ(s.size(), 3u);
  for (const auto& r : s) {
    EXPECT_NEAR(r[2], -1000 * q / (K * B), 6e-4);
    EXPECT_NEAR(r[3], 0, 6e-4);
  }
  for (const auto& r : Sezione(e.righe, kAste))
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(r[k], 0, 6e-3) << k;
}

// A hundred storeys: two cantilever columns of 300 m tied by pendulum beams share a load H
// at the top as one cantilever of twice the stiffness, u(y) = H y^2 (3 L - y) / (12 EI).
// The same height with fixed beams and two bays carries its loads to the feet.
TEST(TelaiRigidi, CentoPiani) {
  const int piani = 100;
  const double E = 3e7, I = 1.0 * 8 / 12, hp = 3, L = piani * hp, H = 10;
  {
    std::ostringstream d;
    d << "DUVARU, Mensole\n" << 2 * (piani + 1) << ", " << 3 * piani << ", " << piani << ", 2\n";
    for (int s = 0; s <= piani; ++s)
      for (int c = 0; c < 2; ++c) d << 6 * c << ", " << hp * s << (s == 0 ? ", 111\n" : ", 000\n");
    for (int s = 1; s <= piani; ++s) d << 2 * s + 1 << ", " << 2 * s + 2 << ", 0\n";
    d << "30000\nR, 1, 2\nR, 0.3, 0.6\n";
    for (int s = 1; s <= piani; ++s)
      d << "T, " << 2 * s - 1 << ", " << 2 * s + 1 << ", 1\nT, " << 2 * s << ", " << 2 * s + 2
        << ", 1\nP, " << 2 * s + 1 << ", " << 2 * s + 2 << ", 2\n";
    d << "1, 0\n" << 2 * piani + 1 << ", " << H << ", 0, 0\n";
    const EsitoProgramma e = EseguiGen(d.str());
    Normale(e);
    const auto s = Sezione(e.righe, kSpost);
    ASSERT_EQ(s.size(), 2u * (piani + 1));
    for (int piano : {1, 37, 50, 99, 100}) {
      const double y = hp * piano, u = H * y * y * (3 * L - y) / (12 * E * I);
      EXPECT_NEAR(s[2 * piano][1], 1000 * u, 6e-4) << piano;
      EXPECT_NEAR(s[2 * piano + 1][1], 1000 * u, 6e-4) << piano;
    }
  }
  {
    std::ostringstream d;
    d << "DUVARU, Cento piani\n"
      << 3 * (piani + 1) << ", " << 5 * piani << ", " << piani << ", 2\n";
    for (int s = 0; s <= piani; ++s)
      for (int c = 0; c < 3; ++c) d << 5 * c << ", " << hp * s << (s == 0 ? ", 111\n" : ", 000\n");
    const auto nodo = [](int s, int c) { return 3 * s + c + 1; };
    for (int s = 1; s <= piani; ++s)
      d << nodo(s, 0) << ", " << nodo(s, 1) << ", " << nodo(s, 2) << ", 0\n";
    d << "30000\nR, 0.6, 0.6\nR, 0.3, 0.6\n";
    for (int s = 1; s <= piani; ++s) {
      for (int c = 0; c < 3; ++c) d << "T, " << nodo(s - 1, c) << ", " << nodo(s, c) << ", 1\n";
      for (int c = 0; c < 2; ++c) d << "T, " << nodo(s, c) << ", " << nodo(s, c + 1) << ", 2\n";
    }
    d << piani << ", 0\n";
    for (int s = 1; s <= piani; ++s) d << nodo(s, 0) << ", 10, -100, 0\n";
    const EsitoProgramma e = EseguiGen(d.str());
    Normale(e);
    const auto v = Sezione(e.righe, kVincoli);
    ASSERT_EQ(v.size(), 3u);
    double fx = 0, fy = 0;
    for (const auto& r : v) {
      fx += r[1];
      fy += r[2];
    }
    EXPECT_NEAR(fx, 10.0 * piani, 0.02);
    EXPECT_NEAR(fy, -100.0 * piani, 0.02);
  }
}
