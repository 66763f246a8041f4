// End-to-end runs of the rectangular-mesh program, checked against independent truth:
// equilibrium, the same frame through the generic program (plain, and with rigid ends and a
// foundation beam), the two unit systems, the SRSS of the printed modes, a very stiff
// foundation beam against fixed feet.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Three lines, two floors, fixed feet: sections 1 columns 30x50, 2 beams 30x60.
std::string Telaio(const std::string& unita, double e, double q, double f2, double f1, double m2,
                   double m1) {
  std::ostringstream s;
  s << "RUVEDE, Telaio di confronto\n3, 2, 2, 0\n1, 2, 3\n3.2, 3.5\n5, 4.5\n"
    << unita << "\n"
    << e << "\nR, 0.3, 0.5\nR, 0.3, 0.6\n2, 2\n2, 2\n1, 1, 1\n1, 1, 1\n"
    << "1, 0, 0, 1\n"
    << q << ", " << q << "\n"
    << q << ", " << q << "\n"
    << f2 << ", " << f1 << "\n0, 0, 0, 2\n"
    << m2 << ", " << m1 << "\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";
  return s.str();
}

// The same frame as a generic data file: nodes 1-3 the feet, 4-6 floor 1, 7-9 floor 2; the
// members in the rectangular-mesh order (beams of floor 1, of floor 2, columns of floor 1,
// of floor 2); the traverso forces on the rightmost node of each floor.
const char* kGenerico =
    "DUVARU, Telaio di confronto\n9, 10, 2, 2\n"
    "0, 0, 111\n5, 0, 111\n9.5, 0, 111\n0, 3.5, 000\n5, 3.5, 000\n9.5, 3.5, 000\n"
    "0, 6.7, 000\n5, 6.7, 000\n9.5, 6.7, 000\n"
    "6, 5, 4, 0\n9, 8, 7, 0\n"
    "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\n"
    "T, 4, 5, 2\nT, 5, 6, 2\nT, 7, 8, 2\nT, 8, 9, 2\n"
    "T, 1, 4, 1\nT, 2, 5, 1\nT, 3, 6, 1\nT, 4, 7, 1\nT, 5, 8, 1\nT, 6, 9, 1\n"
    "2, 4\n6, 40, 0, 0\n9, 60, 0, 0\n1, 0, -30\n2, 0, -30\n3, 0, -30\n4, 0, -30\n"
    "M=2, 0, 0\n60, 45\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";

const std::string kInternazionale = Telaio("SISTINT", 30000, -30, 60, 40, 45, 60);

TEST(AnalisiRet, EquilibrioDeiPianiEDeiPiedi) {
  const EsitoProgramma e = EseguiRet(kInternazionale);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  // OUTPUT.PIL, first column: per line, floor 2 then 1, the rows Msup, Minf, V, N.
  const std::vector<double> pil = Colonna(e.tabelle.at("OUTPUT.PIL"), 1);
  ASSERT_EQ(pil.size(), 24u);
  double taglio2 = 0, taglio1 = 0, piedi = 0;
  for (int c = 0; c < 3; ++c) {
    taglio2 += pil[static_cast<std::size_t>(8 * c + 2)];
    taglio1 += pil[static_cast<std::size_t>(8 * c + 6)];
    piedi += pil[static_cast<std::size_t>(8 * c + 7)];
  }
  EXPECT_NEAR(taglio2, 60, 0.005);
  EXPECT_NEAR(taglio1, 100, 0.005);
  EXPECT_NEAR(piedi, -30 * 9.5 * 2, 0.005);  // compression: the beam loads of both floors
  // The storey stiffness table: each floor's shear over its drift.
  const auto rig = Sezione(e.righe, "    RIGIDEZZE DEI TELAI:", 0, 3);
  ASSERT_EQ(rig.size(), 2u);
  EXPECT_NEAR(rig[0][2], 60, 0.05);
  EXPECT_NEAR(rig[1][1], 100, 0.05);
  EXPECT_NEAR(rig[0][4], rig[0][2] / rig[0][3], 0.01 + 1e-3 * rig[0][4]);
}

