// The load-scheme loop of the generic plane frame program: the layout of modal and static
// parts of one scheme, scheme counting, refusals of modal schemes, the fatal end keeping the
// report written so far, the SRSS sums called out of order, and every number of the one-mode
// portal checked in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

using namespace qx::prova;

namespace {

using Righe = std::vector<std::string>;

// A portal of 4 m columns (I = 0.003125 m4) and a 6 m beam (I = 0.0054 m4), E = 30000 N/mm2,
// areas of 100 m2 (axial deformation negligible), the beam's two nodes on one traverso.
const std::string kPortale =
    "DUVARU, Prova\n"
    "4, 3, 1, 2\n"
    "0, 0, 111\n"
    "0, 4, 000\n"
    "6, 4, 000\n"
    "6, 0, 111\n"
    "2, 3, 0\n"
    "30000\n"
    "G, 100, 100, 0.003125\n"
    "G, 100, 100, 0.0054\n"
    "T, 1, 2, 1\n"
    "T, 2, 3, 2\n"
    "T, 4, 3, 1\n";
const std::string kMasseSpettro = "10\n1, 1, 0.5, 0.25\n";

constexpr const char* kNote = "Il calcolo e' stato eseguito :";
constexpr const char* kInviluppo = "ANALISI MODALE - inviluppo dei modi";

std::size_t Trova(const Righe& r, const std::string& riga, std::size_t da = 0) {
  const auto it =
      std::find(r.begin() + static_cast<std::ptrdiff_t>(std::min(da, r.size())), r.end(), riga);
  return static_cast<std::size_t>(it - r.begin());
}

bool Vuote(const Righe& r, std::size_t da, std::size_t n) {
  if (da + n > r.size()) return false;
  for (std::size_t i = da; i < da + n; ++i)
    if (!r[i].empty()) return false;
  return true;
}

Righe Tratto(const Righe& r, std::size_t da, std::size_t a) {
  return Righe(r.begin() + static_cast<std::ptrdiff_t>(da),
               r.begin() + static_cast<std::ptrdiff_t>(a));
}

}  // namespace

