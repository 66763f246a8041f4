/*
 * Feeds a calculation program valid, truncated, altered, random and oversized data texts and
 * checks that each run ends in an accepted way. IngressiDelProgramma fills the part of a test
 * parameter that follows from the program and its valid file. The parameterized tests derive their
 * texts from that parameter and hand each one to VerificaFinePulita, which runs the program once
 * and judges the outcome.
 */
#include "tests/support/Robustezza.h"

#include <algorithm>
#include <random>

#include "library/dati/StatoLettura.h"
#include "tests/support/Lettura.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {

std::string NomeIngressi(const ::testing::TestParamInfo<IngressiRobustezza>& info) {
  return info.param.nome;
}

// Found by GoogleTest through overload lookup, so a failure shows the short name instead of a dump
// of the parameter.
void PrintTo(const IngressiRobustezza& ingressi, std::ostream* os) {
  *os << ingressi.nome;
}

// Leaves campi, fini, fatali, conteggi and the other members not assigned below as the struct
// initialises them.
IngressiRobustezza IngressiDelProgramma(const std::string& nome, const Calcolo& calcola,
                                        const std::string& valido, std::size_t note,
                                        std::size_t tabelle) {
  IngressiRobustezza t;
  t.nome = nome;
  // The callable is captured by copy because esegui outlives the reference parameter.
  t.esegui = [calcola](const std::string& dati) { return EseguiProgramma(calcola, dati); };
  t.valido = valido;
  t.verificaValido = [note, tabelle](const EsitoProgramma& e) {
    EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), note);
    EXPECT_TRUE(LineeCon(e.righe, "SQUILIBRIO NEI NODI").empty());
    EXPECT_EQ(e.tabelle.size(), tabelle);
  };
  // Fields start after the title line; without a line feed, npos + 1 wraps to 0 and the whole text
  // counts.
  t.inizioCampi = valido.find('\n') + 1;
  // The empty string deletes a field, leaving its separators side by side.
  t.cattivi = {"",       "abc",    "-1", "0",       "2.5", "1e999999", "99999999999",
               "-32769", "1e-300", "R ", "\x01\xff"};
  t.casuali = 100;
  return t;
}

std::vector<std::pair<std::string, std::string>> Estremi(const std::string& parola) {
  const std::string lunga(100000, 'x');
  std::string spazi;
  // Cycles through blanks with CR LF, an apostrophe line and a bare CR: 667, 667 and 666 times.
  for (int i = 0; i < 2000; ++i) spazi += (i % 3 == 0 ? "   \r\n" : i % 3 == 1 ? "' c\n" : "\r");
  return {
      {"titolo lungo", lunga + "\n1\n"},
      {"titolo dopo parola chiave", parola + "," + lunga + "\n"},
      {"titolo tra virgolette aperte", "\"" + lunga},
      {"riga di virgole", parola + ",T\n" + std::string(100000, ',') + "\n"},
      {"numero di 100000 cifre", parola + ",T\n" + std::string(100000, '9') + "\n"},
      {"esponente di 100000 cifre", parola + ",T\n1E" + std::string(100000, '9') + "\n"},
      {"esponente negativo enorme", parola + ",T\n1E-" + std::string(100000, '9') + "\n"},
      {"solo commenti e spazi", spazi},
      {"spazi dopo la parola chiave", parola + "\n" + spazi},
      {"solo righe vuote", std::string(100000, '\n')},
      {"conteggi enormi", parola + ",T\n1e9,1e9,1e9,1e9\nSISTINT,30000\n"},
  };
}

// Status 0 must leave no message, status 1 exactly one warning, and another accepted status a
// fatal text beginning with one of ingressi.fatali. A failed ASSERT leaves only this function, so
// the calling loop goes on to its next text.
void VerificaFinePulita(const IngressiRobustezza& ingressi, const std::string& dati,
                        const std::string& etichetta) {
  SCOPED_TRACE(etichetta);
  const EsitoProgramma e = ingressi.esegui(dati);
  const auto& fini = ingressi.fini;
  ASSERT_NE(std::find(fini.begin(), fini.end(), e.stato), fini.end())
      << "stato " << e.stato << ": " << Messaggio(e);
  EXPECT_EQ(e.fileAperti, 0);
  if (e.stato == 0) {
    EXPECT_TRUE(e.msg.voci.empty()) << Messaggio(e);
    EXPECT_TRUE(e.altri.empty()) << e.altri.front();
  } else if (e.stato == 1) {
    // Must stop here on a mismatch, since voci[0] is read next.
    ASSERT_EQ(e.msg.voci.size(), 1u);
    const auto& m = e.msg.voci[0];
    EXPECT_EQ(m.tipo, "avviso");
    if (m.titolo == kTitoloIncompleto) {
      EXPECT_EQ(m.testo, kIncompleto);
    } else {
      EXPECT_EQ(m.titolo, kTitoloErroreCalcolo) << m.testo;
      EXPECT_EQ(m.testo.rfind("Esecuzione interrotta: ", 0), 0u) << m.testo;
    }
  } else {
    EXPECT_TRUE(e.msg.voci.empty()) << Messaggio(e);
    const auto& f = ingressi.fatali;
    EXPECT_TRUE(std::any_of(f.begin(), f.end(), [&](const std::string& p) {
      return e.fatale.rfind(p, 0) == 0;
    })) << e.fatale;
  }
}

