// Frames that give the floors nothing to hold: a generic frame without traversi (a free
// column, a canopy), a rectangular-mesh frame of one column line or without beams. Such a
// frame adds nothing to the floors (nor to the grid where it has no feet there), carries its
// own loads to its own supports, and prints its results like any frame: the example building
// with such frames added moves as the example alone, and each added frame's results are those
// of the same frame through its own plane program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "space/SistemaSpa.h"
#include "tests/space/EdificioProva.h"
#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// A frame without retained equations: its line of the frame list after the type, its records
// (the example's three section types: 1 columns 30 x 50, 2 beams 30 x 60, 3 columns 40 x 40),
// its load scheme in the static case and the same frame as a data file of its plane program
// with that scheme.
struct Aggiunto {
  std::string tipo;  // "G" or "R"
  std::string pianta;
  std::string dati;
  std::string carichi;
  std::string piano;  // the plane program's data file
  // The same frame without loads in the space frame.
  std::string Scarico() const { return tipo == "G" ? "0, 0\n" : "0, 0, 0, 0\n"; }
};

// The unit record, modulus and section types of the example.
const char* const kSezioni = "SISTINT\n30000\nR, 0.30, 0.50\nR, 0.30, 0.60\nR, 0.40, 0.40\n";

// A free-standing column of 3 m, loaded at its top.
Aggiunto Colonna(const std::string& sezioni = kSezioni) {
  const std::string dati = "2, 1, 0, 0\n0, 0, 111\n0, 3, 000\nT, 1, 2, 3\n";
  const std::string carichi = "1, 0\n2, 10, -20, 5\n";
  return {
      "G", "3, 3, 45", dati, carichi,
      "DUVARU, colonna\n2, 1, 0, 3\n0, 0, 111\n0, 3, 000\n" + sezioni + "T, 1, 2, 3\n" + carichi};
}

// A canopy: a column of 3 m and a cantilever beam of 2 m at its top, loaded along the beam.
Aggiunto Pensilina() {
  const std::string nodi = "0, 0, 111\n0, 3, 000\n2, 3, 000\n";
  const std::string aste = "T, 1, 2, 3\nT, 2, 3, 2\n";
  const std::string carichi = "1, 1\n3, 4, 0, 0\n2, 0, -15\n";
  return {"G", "12, 2, Y", "3, 2, 0, 0\n" + nodi + aste, carichi,
          "DUVARU, pensilina\n3, 2, 0, 3\n" + nodi + kSezioni + aste + carichi};
}

// A rectangular-mesh frame of one column line (plan number `pilastro`) and two storeys: nodal
// moments and vertical forces.
Aggiunto UnaFila(const std::string& pilastro = "7", const std::string& sezioni = kSezioni) {
  const std::string carichi = "0, 1, 1, 0\n5\n8\n-30\n-40\n";
  const std::string dati = pilastro + "\n3.2, 3.5\n";
  return {"R", "5, 4, X", "1, 2, 0\n" + dati + "1\n1\n", carichi,
          "RUVEDE, una fila\n1, 2, 3, 0\n" + dati + sezioni + "1\n1\n" + carichi};
}

// A rectangular-mesh frame of two column lines without a beam (its section type 0).
Aggiunto SenzaTravi() {
  const std::string carichi = "0, 1, 1, 0\n6, -4\n-25, -10\n";
  return {"R", "-2, 1, 30", "2, 1, 0\n8, 9\n3\n4\n0\n3, 1\n", carichi,
          std::string("RUVEDE, senza travi\n2, 1, 3, 0\n8, 9\n3\n4\n") + kSezioni + "0\n3, 1\n" +
              carichi};
}

std::string Sostituisci(std::string t, const std::string& da, const std::string& a) {
  const std::size_t p = t.find(da);
  EXPECT_NE(p, std::string::npos) << da;
  return p == std::string::npos ? t : t.replace(p, da.size(), a);
}