// A scheme with a modal request and loads: the modal part first with its heading, masses,
// spectrum, mode, envelope and notes, then the static part under the same number; neither
// part changes the other.
TEST(SchemiGen, ParteModalePrimaDellaStaticaNelloStessoSchema) {
  const std::string carichi = "2, 50, 0, 0\n2, 0, -20\n";
  const EsitoProgramma e = EseguiGen(kPortale + "M=1, 1, 1\n" + carichi + kMasseSpettro);
  const EsitoProgramma modale = EseguiGen(kPortale + "M=1, 0, 0\n" + kMasseSpettro);
  const EsitoProgramma statico = EseguiGen(kPortale + "1, 1\n" + carichi);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  ASSERT_EQ(modale.stato, 0) << Messaggio(modale);
  ASSERT_EQ(statico.stato, 0) << Messaggio(statico);
  EXPECT_TRUE(e.msg.voci.empty());
  const Righe& r = e.righe;

  const std::size_t m = Trova(r, "SCHEMA DI CARICO N. 1  - ANALISI MODALE");
  ASSERT_LT(m, r.size());
  EXPECT_EQ(r[m - 4], "Modulo di elasticita' normale =      30000  N/mm2");
  EXPECT_TRUE(Vuote(r, m - 3, 3));
  EXPECT_EQ(Trova(r, "MASSE DI PIANO   "), m + 4);  // the mass table follows at once
  const std::size_t inv = Trova(r, kInviluppo, m);
  ASSERT_LT(inv, r.size());
  EXPECT_TRUE(Vuote(r, inv - 3, 3));
  const std::size_t nota1 = Trova(r, kNote, inv);
  const std::size_t s = Trova(r, "SCHEMA DI CARICO N. 1 ", nota1);
  ASSERT_LT(s, r.size());
  const std::size_t nota2 = Trova(r, kNote, s);
  ASSERT_LT(nota2, r.size());
  EXPECT_EQ(std::count(r.begin(), r.end(), kNote), 2);
  for (std::size_t n : {nota1, nota2}) {
    EXPECT_TRUE(Vuote(r, n - 2, 2));
    EXPECT_EQ(r[n + 1], "- tenendo conto della deformazione estensionale delle aste");
    EXPECT_EQ(r[n + 2], "- trascurando la deformazione a taglio delle aste");
    EXPECT_TRUE(Vuote(r, n + 3, 2));
  }
  // The static part: 3 empty lines, its heading, 1 empty line, the load tables.
  EXPECT_EQ(s, nota1 + 5 + 3);
  EXPECT_TRUE(Vuote(r, s + 1, 1));
  EXPECT_EQ(r[s + 2], "CARICHI NODALI");
  EXPECT_EQ(r.size(), nota2 + 5);

  // The modal part is that of the scheme without loads, the static part that of the scheme
  // without the modal request: the member loads reach it as read.
  const std::size_t mm = Trova(modale.righe, "SCHEMA DI CARICO N. 1  - ANALISI MODALE");
  EXPECT_EQ(Tratto(r, m, s - 3), Tratto(modale.righe, mm, modale.righe.size()));
  const std::size_t ss = Trova(statico.righe, "SCHEMA DI CARICO N. 1 ");
  ASSERT_LT(ss, statico.righe.size());
  EXPECT_EQ(Tratto(r, s, r.size()), Tratto(statico.righe, ss, statico.righe.size()));
  EXPECT_NE(Trova(r, "CARICHI SULLE ASTE", s), r.size());

  // Schemes are counted whether they write anything or not; a modal scheme followed by blank
  // and comment lines ends the run normally.
  const EsitoProgramma c = EseguiGen(kPortale + "0, 0\n0, 0\nM=1, 0, 0\n" + kMasseSpettro +
                                     "1, 0\n2, 10, 0, 0\n\n  \n' fine\n");
  ASSERT_EQ(c.stato, 0) << Messaggio(c);
  EXPECT_TRUE(c.msg.voci.empty());
  EXPECT_NE(Trova(c.righe, "SCHEMA DI CARICO N. 3  - ANALISI MODALE"), c.righe.size());
  EXPECT_NE(Trova(c.righe, "SCHEMA DI CARICO N. 4 "), c.righe.size());
  EXPECT_EQ(std::count(c.righe.begin(), c.righe.end(), kNote), 2);
}

