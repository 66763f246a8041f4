// Runs whose report cannot be used never end with status 0: small data files through the
// executable, each with its status, its message on standard error and what its report keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;

struct Caso {
  const char* file;
  int stato;
  std::string err;         // standard error, whole
  const char* ultimaRiga;  // the report's last line
};

const std::string kPivotKAA = "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA\n";
const std::string kPivotKTT = "ERRORE 6 in TriangK2 - valore 0 nella diagonale principale di KTT\n";
const std::string kLabile = "La struttura è labile (rigidezza nulla per ";
constexpr const char* kModuli = "Modulo di elasticita' normale =      30000  N/mm2";

// Mechanisms whose last pivot is a rounding error, not 0: the fatal end of a zero pivot, one
// more line saying where, and a report that keeps the data tables and no result.
const Caso kLabili[] = {
    {"labile_cerniere_verticale.dat", 3,
     kPivotKTT + kLabile + "lo spostamento orizzontale del traverso  1)\n", kModuli},
    {"labile_cerniere_orizzontale.dat", 3, kPivotKAA + kLabile + "la rotazione del nodo  1)\n",
     kModuli},
    {"labile_senza_appoggio_verticale.dat", 3,
     kPivotKAA + kLabile + "lo spostamento y del nodo  1)\n", kModuli},
    {"labile_senza_vincoli.dat", 3, kPivotKAA + kLabile + "la rotazione del nodo  1)\n", kModuli},
    {"labile_piano_pendolare.dat", 3,
     kPivotKTT + kLabile + "lo spostamento orizzontale del traverso  2)\n", kModuli},
};

std::string UltimaRiga(const std::string& testo) {
  std::string t = testo;
  if (!t.empty() && t.back() == '\n') t.pop_back();
  const std::size_t a = t.rfind('\n');
  return a == std::string::npos ? t : t.substr(a + 1);
}

void Verifica(const Caso& c) {
  CartellaTemp d;
  const std::string dati = std::string(QX_TEST_DATA) + "/" + c.file;
  const EsitoProcesso r =
      prova::Esegui(QX_EXE, {"/E", "/INP=" + dati, "/OUT=" + (d / "r.out")}, d.Percorso());
  EXPECT_EQ(r.stato, c.stato) << c.file;
  EXPECT_EQ(r.err, c.err) << c.file;
  const std::string report = Leggi(d / "r.out");
  EXPECT_EQ(UltimaRiga(report), c.ultimaRiga) << c.file;
  EXPECT_EQ(report.find("SPOSTAMENTI E ROTAZIONI DEI NODI"), std::string::npos) << c.file;
}

TEST(Esiti, StruttureLabili) {
  for (const Caso& c : kLabili) Verifica(c);
}

}  // namespace
}  // namespace qx