TEST(AnalisiRet, StessoTelaioComeFileGenerico) {
  const EsitoProgramma r = EseguiRet(kInternazionale);
  const EsitoProgramma g = EseguiGen(kGenerico);
  ASSERT_EQ(r.stato, 0);
  ASSERT_EQ(g.stato, 0) << Messaggio(g);
  // Periods, participation and modal forces of both modes.
  EXPECT_EQ(LineeCon(r.righe, "T = "), LineeCon(g.righe, "T = "));
  EXPECT_EQ(LineeCon(r.righe, "T = ").size(), 2u);
  // Static end forces: member m of the generic frame against its position.
  const auto aste = Sezione(g.righe, "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE", 0, 3);
  ASSERT_EQ(aste.size(), 10u);
  const std::vector<double> tra = Colonna(r.tabelle.at("OUTPUT.TRA"), 1);
  const std::vector<double> pil = Colonna(r.tabelle.at("OUTPUT.PIL"), 1);
  for (int b = 1; b <= 2; ++b) {
    for (int f = 1; f <= 2; ++f) {
      const auto& a = aste[static_cast<std::size_t>((f - 1) * 2 + (b - 1))];
      const std::size_t riga = static_cast<std::size_t>(8 * (b - 1) + 4 * (2 - f));
      EXPECT_NEAR(tra[riga], a[1], 0.006);      // M1
      EXPECT_NEAR(tra[riga + 1], a[2], 0.006);  // M2
      EXPECT_NEAR(tra[riga + 2], a[3], 0.006);  // V1
      EXPECT_NEAR(tra[riga + 3], a[4], 0.006);  // V2
    }
  }
  for (int c = 1; c <= 3; ++c) {
    for (int f = 1; f <= 2; ++f) {
      const auto& a = aste[static_cast<std::size_t>(4 + (f - 1) * 3 + (c - 1))];
      const std::size_t riga = static_cast<std::size_t>(8 * (c - 1) + 4 * (2 - f));
      EXPECT_NEAR(pil[riga], a[2], 0.006);      // Msup = M2
      EXPECT_NEAR(pil[riga + 1], a[1], 0.006);  // Minf = M1
      EXPECT_NEAR(pil[riga + 2], a[3], 0.006);  // V = V1
      EXPECT_NEAR(pil[riga + 3], a[5], 0.006);  // N = N1
    }
  }
}

// Rigid ends on every kind of member and a foundation beam on Winkler soil (code 21), nodal
// moments and shear deformability: the same frame as a generic data file, members in the
// rectangular-mesh order (tronchi 1-4, beams 5-8 floor 1 then 2, columns 9-14), gives the
// same static end forces, periods and envelope.
const char* kRetTratti =
    "RUVEDE, Tratti rigidi e trave di fondazione\n3, 2, 3, 21\n1, 2, 3\n3.2, 3.5\n"
    "1.0, 5.0, 4.5, 1.2\nSISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\nR, 0.8, 1.0\n"
    "2, 0.2, 0.1, 2, 0.15, 0.25\n2, 0.1, 0.3, 2, 0, 0.2\n"
    "1, 0, 0.3, 1, 0.1, 0.3, 1, 0, 0.25\n1, 0, 0.3, 1, 0, 0.3, 1, 0.2, 0.3\n"
    "3, 1.2, 30, 0, 0.2\n3, 1.2, 30, 0.3, 0.3\n3, 1.4, 25, 0.25, 0.35\n3, 1.2, 30, 0.2, 0\n"
    "1, 1, 0, 1\n-30, -25\n-40, -35\n-5, -10, -10, -5\n10, 0, -10\n5, 0, -5\n0, 0, 0, 0, 0\n"
    "60, 40\n0, 0, 0, 2\n45, 60\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";