// Every number of the one-mode portal's report in closed form. The mode is antisymmetric:
// sway d, equal rotations t of the two top joints (counter-clockwise), vertical displacements
// v and -v of the beam's ends from the columns' axial deformation. The strain energy of the
// columns (bending and axial) and of the beam gives the 3 x 3 stiffness in (d, t, v):
//   Kdd = 24 EIc/h³, Kdt = 12 EIc/h², Ktt = 8 EIc/h + 12 EIb/L,
//   Kvv = 2 EA/h + 48 EIb/L³, Ktv = 24 EIb/L², Kdv = 0,
// condensed onto d. With one traverso of mass m the mode is the static response to
// F = beta · 9.81 · m.
TEST(SchemiGen, PortaleModaleInFormaChiusa) {
  const EsitoProgramma e = EseguiGen(DatiDiProva("portale_modale.dat"));
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const double E = 3e7, Ic = 0.003125, Ib = 0.0054, Ar = 100, h = 4, L = 6, m = 10, beta = 0.25;
  const double Kdd = 24 * E * Ic / (h * h * h), Kdt = 12 * E * Ic / (h * h);
  const double Ktt = 8 * E * Ic / h + 12 * E * Ib / L;
  const double Kvv = 2 * E * Ar / h + 48 * E * Ib / (L * L * L), Ktv = 24 * E * Ib / (L * L);
  const double det = Ktt * Kvv - Ktv * Ktv;
  const double K = Kdd - Kdt * Kdt * Kvv / det;
  const double F = beta * 9.81 * m, d = F / K, t = -Kdt * Kvv / det * d;
  // End moments (beam convention) of a column, base first, and of the beam, for axially
  // rigid members: the axial deformation changes them by a few millionths.
  const double kc = E * Ic / h, c6 = 6 * E * Ic / (h * h);
  const double Mbase = -(2 * kc * t + c6 * d), Mtesta = 4 * kc * t + c6 * d;
  const double Mtrave = -6 * E * Ib / L * t, Vtrave = 2 * Mtrave / L;
  EXPECT_NEAR(Mtrave, Mtesta, 1e-3);               // joint equilibrium
  EXPECT_NEAR((Mtesta - Mbase) / h * 2, F, 1e-3);  // storey shear

  const auto modi = ModiStampati(e.righe);
  ASSERT_EQ(modi.size(), 1u);
  const auto [T, w2, p, b] = modi[0];
  EXPECT_NEAR(w2, K / m, 5e-5);
  EXPECT_NEAR(T, 2 * M_PI / std::sqrt(K / m), 5e-5);
  EXPECT_EQ(p, 1);  // one mass: participation of the normalised shape
  EXPECT_EQ(b, beta);

  const double tol = 0.0051;  // half a unit of the last printed digit
  const auto s = Sezione(e.righe, "SPOSTAMENTI E ROTAZIONI DEI NODI", 0);
  ASSERT_EQ(s.size(), 4u);
  for (int n : {1, 2}) {
    EXPECT_NEAR(s[n][1], 1000 * d, 5e-4);
    EXPECT_NEAR(s[n][2], 0, 5e-4);
    EXPECT_NEAR(s[n][3], 1000 * t, 5e-4);
  }
  EXPECT_EQ(s[1][3], s[2][3]);
  for (int n : {0, 3})
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s[n][k], 0);

  // Columns 1 and 3 (M1 at the base), beam 2; N positive in tension: the windward column
  // pulls.
  const auto a = Sezione(e.righe, "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE", 0);
  ASSERT_EQ(a.size(), 3u);
  for (int c : {0, 2}) {
    EXPECT_NEAR(a[c][1], Mbase, tol);
    EXPECT_NEAR(a[c][2], Mtesta, tol);
    EXPECT_NEAR(a[c][3], F / 2, tol);
    EXPECT_NEAR(a[c][4], F / 2, tol);
    EXPECT_NEAR(std::fabs(a[c][5]), Vtrave, tol);
  }
  EXPECT_NEAR(a[0][5], Vtrave, tol);
  EXPECT_NEAR(a[2][5], -Vtrave, tol);
  EXPECT_NEAR(a[1][1], Mtrave, tol);
  EXPECT_NEAR(a[1][2], -Mtrave, tol);
  EXPECT_NEAR(a[1][3], -Vtrave, tol);
  EXPECT_NEAR(a[1][4], -Vtrave, tol);
  EXPECT_EQ(a[1][5], 0);  // both beam ends share the traverso's displacement
  EXPECT_EQ(a[1][6], 0);

  const auto v = Sezione(e.righe, "AZIONI SUI VINCOLI ESTERNI", 0);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0][1] + v[1][1], F, 0.011);  // the supports carry the traverso force
  for (const auto& r : v) {
    EXPECT_NEAR(r[1], F / 2, tol);
    EXPECT_NEAR(std::fabs(r[2]), Vtrave, tol);
    EXPECT_NEAR(r[3], Mbase, tol);
  }
  EXPECT_NEAR(v[0][2], Vtrave, tol);
  // The force acts at the traverso's first node; the link hands half of it to node 3.
  const auto tr = Sezione(e.righe, "AZIONI SUI VINCOLI MUTUI (TRAVERSI ORIZZONTALI)", 0);
  ASSERT_EQ(tr.size(), 1u);
  ASSERT_EQ(tr[0].size(), 5u);
  EXPECT_NEAR(tr[0][2], F / 2, tol);
  EXPECT_NEAR(tr[0][4], -F / 2, tol);
  const auto f = Sezione(e.righe, " traverso       def.modale    forze (kN)", 0, 1);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0][2], F, tol);

  // Envelope of one mode: the absolute values.
  const auto si = Sezione(e.righe, "SPOSTAMENTI E ROTAZIONI DEI NODI", 1);
  const auto ai = Sezione(e.righe, "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE", 1);
  ASSERT_EQ(si.size(), s.size());
  ASSERT_EQ(ai.size(), a.size());
  for (std::size_t n = 0; n < s.size(); ++n)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(si[n][k], std::fabs(s[n][k]));
  for (std::size_t c = 0; c < a.size(); ++c)
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(ai[c][k], std::fabs(a[c][k]));
}