// The example building with frame `primo` (if any) placed before its four frames and the
// frames `dopo` after them, each with its loads or unloaded.
std::string EsempioCon(const Aggiunto* primo, const std::vector<Aggiunto>& dopo, bool carichi) {
  std::string t = DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat");
  const std::size_t n = 4 + dopo.size() + (primo ? 1 : 0);
  const std::string conteggi = std::to_string(n) + ", 2, 3, ";
  t = Sostituisci(t, "4, 2, 3, R\n",
                  primo ? conteggi + primo->tipo + "\n" + primo->pianta + "\n" : conteggi + "R\n");
  if (primo) {
    t = Sostituisci(t, "\n0, 0, X\n", "\nR, 0, 0, X\n");  // the example's frame 1, now typed
    t = Sostituisci(t, "' telaio 1, a maglie", primo->dati + "' telaio 1, a maglie");
    const std::string testa = "verticali sulle travi\n";
    t = Sostituisci(t, testa, testa + (carichi ? primo->carichi : primo->Scarico()));
  }
  std::string elenco, dati, sch;
  for (const Aggiunto& a : dopo) {
    elenco += a.tipo + ", " + a.pianta + "\n";
    dati += a.dati;
    sch += carichi ? a.carichi : a.Scarico();
  }
  t = Sostituisci(t, "G, 10, 0, Y\n", "G, 10, 0, Y\n" + elenco);
  t = Sostituisci(t, "'\n' caso 1", dati + "'\n' caso 1");
  t = Sostituisci(t, "' telaio 4, senza carichi\n0, 0\n",
                  "' telaio 4, senza carichi\n0, 0\n" + sch);
  return t;
}

std::vector<std::vector<std::vector<double>>> Movimenti(const EsitoProgramma& e) {
  std::vector<std::vector<std::vector<double>>> m;
  for (int k = 0;; ++k) {
    auto s = Sezione(e.righe, "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI", k, 4);
    if (s.empty()) return m;
    m.push_back(s);
  }
}

// The lines of frame i's results in the static solution of case `caso` (from 0, the cases
// solved statically counted): from its heading after that case's "RISULTATI" to its storey
// stiffness table, which the plane programs do not print there.
std::vector<std::string> RisultatiTelaio(const EsitoProgramma& e, int i, int caso) {
  auto r = e.righe.begin();
  for (int k = 0; k <= caso && r != e.righe.end(); ++k)
    r = std::find(k == 0 ? r : r + 1, e.righe.end(), "RISULTATI");
  const auto inizio = std::find(r, e.righe.end(), "TELAIO N. " + std::to_string(i) + " ");
  const auto fine = std::find(inizio, e.righe.end(), "Rigidezza del telaio a ciascun piano");
  return {inizio, fine};
}

// The result sections of the frame's own program that the space frame prints too.
std::vector<std::string> SezioniRisultati(const std::string& tipo) {
  if (tipo == "G")
    return {"SPOSTAMENTI E ROTAZIONI DEI NODI", "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE",
            "AZIONI SUI VINCOLI ESTERNI"};
  return {"SPOSTAMENTO VERTICALE E ROTAZIONE DEI NODI",
          "CARATTERISTICHE DI SOLLECITAZIONE NEI PILASTRI"};
}

// Frame i of the space frame's static solution of case `caso` against its plane program: the
// sections `titoli`, all of the program's result sections when empty.
void ComeNelProgrammaPiano(const EsitoProgramma& spa, int i, const Aggiunto& a, int caso = 0,
                           std::vector<std::string> titoli = {}) {
  SCOPED_TRACE("telaio " + std::to_string(i));
  const EsitoProgramma p = a.tipo == "G" ? EseguiGen(a.piano) : EseguiRet(a.piano);
  ASSERT_EQ(p.stato, 0) << Messaggio(p);
  const std::vector<std::string> r = RisultatiTelaio(spa, i, caso);
  ASSERT_FALSE(r.empty());
  if (titoli.empty()) titoli = SezioniRisultati(a.tipo);
  for (const std::string& titolo : titoli) {
    const auto atteso = Sezione(p.righe, titolo, 0, 3);
    const auto dato = Sezione(r, titolo, 0, 3);
    ASSERT_FALSE(atteso.empty()) << titolo;
    ASSERT_EQ(dato.size(), atteso.size()) << titolo;
    for (std::size_t k = 0; k < dato.size(); ++k) {
      ASSERT_EQ(dato[k].size(), atteso[k].size()) << titolo << " " << k;
      for (std::size_t q = 0; q < dato[k].size(); ++q)
        EXPECT_NEAR(dato[k][q], atteso[k][q], 0.0011) << titolo << " " << k << " " << q;
    }
  }
}

