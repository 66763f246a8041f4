// Space frame buildings through the executable, each with its status, its standard error and
// the last lines of its report: floors that nothing holds in some motion, named by that motion;
// a grid node that nothing stiffens, named by its column of the plan; bad data refused where
// it is read; frames that give the floors nothing to hold.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;

// A generic portal of one storey per floor, 4 m wide and 3 m high, fixed feet, traverso f on
// floor f.
std::string Portale(int piani) {
  std::ostringstream s;
  s << 2 * piani + 2 << ", " << 3 * piani << ", " << piani << ", 0\n0, 0, 111\n4, 0, 111\n";
  for (int f = 1; f <= piani; ++f) s << "0, " << 3 * f << ", 000\n4, " << 3 * f << ", 000\n";
  for (int f = 1; f <= piani; ++f) s << 2 * f + 1 << ", " << 2 * f + 2 << ", 0\n";
  for (int f = 1; f <= piani; ++f)
    s << "T, " << 2 * f - 1 << ", " << 2 * f + 1 << ", 1\nT, " << 2 * f << ", " << 2 * f + 2
      << ", 1\nT, " << 2 * f + 1 << ", " << 2 * f + 2 << ", 1\n";
  for (int f = 1; f <= piani; ++f) s << f << (f < piani ? ", " : "\n");
  return s.str();
}

// A building of generic frames, each "x, y, direction" with its records; no grid.
std::string Edificio(int piani, const std::vector<std::pair<std::string, std::string>>& telai,
                     const std::string& casi) {
  std::ostringstream s;
  s << "DIVEDA, prova\n" << telai.size() << ", " << piani << ", 1, G\n";
  for (std::size_t i = 0; i < telai.size(); ++i) s << (i ? "G, " : "") << telai[i].first << "\n";
  s << "SISTINT\n30000\nR, 0.3, 0.5\n";
  for (const auto& t : telai) s << t.second;
  return s.str() + casi;
}

const std::string kForza = "1, 0\n1, 1, 10, 5, 0\n";

// Portals of one storey: one along X at y = 0, one along Y at x = 4, one at 30 degrees.
std::string Stabile(const std::string& casi, int nodiGraticcio = -1,
                    const std::string& piedi = "") {
  std::ostringstream s;
  s << "DIVEDA, prova\n3, 1, 1, " << (nodiGraticcio < 0 ? "G" : std::to_string(nodiGraticcio))
    << "\n"
    << (nodiGraticcio < 0 ? "" : "G, ") << "0, 0, X\nG, 4, 0, Y\nG, 1, 5, 30\n"
    << "SISTINT\n30000\nR, 0.3, 0.5\n";
  std::string primo = Portale(1);
  if (!piedi.empty()) {
    primo.replace(0, 10, "4, 3, 1, 2");  // two foot pairs
    primo.replace(primo.find("0, 0, 111"), 9, "0, 0, 100");
    primo.replace(primo.find("4, 0, 111"), 9, "4, 0, 100");
    primo += piedi;
  }
  s << primo << Portale(1) << Portale(1) << casi;
  return s.str();
}

// A rectangular-mesh frame of two column lines (plan numbers a, b), one storey, on a foundation
// beam of Winkler soil.
std::string Maglia(int a, int b) {
  std::ostringstream s;
  s << "2, 1, 1\n"
    << a << ", " << b << "\n3\n1, 5, 1\n2\n1, 1\n3, 1.2, 30\n3, 1.2, 30\n"
    << "3, 1.2, 30\n1\n";
  return s.str();
}

struct Caso {
  const char* nome;
  std::string dati;
  int stato;
  std::string err;
  std::string ultima;  // the report's last line that is not empty, before a fatal message
};

std::string UltimaPiena(const std::string& testo) {
  std::istringstream s(testo);
  std::string r, ultima;
  while (std::getline(s, r))
    if (!r.empty()) ultima = r;
  return ultima;
}

const std::string kTriang = "ERRORE 4 in Triang - matrice dei coefficienti A singolare\n";
const std::string kKAA = "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA\n";
const std::string kKTT = "ERRORE 6 in TriangK2 - valore 0 nella diagonale principale di KTT\n";
const std::string kLabile = "La struttura è labile (rigidezza nulla per ";
const std::string kRifiuto = "Errore durante l'esecuzione del calcolo: Esecuzione interrotta: ";
// The last data line of a building of portals: the floor of the last frame's traverso.
const std::string kTraverso = "    1              1";