// Modal schemes the frame cannot analyse are refused with the echo list in the report,
// after the data tables; a count of modes beyond any integer is refused, not cast, and one
// that is not whole is refused.
TEST(SchemiGen, SchemiModaliRifiutati) {
  struct Caso {
    const char* nome;
    std::string dati;
    const char* testo;
    const char* ultimaEco;
  };
  const std::string dueTraversi =
      "DUVARU, Prova\n4, 3, 2, 2\n0, 0, 111\n0, 4, 000\n6, 4, 000\n6, 0, 111\n"
      "2, 3, 0\n2, 0\n30000\nG, 100, 100, 0.003125\nG, 100, 100, 0.0054\n"
      "T, 1, 2, 1\nT, 2, 3, 2\nT, 4, 3, 1\n";
  const Caso casi[] = {
      {"modi oltre ogni intero", kPortale + "M=1e10, 0, 0\n" + kMasseSpettro,
       "Esecuzione interrotta: Il numero di modi richiesti  10000000000 supera il numero dei "
       "gradi di libertà dinamici  1",
       "richiesta analisi modale con uso di 10000000000 modi"},
      {"modi oltre i traversi, non interi", kPortale + "M=2.5, 0, 0\n" + kMasseSpettro,
       "Esecuzione interrotta: Il numero di modi richiesti  2.5 non è un numero intero",
       "richiesta analisi modale con uso di 2.5 modi"},
      {"primo nodo preso da un altro traverso",
       dueTraversi + "M=1, 0, 0\n10\n10\n1, 1, 0.5, 0.25\n",
       "Esecuzione interrotta: Analisi modale impossibile: il traverso  1 non ha un grado di "
       "libertà proprio",
       "richiesta analisi modale con uso di 1 modi"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const EsitoProgramma e = EseguiGen(c.dati);
    EXPECT_EQ(e.stato, 1);
    ASSERT_EQ(e.msg.voci.size(), 1u);
    EXPECT_EQ(e.msg.voci[0].titolo, "Errore durante l'esecuzione del calcolo");
    EXPECT_EQ(e.msg.voci[0].testo, c.testo);
    ASSERT_FALSE(e.righe.empty());
    EXPECT_EQ(e.righe.front().rfind("Programma: DUVARU 2.0", 0), 0u);
    EXPECT_EQ(e.righe.back(), c.ultimaEco);
    EXPECT_EQ(Trova(e.righe, "SCHEMA DI CARICO N. 1  - ANALISI MODALE"), e.righe.size());
  }
}

// A fatal end keeps every report line written before it, closes the report with its message
// and is no normal end.
TEST(SchemiGen, FineFataleConservaIlReport) {
  // A member of zero length: the model phase ends the program after the data tables.
  std::string dati = kPortale;
  dati.replace(dati.find("T, 2, 3, 2"), 10, "T, 2, 2, 2");
  EsitoProgramma e = EseguiGen(dati + "1, 0\n2, 10, 0, 0\n");
  EXPECT_EQ(e.stato, 3);
  EXPECT_NE(e.fatale.find("ERRORE"), std::string::npos);
  // The message's two lines (the second names the member) close the report.
  ASSERT_GE(e.righe.size(), 3u);
  EXPECT_EQ(e.righe.front().rfind("Programma: DUVARU 2.0", 0), 0u);
  EXPECT_EQ(e.righe[e.righe.size() - 3], "Modulo di elasticita' normale =      30000  N/mm2");
  EXPECT_EQ(e.righe[e.righe.size() - 2] + "\n" + e.righe.back(), e.fatale);

  // An elastic modulus that overflows in calculation units: both schemes are solved and
  // reported whole (their results as fields of "+"), then the program ends on the fatal
  // message, which is added after the report's end.
  dati = kPortale;
  dati.replace(dati.find("\n30000\n"), 7, "\n1e308\n");
  e = EseguiGen(dati + "1, 0\n2, 50, 0, 0\n1, 0\n3, 50, 0, 0\n");
  EXPECT_EQ(e.stato, 3);
  EXPECT_EQ(e.fatale.rfind("ERRORE - il calcolo ha prodotto risultati che non sono numeri", 0), 0u);
  EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), kNote), 2);
  ASSERT_GE(e.righe.size(), 2u);
  EXPECT_EQ(e.righe[e.righe.size() - 2], "");
  EXPECT_EQ(e.righe.back(), e.fatale);
}