TEST(TelaiSenzaGdl, LEsempioConTelaiCheNonTrattengonoGliImpalcati) {
  const EsitoProgramma solo =
      EseguiSpa(DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat"));
  ASSERT_EQ(solo.stato, 0) << Messaggio(solo);
  const auto base = Movimenti(solo);
  ASSERT_EQ(base.size(), 5u);  // the static case and its four modes
  const Aggiunto col = Colonna(), pen = Pensilina(), fila = UnaFila(), travi = SenzaTravi();
  const struct {
    const char* nome;
    const Aggiunto* primo;
    std::vector<Aggiunto> dopo;
  } casi[] = {
      {"colonna prima", &col, {}},
      {"colonna dopo", nullptr, {col}},
      {"pensilina e fila", nullptr, {pen, fila}},
      {"fila prima, senza travi dopo", &fila, {travi}},
      {"tutti", &travi, {col, pen, fila}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Unloaded, the floors move as in the example alone, in the static case and in every mode.
    const EsitoProgramma e = EseguiSpa(EsempioCon(c.primo, c.dopo, false));
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    EXPECT_TRUE(e.altri.empty());
    EXPECT_EQ(Movimenti(e), base);
    // Loaded, the floors still move so, and each added frame gives its plane program's
    // results: its loads go to its own supports.
    const EsitoProgramma f = EseguiSpa(EsempioCon(c.primo, c.dopo, true));
    ASSERT_EQ(f.stato, 0) << Messaggio(f);
    EXPECT_EQ(Movimenti(f), base);
    int i = 1;
    if (c.primo == &col) {
      // The cantilever by statics: 10 kN across it and 20 kN along it, 5 kNm at its top.
      const auto aste =
          Sezione(RisultatiTelaio(f, 1, 0), "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE", 0, 3);
      const std::vector<std::vector<double>> attese = {{1, -25, 5, 10, 10, -20, -20}};
      EXPECT_EQ(aste, attese);
    }
    if (c.primo) ComeNelProgrammaPiano(f, i++, *c.primo);
    i += 4;
    for (const Aggiunto& a : c.dopo) ComeNelProgrammaPiano(f, i++, a);
  }
}

// The grid of four rectangular-mesh frames on foundation beams with frames added after them,
// their schemes at the end of its second case (frame loads); `graticcio` their foot pairs.
std::string GraticcioCon(const std::vector<Aggiunto>& dopo, const std::vector<std::string>& piedi,
                         bool carichi) {
  std::string t = DatiDiProva("graticcio_simmetrico.dat");
  std::string elenco, dati, sch;
  for (std::size_t k = 0; k < dopo.size(); ++k) {
    const Aggiunto& a = dopo[k];
    elenco += a.tipo + ", " + a.pianta + "\n";
    dati += a.dati + piedi[k];
    sch += carichi ? a.carichi : a.Scarico();
  }
  t = Sostituisci(t, "4, 1, 3, 4\n", std::to_string(4 + dopo.size()) + ", 1, 3, 4\n");
  t = Sostituisci(t, "R, 6, 0, Y\n", "R, 6, 0, Y\n" + elenco);
  t = Sostituisci(t, "' caso 1", dati + "' caso 1");
  return t + sch;
}

// With the grid in use: a frame without feet on it and a column line on a column of the grid
// add nothing to the floors or the grid; a free column standing on the grid moves with it,
// and being statically determinate its member forces are still those of its fixed foot.
TEST(TelaiSenzaGdl, SulGraticcio) {
  const EsitoProgramma solo = EseguiSpa(DatiDiProva("graticcio_simmetrico.dat"));
  ASSERT_EQ(solo.stato, 0) << Messaggio(solo);
  const std::string sezioni = "SISTINT\n30000\nR, 0.30, 0.50\nR, 0.30, 0.60\nR, 0.80, 1.00\n";
  const std::vector<Aggiunto> aggiunti = {Colonna(sezioni), UnaFila("1", sezioni)};
  for (bool carichi : {false, true}) {
    const EsitoProgramma e = EseguiSpa(GraticcioCon(aggiunti, {"", ""}, carichi));
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    EXPECT_EQ(Movimenti(e), Movimenti(solo));
    // The four frames' columns as before, the column line's rows after theirs.
    const auto& pil = e.tabelle.at("OUTPUT.PIL");
    const auto& prima = solo.tabelle.at("OUTPUT.PIL");
    ASSERT_GT(pil.size(), prima.size());
    EXPECT_TRUE(std::equal(prima.begin(), prima.end(), pil.begin()));
    if (carichi)
      for (int i = 5; i <= 6; ++i) ComeNelProgrammaPiano(e, i, aggiunti[i - 5], 1);
  }
  Aggiunto sulGraticcio = Colonna(sezioni);
  sulGraticcio.dati = "2, 1, 0, 1\n0, 0, 100\n0, 3, 000\nT, 1, 2, 3\n";
  const EsitoProgramma g = EseguiSpa(GraticcioCon({sulGraticcio}, {"1, 2\n"}, true));
  ASSERT_EQ(g.stato, 0) << Messaggio(g);
  EXPECT_NE(Movimenti(g), Movimenti(solo));
  ComeNelProgrammaPiano(g, 5, sulGraticcio, 1, {"CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE"});
}

// Random buildings: portals of one storey per floor at random angles and places (one along X,
// one along Y and one more at any angle, then up to two more), with frames without retained
// equations placed anywhere in the list, under random floor forces and their own loads, then a
// modal case. The floors move as in the building without the added frames, and the floor
// forces of the static case and of every mode are the sum of the portals' storey forces
// carried onto the floors; the added frames' own storey tables are empty.
TEST(TelaiSenzaGdl, EdificiCasuali) {
  std::mt19937 caso(2024);
  auto uniforme = [&](double a, double b) {
    return std::round(std::uniform_real_distribution<double>(a, b)(caso) * 10) / 10;
  };
  auto intero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
  const std::vector<Aggiunto> tipi = {Colonna(), Pensilina(), UnaFila(), SenzaTravi()};
  for (int prova = 0; prova < 12; ++prova) {
    SCOPED_TRACE("edificio " + std::to_string(prova));
    const int piani = intero(1, 3), portali = intero(3, 5);
    EdificioProva b;
    b.impalcati = piani;
    b.sezioni = {"R, 0.30, 0.50", "R, 0.30, 0.60", "R, 0.40, 0.40"};
    std::vector<double> angoli;
    for (int k = 0; k < portali; ++k) {
      TelaioProva t = Portale(piani, 3, uniforme(3, 6), intero(1, 3), 2);
      t.x = uniforme(-5, 15);
      t.y = uniforme(-5, 15);
      const double a = k == 0 ? 0 : k == 1 ? 90 : uniforme(1, 179);
      t.direzione = k == 0 ? "X" : k == 1 ? "Y" : std::to_string(a);
      angoli.push_back(a);
      b.telai.push_back(t);
    }
    std::ostringstream forze;
    forze << "1, 1\n";
    for (int f = piani; f >= 1; --f)
      forze << uniforme(0, 10) << ", " << uniforme(0, 10) << ", " << uniforme(-50, 50) << ", "
            << uniforme(-50, 50) << ", " << uniforme(-100, 100) << "\n";
    std::ostringstream modale;
    modale << intero(2, 3 * piani) << ", 0\n";
    for (int f = piani; f >= 1; --f)
      modale << uniforme(0, 10) << ", " << uniforme(0, 10) << ", " << uniforme(20, 60) << ", "
             << uniforme(2, 6) << "\n";
    modale << uniforme(0, 90) << "\n3, 0.25, 3.5, B\n";
    // The building alone, then with the added frames among its portals.
    std::vector<std::string> carichi(portali, kNessunCarico);
    EdificioProva con = b;
    std::vector<bool> aggiunto(portali, false);
    const int nuovi = intero(1, 3);
    for (int k = 0; k < nuovi; ++k) {
      const Aggiunto& a = tipi[static_cast<std::size_t>(intero(0, 3))];
      TelaioProva t;
      t.tipo = a.tipo;
      t.x = uniforme(-5, 15);
      t.y = uniforme(-5, 15);
      t.direzione = std::to_string(uniforme(0, 180));
      t.dati = a.dati;
      const int dove = intero(0, static_cast<int>(con.telai.size()));
      con.telai.insert(con.telai.begin() + dove, t);
      carichi.insert(carichi.begin() + dove, a.carichi);
      aggiunto.insert(aggiunto.begin() + dove, true);
    }
    auto casi = [&](const std::vector<std::string>& c) {
      std::string t = forze.str();
      for (const std::string& x : c) t += x;
      return t + modale.str();
    };
    b.casi = casi(std::vector<std::string>(portali, kNessunCarico));
    con.casi = casi(carichi);
    const EsitoProgramma e = EseguiSpa(b.Testo()), f = EseguiSpa(con.Testo());
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    ASSERT_EQ(f.stato, 0) << Messaggio(f);
    EXPECT_EQ(Movimenti(f), Movimenti(e));
    EXPECT_EQ(ModiStampati(f.righe).size(), ModiStampati(e.righe).size());
    // Every solution: the static case (0) and the modes (1..); each frame prints one storey
    // table per solution, frame by frame within the modal case.
    const int telai = static_cast<int>(con.telai.size());
    const int modi = static_cast<int>(ModiStampati(f.righe).size());
    for (int k = 0; k <= modi; ++k) {
      SCOPED_TRACE("soluzione " + std::to_string(k));
      const auto carico = Sezione(f.righe, "CARICHI AGENTI SULL'INSIEME SPAZIALE", k, 3);
      ASSERT_EQ(carico.size(), static_cast<std::size_t>(piani));
      std::vector<double> fx(piani), fy(piani), mz(piani);
      int portale = 0;
      for (int i = 0; i < telai; ++i) {
        const int n = k == 0 ? i : telai + i * modi + k - 1;
        const auto r = Sezione(f.righe, "Rigidezza del telaio a ciascun piano", n, 3);
        if (aggiunto[static_cast<std::size_t>(i)]) {
          EXPECT_TRUE(r.empty()) << i;
          continue;
        }
        ASSERT_EQ(r.size(), static_cast<std::size_t>(piani)) << i;
        const TelaioProva& t = con.telai[static_cast<std::size_t>(i)];
        const PosizioneTelaio p = Posizione(angoli[static_cast<std::size_t>(portale++)], t.x, t.y);
        for (int q = 0; q < piani; ++q) {
          fx[q] += p.c * r[q][1];
          fy[q] += p.s * r[q][1];
          mz[q] += p.d * r[q][1];
        }
      }
      for (int q = 0; q < piani; ++q) {
        const auto& c = carico[static_cast<std::size_t>(q)];
        EXPECT_NEAR(fx[q], c[3], 0.02 + 1e-4 * std::fabs(c[3])) << q;
        EXPECT_NEAR(fy[q], c[4], 0.02 + 1e-4 * std::fabs(c[4])) << q;
        EXPECT_NEAR(mz[q], c[5] - c[2] * c[3] + c[1] * c[4], 0.5 + 1e-4 * std::fabs(c[5])) << q;
      }
    }
  }
}

}  // namespace
}  // namespace qx::prova