const char* kGenTratti =
    "DUVARU, Tratti rigidi e trave di fondazione\n11, 14, 2, 3\n"
    "0, 0, 100\n1, 0, 100\n6, 0, 100\n10.5, 0, 100\n11.7, 0, 100\n"
    "1, 3.5, 000\n6, 3.5, 000\n10.5, 3.5, 000\n1, 6.7, 000\n6, 6.7, 000\n10.5, 6.7, 000\n"
    "8, 7, 6, 0\n11, 10, 9, 0\nSISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\nR, 0.8, 1.0\n"
    "WR, 1, 2, 3, 1.2, 30, 0, 0.2\nWR, 2, 3, 3, 1.2, 30, 0.3, 0.3\n"
    "WR, 3, 4, 3, 1.4, 25, 0.25, 0.35\nWR, 4, 5, 3, 1.2, 30, 0.2, 0\n"
    "TR, 6, 7, 2, 0.1, 0.3\nTR, 7, 8, 2, 0, 0.2\nTR, 9, 10, 2, 0.2, 0.1\nTR, 10, 11, 2, 0.15, "
    "0.25\n"
    "TR, 2, 6, 1, 0, 0.3\nTR, 3, 7, 1, 0, 0.3\nTR, 4, 8, 1, 0.2, 0.3\n"
    "TR, 6, 9, 1, 0, 0.3\nTR, 7, 10, 1, 0.1, 0.3\nTR, 8, 11, 1, 0, 0.25\n"
    "4, 8\n8, 40, 0, -5\n11, 60, 0, -10\n9, 0, 0, 10\n6, 0, 0, 5\n"
    "1, 0, -5\n2, 0, -10\n3, 0, -10\n4, 0, -5\n5, 0, -40\n6, 0, -35\n7, 0, -30\n8, 0, -25\n"
    "M=2, 0, 0\n60, 45\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";

TEST(AnalisiRet, TrattiRigidiEFondazioneComeFileGenerico) {
  OpzioniCalcolo o;
  o.DefTag = true;
  o.OutRid = true;
  const EsitoProgramma r = EseguiRet(kRetTratti, o);
  const EsitoProgramma g = EseguiGen(kGenTratti, o);
  ASSERT_EQ(r.stato, 0) << Messaggio(r);
  ASSERT_EQ(g.stato, 0) << Messaggio(g);
  EXPECT_EQ(LineeCon(r.righe, "T = "), LineeCon(g.righe, "T = "));
  EXPECT_EQ(LineeCon(r.righe, "T = ").size(), 2u);
  // The generic frame's member end forces: the static scheme, then the envelope.
  const std::string aste = "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE";
  for (int colonna : {1, 2}) {
    SCOPED_TRACE(colonna);
    const auto a = Sezione(g.righe, aste, colonna - 1, 3);
    ASSERT_EQ(a.size(), 14u);
    const auto forza = [&](int m, int k) { return a[static_cast<std::size_t>(m - 1)][k]; };
    // OUTPUT.TRA: the beams by bay, floor 2 then 1, then the tronchi 0..3 (M1, M2, V1, V2).
    const std::vector<double> tra = Colonna(r.tabelle.at("OUTPUT.TRA"), colonna);
    const int travi[] = {7, 5, 8, 6, 1, 2, 3, 4};
    ASSERT_EQ(tra.size(), 32u);
    for (std::size_t i = 0; i < 8; ++i)
      for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(tra[4 * i + static_cast<std::size_t>(k - 1)], forza(travi[i], k), 0.006)
            << "asta " << travi[i] << " valore " << k;
    // OUTPUT.PIL: the columns by line, floor 2 then 1 (Msup = M2, Minf = M1, V1, N1).
    const std::vector<double> pil = Colonna(r.tabelle.at("OUTPUT.PIL"), colonna);
    const int pilastri[] = {12, 9, 13, 10, 14, 11};
    ASSERT_EQ(pil.size(), 24u);
    for (std::size_t i = 0; i < 6; ++i) {
      const int m = pilastri[i];
      EXPECT_NEAR(pil[4 * i], forza(m, 2), 0.006) << "asta " << m;
      EXPECT_NEAR(pil[4 * i + 1], forza(m, 1), 0.006) << "asta " << m;
      EXPECT_NEAR(pil[4 * i + 2], forza(m, 3), 0.006) << "asta " << m;
      EXPECT_NEAR(pil[4 * i + 3], forza(m, 5), 0.006) << "asta " << m;
    }
  }
}