namespace {

// Where each field of the valid file begins (from inizioCampi) and where it ends.
std::vector<std::pair<std::size_t, std::size_t>> Campi(const IngressiRobustezza& t) {
  std::vector<std::pair<std::size_t, std::size_t>> campi;
  const std::string& v = t.valido;
  for (std::size_t i = v.find_first_not_of(t.separatori, t.inizioCampi); i != std::string::npos;) {
    // The last field may have no separator after it; min then turns npos into the text's length.
    const std::size_t fine = std::min(v.find_first_of(t.separatori, i), v.size());
    campi.emplace_back(i, fine);
    i = v.find_first_not_of(t.separatori, fine);
  }
  return campi;
}

}  // namespace

TEST_P(Robustezza, FileValido) {
  const IngressiRobustezza& t = GetParam();
  VerificaFinePulita(t, t.valido, "valido");
  // A second run is needed because VerificaFinePulita keeps its outcome to itself and accepts any
  // status in fini.
  t.verificaValido(t.esegui(t.valido));
}

TEST_P(Robustezza, FileTroncatiAOgniByte) {
  const IngressiRobustezza& t = GetParam();
  // Starts from the empty text and stops one byte short of the whole file, which FileValido
  // covers.
  for (std::size_t n = 0; n < t.valido.size(); ++n)
    VerificaFinePulita(t, t.valido.substr(0, n), "troncato a " + std::to_string(n));
}

TEST_P(Robustezza, CampiSostituitiDaValoriCattivi) {
  const IngressiRobustezza& t = GetParam();
  const auto campi = Campi(t);
  // Guards the substitutions below: a changed valid file or separator set would otherwise silently
  // alter which fields are tested.
  ASSERT_EQ(campi.size(), t.campi);
  for (const auto& [inizio, fine] : campi) {
    for (const std::string& cattivo : t.cattivi) {
      VerificaFinePulita(
          t, t.valido.substr(0, inizio) + cattivo + t.valido.substr(fine),
          "campo a " + std::to_string(inizio) + " = \"" + cattivo.substr(0, 20) + "\"");
    }
  }
}

TEST_P(Robustezza, ByteCasuali) {
  const IngressiRobustezza& t = GetParam();
  ASSERT_GT(t.casuali, 0);
  // The fixed seed repeats the same texts on every run with a given standard library; the
  // distributions may differ between libraries.
  std::mt19937 gen(12345);
  for (int prova = 0; prova < t.casuali; ++prova) {
    std::string dati(std::uniform_int_distribution<std::size_t>(0, 3000)(gen), '\0');
    // Even trials draw from all 256 byte values, odd ones from alfabeto, which must not be empty
    // because size() - 1 is the upper bound.
    const bool binario = prova % 2 == 0;
    for (char& c : dati) {
      if (binario)
        c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(gen));
      else
        c = t.alfabeto[std::uniform_int_distribution<std::size_t>(0, t.alfabeto.size() - 1)(gen)];
    }
    VerificaFinePulita(t, dati, "casuale " + std::to_string(prova));
    VerificaFinePulita(t, t.premessa + dati, "dopo la premessa " + std::to_string(prova));
  }
}

TEST_P(Robustezza, RigheEnormiEConteggiEstremi) {
  const IngressiRobustezza& t = GetParam();
  auto casi = Estremi(t.parolaChiave);
  // Each count line follows the keyword and a title, and also serves as the case's label.
  for (const std::string& c : t.conteggi)
    casi.emplace_back(c, t.parolaChiave + ", T\n" + c + "\n" + t.dopoIConteggi);
  for (const auto& [nome, dati] : casi) VerificaFinePulita(t, dati, nome);
}

}  // namespace qx::prova