TEST(EdificiSpa, LabiliRifiutatiEDegeneri) {
  const std::string p1 = Portale(1), p2 = Portale(2);
  // Rectangular-mesh frames on a grid: along X at y = 0 and 5 on columns 11, 12 and 13, 14,
  // along Y at x = 0 on columns 11, 13 and, with `quarto`, at x = 5 on columns 12, 14. With
  // two floors the frames along X have two storeys and those along Y one: floor 2 has nothing
  // along y. Without the fourth frame nothing holds the grid about x under columns 12 and 14.
  auto graticcio = [](int piani, bool quarto, const std::string& casi) {
    std::ostringstream s;
    s << "DIVEDA, prova\n"
      << (quarto ? 4 : 3) << ", " << piani << ", 3, 4\nR, 0, 0, X\nR, 0, 5, X\nR, 0, 0, Y\n"
      << (quarto ? "R, 5, 0, Y\n" : "")
      << "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\nR, 0.8, 1.0\n";
    for (const auto& [a, b] : {std::pair{11, 12}, std::pair{13, 14}})
      s << (piani == 1 ? Maglia(a, b)
                       : "2, 2, 1\n" + std::to_string(a) + ", " + std::to_string(b) +
                             "\n3, 3\n1, 5, 1\n2\n2\n1, 1\n1, 1\n3, 1.2, 30\n3, 1.2, 30\n" +
                             "3, 1.2, 30\n1, 2\n");
    s << Maglia(11, 13) << (quarto ? Maglia(12, 14) : "") << casi;
    return s.str();
  };
  const std::string colonna = "2, 1, 0, 0\n0, 0, 111\n0, 3, 000\nT, 1, 2, 1\n";
  const std::vector<Caso> casi = {
      {"tutti lungo x", Edificio(1, {{"0, 0, X", p1}, {"0, 4, X", p1}}, kForza), 3,
       kTriang + kLabile + "lo spostamento y dell'impalcato  1)\n", kTraverso},
      {"tutti lungo y", Edificio(1, {{"0, 0, Y", p1}, {"4, 0, Y", p1}}, kForza), 3,
       kTriang + kLabile + "lo spostamento x dell'impalcato  1)\n", kTraverso},
      {"paralleli a 30 gradi", Edificio(1, {{"0, 0, 30", p1}, {"0, 4, 30", p1}}, kForza), 3,
       kTriang + kLabile +
           "lo spostamento dell'impalcato  1 nella direzione a 120 gradi dall'asse x)\n",
       kTraverso},
      {"per l'origine", Edificio(1, {{"0, 0, X", p1}, {"0, 0, Y", p1}}, kForza), 3,
       kTriang + kLabile + "la rotazione dell'impalcato  1 attorno al punto x = 0, y = 0)\n",
       kTraverso},
      {"per un punto", Edificio(1, {{"0, 5, X", p1}, {"5, 0, Y", p1}, {"2, 2, 45", p1}}, kForza), 3,
       kTriang + kLabile + "la rotazione dell'impalcato  1 attorno al punto x = 5, y = 5)\n",
       kTraverso},
      {"secondo impalcato lungo y",
       Edificio(2, {{"0, 0, X", p1}, {"0, 5, X", p1}, {"0, 0, Y", p2}, {"4, 0, Y", p2}},
                "1, 0\n1, 1, 10, 5, 0\n1, 1, 10, 5, 0\n"),
       3, kTriang + kLabile + "lo spostamento x dell'impalcato  2)\n", "    1              1"},
      {"graticcio: secondo impalcato lungo x",
       graticcio(2, true, "1, 0\n1, 1, 10, 5, 0\n1, 1, 10, 5, 0\n"), 3,
       kKTT + kLabile + "lo spostamento y dell'impalcato  2)\n", "    1              1"},
      {"graticcio sotto un solo telaio lungo x", graticcio(1, false, kForza), 3,
       kKAA + kLabile + "la rotazione attorno a x del graticcio sotto il pilastro  12)\n",
       "    1              1"},
      {"raggio d'inerzia nullo", Stabile("3, 0\n0, 0, 10, 0\nX\n1, 1, 0.5, 0.25\n"), 1,
       kRifiuto + "Il raggio d'inerzia dell'impalcato 1 deve essere positivo\n",
       "  x0 = 0   y0 = 0 Massa = 10   rho = 0"},
      {"piede su un traverso", Stabile(kForza, 2, "1, 7\n3, 8\n"), 1,
       kRifiuto + "Il nodo 3 del traverso 1 del telaio 1 non può essere un piede sul graticcio di "
                  "fondazione\n",
       "il nodo 3è il piede del ritto N° 8"},
      {"graticcio con piu' nodi dei pilastri", Stabile(kForza, 3, "1, 7\n2, 8\n"), 1,
       kRifiuto + "Il graticcio di fondazione ha 3 nodi, ma i pilastri distinti dei telai sono 2\n",
       "traverso 1 appartenente all'impalcato 1"},
      {"colonna isolata e pensilina",
       Edificio(1,
                {{"3, 3, 45", colonna},
                 {"0, 0, X", p1},
                 {"4, 0, Y", p1},
                 {"1, 5, 30", p1},
                 {"9, 9, Y",
                  "3, 2, 0, 0\n0, 0, 111\n0, 3, 000\n2, 3, 000\nT, 1, 2, 1\n"
                  "T, 2, 3, 1\n"}},
                "1, 1\n1, 1, 10, 5, 0\n1, 0\n2, 10, -20, 5\n0, 0\n0, 0\n0, 0\n0, 1\n2, 0, -15\n"),
       0, "", "  esso appartiene"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaTemp d;
    prova::Scrivi(d / "dati.dat", c.dati);
    const prova::EsitoProcesso r =
        prova::Esegui(QX_EXE, {"/E", "/INP=" + (d / "dati.dat"), "/OUT=" + (d / "r.out")},
                      d.Percorso(), {"TMPDIR=" + d.Percorso()});
    EXPECT_EQ(r.stato, c.stato);
    // A fatal end keeps the frames' files in the private folder and names it after the message,
    // which closes the report; a run that fails writes no result tables, and says so last, on
    // standard error alone.
    const std::regex privata(d.Percorso() + "/qendrix-[A-Za-z0-9]{6}");
    const std::string atteso =
        c.stato == 3 ? c.err + "I file temporanei del calcolo restano nella cartella <privata>\n"
                     : c.err;
    EXPECT_EQ(std::regex_replace(r.err, privata, "<privata>"),
              atteso + (c.stato != 0 ? prova::TabelleNonScritte(d.Percorso()) : ""));
    std::string report = std::regex_replace(prova::Leggi(d / "r.out"), privata, "<privata>");
    if (c.stato == 3) {
      ASSERT_GE(report.size(), atteso.size());
      EXPECT_EQ(report.substr(report.size() - atteso.size()), atteso);
      report.resize(report.size() - atteso.size());
    }
    EXPECT_EQ(UltimaPiena(report), c.ultima);
  }
}

}  // namespace
}  // namespace qx