TEST(AnalisiRet, UnitaTecnicheComeInternazionali) {
  // E in kg/cm2 (ten times N/mm2), forces in t (a tenth of kN): the same displacements and
  // periods, forces a tenth.
  const EsitoProgramma si = EseguiRet(kInternazionale);
  const EsitoProgramma st = EseguiRet(Telaio("SISTEC", 300000, -3, 6, 4, 45, 60));
  ASSERT_EQ(st.stato, 0);
  EXPECT_EQ(Colonna(si.tabelle.at("OUTPUT.SPO"), 1), Colonna(st.tabelle.at("OUTPUT.SPO"), 1));
  const std::vector<double> a = Colonna(si.tabelle.at("OUTPUT.TRA"), 1);
  const std::vector<double> b = Colonna(st.tabelle.at("OUTPUT.TRA"), 1);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(b[i], a[i] / 10, 6e-4);
  auto periodi = [](const EsitoProgramma& e) {
    std::vector<std::string> t;
    for (const std::string& r : LineeCon(e.righe, "T = ")) t.push_back(r.substr(0, 12));
    return t;
  };
  EXPECT_EQ(periodi(si), periodi(st));
}

TEST(AnalisiRet, InviluppoSRSSDeiModiStampati) {
  const EsitoProgramma e = EseguiRet(kInternazionale);
  const std::string travi = "CARATTERISTICHE DI SOLLECITAZIONE NELLE TRAVI";
  // Occurrences: the static part, mode 1, mode 2, the envelope.
  const auto m1 = Sezione(e.righe, travi, 1, 4), m2 = Sezione(e.righe, travi, 2, 4);
  const auto inv = Sezione(e.righe, travi, 3, 4);
  ASSERT_EQ(inv.size(), 4u);
  for (std::size_t r = 0; r < inv.size(); ++r)
    for (std::size_t k = 3; k < inv[r].size(); ++k)
      EXPECT_NEAR(inv[r][k], std::hypot(m1[r][k], m2[r][k]), 0.011) << r << " " << k;
  // The envelope fills the second column of the result tables.
  const std::vector<double> tra = Colonna(e.tabelle.at("OUTPUT.TRA"), 2);
  EXPECT_NEAR(tra[0], inv[0][3], 0.006);
}

TEST(AnalisiRet, TraveDiFondazioneRigidaComeIncastri) {
  // The frame on a foundation beam of huge stiffness on very stiff soil behaves as on fixed
  // feet: the column moments at the feet agree.
  std::string fond = kInternazionale;
  fond.replace(fond.find("3, 2, 2, 0\n"), 11, "3, 2, 3, 1\n");
  fond.replace(fond.find("5, 4.5\n"), 7, "1, 5, 4.5, 1\n");
  fond.replace(fond.find("R, 0.3, 0.6\n"), 12, "R, 0.3, 0.6\nG, 1e6, 1e6, 1e6\n");
  fond.replace(fond.find("1, 1, 1\n1, 1, 1\n"), 16,
               "1, 1, 1\n1, 1, 1\n3, 1, 1e9\n3, 1, 1e9\n3, 1, 1e9\n3, 1, 1e9\n");
  fond.replace(fond.find("-30, -30\n-30, -30\n"), 18, "-30, -30\n-30, -30\n0, 0, 0, 0\n");
  const EsitoProgramma f = EseguiRet(fond);
  const EsitoProgramma i = EseguiRet(kInternazionale);
  ASSERT_EQ(f.stato, 0) << Messaggio(f);
  const std::vector<double> pf = Colonna(f.tabelle.at("OUTPUT.PIL"), 1);
  const std::vector<double> pi = Colonna(i.tabelle.at("OUTPUT.PIL"), 1);
  ASSERT_EQ(pf.size(), pi.size());
  for (std::size_t r = 0; r < pi.size(); ++r)
    EXPECT_NEAR(pf[r], pi[r], 0.01 + 1e-3 * std::fabs(pi[r]));
}

}  // namespace
}  // namespace qx::prova
