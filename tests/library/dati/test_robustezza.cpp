// Malformed data files fed to the token reader and the record readers: every run must end in
// one clean failure (one message, the run refused, echo in the report, files closed), never in
// a crash or an access outside a table. Also run in a Debug build, where tables check indices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "library/dati/LeggiAste.h"
#include "library/dati/LeggiRecordComuni.h"
#include "tests/support/Lettura.h"

namespace qx {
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
    Array<std::string> forma(0, sezioni);
    Vettore b(0, sezioni), h(0, sezioni), a(0, sezioni), in(0, sezioni), achi(0, sezioni);
    LeggiSezioni(S, sezioni, forma, b, h, a, in, achi);
    Array<int> estremi(0, aste, 0, 8), sez(0, aste);
    Matrice tratti(0, aste, 0, 2);
    Vettore bw(0, aste), kw(0, aste);
    Array<std::string> tipo(0, aste);
    int winkler, rigidi;
    LeggiAste(S, nodi, aste, sezioni, estremi, sez, tipo, winkler, bw, kw, rigidi, tratti);
    for (long guardia = 0; guardia < 10000000; ++guardia) {
      std::string t;
      LeggiDato(S, t);
    }
  });
}

// Runs the readers on `dati` and checks that they ended in one clean failure.
void VerificaFallimentoPulito(const std::string& dati, const std::string& etichetta) {
  Lettura L(dati, '.', "r\n");
  LeggiTutto(L);
  ASSERT_EQ(L.Errore, 1) << etichetta;
  ASSERT_EQ(L.msg.voci.size(), 1u) << etichetta;
  const auto& m = L.msg.voci[0];
  EXPECT_EQ(m.tipo, "avviso");
  if (m.titolo == kTitoloIncompleto) {
    EXPECT_EQ(m.testo, kIncompleto) << etichetta;
  } else {
    EXPECT_EQ(m.titolo, kTitoloErroreCalcolo) << etichetta;
    EXPECT_EQ(m.testo.rfind("Esecuzione interrotta: ", 0), 0u) << etichetta;
  }
  EXPECT_TRUE(L.FileChiusi()) << etichetta;
  std::string atteso = "r\n";
  for (const auto& r : L.S.eco.Righe()) atteso += r + "\n";
  EXPECT_EQ(L.Report(), atteso) << etichetta;
}

TEST(Robustezza, FileValidoFinisceSoloAllaFineDelFile) {
  Lettura L(kValido, '.', "r\n");
  LeggiTutto(L);
  EXPECT_EQ(L.Messaggio(), kIncompleto);
  EXPECT_EQ(L.S.eco.NumeroRighe(), 1u + 1 + 1 + 6 + 4 + 2);
  VerificaFallimentoPulito(kValido, "valido");
}

TEST(Robustezza, FileTroncatiAOgniByte) {
  for (std::size_t n = 0; n <= kValido.size(); ++n)
    VerificaFallimentoPulito(kValido.substr(0, n), "troncato a " + std::to_string(n));
}

TEST(Robustezza, CampiSostituitiDaValoriCattivi) {
  // Every field of the valid file replaced in turn by a malformed one.
  const std::vector<std::string> cattivi = {"",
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
  std::vector<std::size_t> inizi;  // where each field begins
  bool in_campo = false;
  for (std::size_t i = 0; i < kValido.size(); ++i) {
    char c = kValido[i];
    bool separatore = c == ',' || c == '\r' || c == '\n' || c == ' ' || c == '\'';
    if (!separatore && !in_campo) inizi.push_back(i);
    in_campo = !separatore;
  }
  for (std::size_t inizio : inizi) {
    std::size_t fine = kValido.find_first_of(", \r\n'", inizio);
    for (const std::string& cattivo : cattivi) {
      std::string dati = kValido.substr(0, inizio) + cattivo + kValido.substr(fine);
      VerificaFallimentoPulito(dati,
                               "campo a " + std::to_string(inizio) + " = " + cattivo.substr(0, 20));
    }
  }
}

TEST(Robustezza, ByteCasuali) {
  std::mt19937 gen(12345);
  const std::string alfabeto = ",,,'\r\n\n 0123456789.-+EeDd\"RTGWQ8CPsistnSISTINT";
  for (int prova = 0; prova < 400; ++prova) {
    std::size_t lunghezza = std::uniform_int_distribution<std::size_t>(0, 3000)(gen);
    std::string dati(lunghezza, '\0');
    bool binario = prova % 2 == 0;
    for (char& c : dati) {
      if (binario)
        c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(gen));
      else
        c = alfabeto[std::uniform_int_distribution<std::size_t>(0, alfabeto.size() - 1)(gen)];
    }
    VerificaFallimentoPulito(dati, "casuale " + std::to_string(prova));
    // The same bytes after a valid heading and counts reach the later readers.
    VerificaFallimentoPulito("DUVARU,T\n3,3,0,2\n" + dati,
                             "dopo le dimensioni " + std::to_string(prova));
  }
}

TEST(Robustezza, RigheEnormiESoloCommenti) {
  std::string lunga(100000, 'x');
  std::string spazi;
  for (int i = 0; i < 2000; ++i) spazi += (i % 3 == 0 ? "   \r\n" : i % 3 == 1 ? "' c\n" : "\r");
  const std::vector<std::pair<std::string, std::string>> casi = {
      {"titolo lungo", lunga + "\n1\n"},
      {"titolo dopo parola chiave", "DUVARU," + lunga + "\n"},
      {"titolo tra virgolette aperte", "\"" + lunga},
      {"riga di virgole", "DUVARU,T\n" + std::string(100000, ',') + "\n"},
      {"numero di 100000 cifre", "DUVARU,T\n" + std::string(100000, '9') + "\n"},
      {"esponente di 100000 cifre", "DUVARU,T\n1E" + std::string(100000, '9') + "\n"},
      {"esponente negativo enorme", "DUVARU,T\n1E-" + std::string(100000, '9') + "\n"},
      {"solo commenti e spazi", spazi},
      {"spazi dopo la parola chiave", "DUVARU\n" + spazi},
      {"solo righe vuote", std::string(100000, '\n')},
      {"conteggi enormi", "DUVARU,T\n1e9,1e9,1e9,1e9\nSISTINT,30000\n"},
  };
  for (const auto& [nome, dati] : casi) VerificaFallimentoPulito(dati, nome);
}

}  // namespace
}  // namespace qx