// Reduced output leaves out each mode's results and nothing else: before the first mode and
// from the envelope on the two reports are the same, and each mode's block of the full report
// is the reduced one with the mode's results (no notes) inserted after its printout.
TEST(SchemiGen, UscitaRidottaTogliSoloIRisultatiDeiModi) {
  qx::OpzioniCalcolo rid;
  rid.OutRid = true;
  const EsitoProgramma piena = EseguiGen(DatiDiProva("taglio_tre_piani.dat")),
                       ridotta = EseguiGen(DatiDiProva("taglio_tre_piani.dat"), rid);
  ASSERT_EQ(piena.stato, 0) << Messaggio(piena);
  ASSERT_EQ(ridotta.stato, 0) << Messaggio(ridotta);
  const Righe p = Mascherato(piena.righe), r = Mascherato(ridotta.righe);
  std::vector<std::size_t> tp, tr;
  for (const std::string t : {"ANALISI MODALE - modo 1 ", "ANALISI MODALE - modo 2 ",
                              "ANALISI MODALE - modo 3 ", kInviluppo}) {
    tp.push_back(Trova(p, t));
    tr.push_back(Trova(r, t));
    ASSERT_LT(tp.back(), p.size()) << t;
    ASSERT_LT(tr.back(), r.size()) << t;
  }
  EXPECT_EQ(Tratto(p, 0, tp[0]), Tratto(r, 0, tr[0]));
  EXPECT_EQ(Tratto(p, tp[3], p.size()), Tratto(r, tr[3], r.size()));
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    const Righe bp = Tratto(p, tp[k], tp[k + 1]), br = Tratto(r, tr[k], tr[k + 1]);
    ASSERT_GT(bp.size(), br.size());
    // The printout, up to the empty lines before the next heading, comes first in both.
    std::size_t fine = br.size();
    while (fine > 0 && br[fine - 1].empty()) --fine;
    EXPECT_EQ(Tratto(bp, 0, fine), Tratto(br, 0, fine));
    EXPECT_EQ(Tratto(bp, bp.size() - (br.size() - fine), bp.size()), Tratto(br, fine, br.size()));
    const Righe ris = Tratto(bp, fine, bp.size() - (br.size() - fine));
    for (const char* t :
         {"SPOSTAMENTI E ROTAZIONI DEI NODI", "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE",
          "AZIONI SUI VINCOLI ESTERNI", "AZIONI SUI VINCOLI MUTUI (TRAVERSI ORIZZONTALI)"})
      EXPECT_EQ(std::count(ris.begin(), ris.end(), t), 1) << t;
    EXPECT_EQ(std::count(ris.begin(), ris.end(), kNote), 0);
  }
}
