// The data file readers on malformed data files, through the robustness harness: the common
// records in the generic frame's order, then every field left up to the end of the file, so
// that every run ends in one refusal (one message, the echo list in the report, the files
// closed), never in a crash or an access outside a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "library/dati/LeggiAste.h"
#include "library/dati/LeggiRecordComuni.h"
#include "tests/support/Lettura.h"
#include "tests/support/Robustezza.h"

namespace qx::prova {
namespace {

const std::string kValido =
    "DUVARU, Telaio di prova\r\n"
    "3, 2, 1, 2 ' nodi, aste, traversi, sezioni\r\n"
    "SISTINT\r\n"
    "30000\r\n"
    "R, 0.3, 0.6\r\n"
    "G, 0.2, 0.15, 0.001\r\n"
    "T, 1, 2, 1\r\n"
    "WR, 2, 3, 2, 0.8, 5, 0.2, 0.2\r\n";

// A count as a driver would take it for sizing, kept small for the test.
int Conteggio(double v) {
  if (!(v > 0)) return 0;
  return static_cast<int>(std::min(std::round(v), 40.0));
}

// The common records in the generic frame's order, then every field left, up to the failure
// that the end of the file always brings.
void LeggiTutto(Lettura& L) {
  StatoLettura& S = L.S;
  L.Esegui([&] {
    std::string titolo;
    LeggiIntestazione(S, titolo);
    double conti[4];
    for (double& c : conti) LeggiNumero(S, c);
    int nodi = Conteggio(conti[0]), aste = Conteggio(conti[1]), sezioni = Conteggio(conti[3]);
    bool sist_int = true;
    double e = 0, g, ecalc, gcalc;
    LeggiSistemaMisura(S, sist_int, e);
    LeggiMateriale(S, sist_int, e, g, ecalc, gcalc);
    Array<Sezione> tipi(0, sezioni);
    LeggiSezioni(S, sezioni, tipi);
    Array<Asta> membri(0, aste);
    bool winkler, rigidi;
    LeggiAste(S, nodi, aste, sezioni, membri, winkler, rigidi);
    for (long guardia = 0; guardia < 10000000; ++guardia) {
      std::string t;
      LeggiDato(S, t);
    }
  });
}

// The readers on `dati` after a report line of its own: the report must then hold that line
// and the echo list, and nothing else.
EsitoProgramma Leggi(const std::string& dati) {
  Lettura L(dati, '.', "r\n");
  LeggiTutto(L);
  EsitoProgramma e;
  e.stato = L.Errore;
  e.msg = L.msg;
  e.fileAperti = L.FileChiusi() ? 0 : 1;
  std::string atteso = "r\n";
  for (const auto& r : L.S.eco.Righe()) atteso += r + "\n";
  const std::string report = L.Report();
  EXPECT_EQ(report, atteso);
  e.righe = RigheDi(report);
  return e;
}

IngressiRobustezza Lettori() {
  IngressiRobustezza t;
  t.nome = "Lettori";
  t.esegui = Leggi;
  t.fini = {1};
  t.valido = kValido;
  // The whole file is read: its 15 records echoed after the report's own line.
  t.verificaValido = [](const EsitoProgramma& e) {
    EXPECT_EQ(Messaggio(e), kIncompleto);
    EXPECT_EQ(e.righe.size(), 1u + 1 + 1 + 1 + 6 + 4 + 2);
  };
  t.separatori = ", \r\n'";
  t.campi = 33;
  t.cattivi = {"",
               "abc",
               "-1",
               "0",
               "2.5",
               "1e999999",
               "-1e999999",
               "1e-999999",
               "99999999999",
               "\"",
               "R ",
               "Q8",
               "W",
               std::string(400, '9'),
               "0." + std::string(400, '0') + "1",
               std::string(100000, '7'),
               std::string(100000, ' '),
               std::string(100000, ','),
               "\x01\xff\x80"};
  t.parolaChiave = "DUVARU";
  t.casuali = 400;
  t.premessa = "DUVARU,T\n3,3,0,2\n";
  return t;
}

INSTANTIATE_TEST_SUITE_P(, Robustezza, ::testing::Values(Lettori()), NomeIngressi);

}  // namespace
}  // namespace qx::prova
