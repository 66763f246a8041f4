// Bad rectangular-mesh data files through the whole run: each ends with its message and the
// right outcome, the report keeping what was written; none crashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Two lines, `piani` floors of 3 m, one span of 5 m, one section 30x50, no foundation beam;
// `schemi` follows.
std::string Portale(const std::string& schemi, int piani = 1) {
  std::string s = "RUVEDE, Portale\n2, " + std::to_string(piani) + ", 1, 0\n1, 2\n";
  for (int f = 0; f < piani; ++f) s += "3\n";
  s += "5\n30000\nR, 0.3, 0.5\n";
  for (int f = 0; f < piani; ++f) s += "1\n";
  for (int f = 0; f < piani; ++f) s += "1, 1\n";
  return s + schemi;
}

struct Caso {
  const char* nome;
  std::string dati;
  bool DefEst;
  int stato;
  const char* messaggio;  // the one message (a prefix for a fatal end), or "" for none
};

TEST(ErroriRet, DatiCattiviERifiuti) {
  const char* incompleto = "Lettura dati impossibile: il File dati è incompleto";
  const std::vector<Caso> casi = {
      {"trave di fondazione con pilastri inestensibili",
       "RUVEDE, T\n2, 1, 1, 1\n1, 2\n3\n1, 5, 1\n", false, 1,
       "Esecuzione interrotta:  il programma non consente l'ipotesi di aste inestensibili quando "
       "esiste una trave di fondazione"},
      {"pilastro mancante sotto un altro con pilastri inestensibili",
       "RUVEDE, T\n2, 2, 1, 0\n1, 2\n3, 3\n5\n30000\nR, 0.3, 0.5\n1\n1\n1, 1\n0, 1\n", false, 1,
       "Esecuzione interrotta: ritto  1piano  1tipo di sezione non ammissibile"},
      {"un solo ritto con analisi modale",
       "RUVEDE, T\n1, 1, 1, 0\n1\n3\n30000\nR, 0.3, 0.5\n1\n0, 0, 0, 2\n1, 1, 0, 0.2\n", true, 1,
       "Esecuzione interrotta: Analisi modale impossibile: il telaio non ha traversi liberi di "
       "traslare orizzontalmente"},
      {"un solo ritto con carichi statici",
       "RUVEDE, T\n1, 1, 1, 0\n1\n3\n30000\nR, 0.3, 0.5\n1\n0, 1, 1, 0\n5\n-10\n", true, 0, ""},
      {"più modi che traversi", Portale("0, 0, 0, 2\n10\n1, 1, 0, 0.2\n"), true, 1,
       "Esecuzione interrotta: Il numero di modi richiesti  2 supera il numero dei gradi di "
       "libertà dinamici  1"},
      // Refused as the request is read, before its masses and spectrum (none follow here).
      {"numero di modi non intero", Portale("0, 0, 0, 1.5\n", 2), true, 1,
       "Esecuzione interrotta: Il numero di modi richiesti  1.5 non è un numero intero"},
      {"massa nulla", Portale("0, 0, 0, 2\n0, 45\n1, 1, 0, 0.2\n", 2), true, 1,
       "Esecuzione interrotta: La massa del traverso  2 deve essere positiva"},
      {"schemi tutti nulli", Portale("0, 0, 0, 0\n0,0,0,0\n"), true, 0, ""},
      {"ultimo schema seguito da un commento", Portale("0, 0, 0, 1\n10\n' fine\n\n"), true, 0, ""},
      {"file che finisce dentro uno schema", Portale("1, 0, 0, 0\n"), true, 1, incompleto},
      {"codice di fondazione fuori dai cinque", "RUVEDE, T\n2, 1, 1, 5\n", true, 1,
       "Esecuzione interrotta: codice di fondazione 5  non accettabile"},
      {"traverso che nessuna asta raggiunge",
       "RUVEDE, T\n2, 2, 2, 0\n1, 2\n3, 3\n5\n30000\nR, 0.3, 0.5\nG, 0, 0, 0\n2\n1\n0, 0\n1, 1\n",
       true, 1, "Esecuzione interrotta: il traverso 2 del piano 2 non è collegato ad alcuna asta"},
      {"luce nulla con una sezione",
       "RUVEDE, T\n2, 1, 1, 0\n1, 2\n3\n0\n30000\nR, 0.3, 0.5\n1\n1, 1\n", true, 3, "ERRORE"},
      {"costante K nulla sui tronchi",
       "RUVEDE, T\n2, 1, 1, 1\n1, 2\n3\n1, 5, 1\n30000\nR, 0.3, 0.5\n1\n1, 1\n"
       "1, 1, 0\n1, 1, 0\n1, 1, 0\n0, 0, 1, 0\n-10, -10\n",
       true, 1,
       "Esecuzione interrotta: trave di fondazione - tronco 0larghezza B o costante K non "
       "positiva"},
      {"larghezza B nulla su un tronco presente",
       "RUVEDE, T\n2, 1, 1, 1\n1, 2\n3\n1, 5, 1\n30000\nR, 0.3, 0.5\n1\n1, 1\n"
       "0, 0, 30\n1, 0, 30\n1, 1, 30\n0, 0, 1, 0\n-10, -10\n",
       true, 1,
       "Esecuzione interrotta: trave di fondazione - tronco 1larghezza B o costante K non "
       "positiva"},
      {"schema intero sull'ultima riga", Portale("0, 0, 0, 1, 10\n"), true, 0, ""},
      // Rigid ends: a beam of 5 m with 2.5 + 2.5, a column of 3 m with a negative one, a
      // foundation tronco of 5 m with 3 + 2; just under the length passes.
      {"tratti rigidi lunghi quanto la trave",
       "RUVEDE, T\n2, 1, 1, 10\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\n1, 2.5, 2.5\n1, 0, 0, 1, 0, 0\n",
       true, 1,
       "Esecuzione interrotta: campata 1 2piano 1tratti rigidi 2.5 2.5  non accettabili: "
       "negativi o, insieme, lunghi quanto l'asta o più"},
      {"tratti rigidi appena più corti della trave",
       "RUVEDE, T\n2, 1, 1, 10\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\n1, 2.5, 2.4\n1, 0, 0, 1, 0, 0\n"
       "0, 0, 0, 1\n10\n",
       true, 0, ""},
      {"tratto rigido negativo su un pilastro",
       "RUVEDE, T\n2, 1, 1, 10\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\n1, 0, 0\n1, 0, 0, 1, -0.1, 0\n",
       true, 1,
       "Esecuzione interrotta: ritto 2piano 1tratti rigidi-0.1 0  non accettabili: negativi o, "
       "insieme, lunghi quanto l'asta o più"},
      {"tratti rigidi di un tronco lunghi quanto il tronco",
       "RUVEDE, T\n2, 1, 1, 21\n1, 2\n3\n1, 5, 1\n30000\nR, 0.3, 0.5\n1, 0, 0\n"
       "1, 0, 0, 1, 0, 0\n1, 1, 30, 0, 0\n1, 1, 30, 3, 2\n1, 1, 30, 0, 0\n",
       true, 1,
       "Esecuzione interrotta: trave di fondazione - tronco 1tratti rigidi 3 2  non accettabili: "
       "negativi o, insieme, lunghi quanto l'asta o più"},
      {"telaio senza aste",
       "RUVEDE, T\n2, 1, 1, 0\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\n0\n0, 0\n0, 0, 0, 1\n10\n", true, 1,
       "Esecuzione interrotta: Il telaio non ha aste"},
      // A beam of a section with area but no inertia ties the floor; it cannot carry a load.
      {"carico su una trave di inerzia nulla",
       "RUVEDE, T\n2, 1, 2, 0\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\nG, 0.1, 0.08, 0\n2\n1, 1\n"
       "1, 0, 0, 1\n-10\n5\n",
       true, 1,
       "Esecuzione interrotta: campata 1 2piano 1carico py-10  non accettabile su una trave di "
       "inerzia nulla"},
      {"trave di inerzia nulla senza carico",
       "RUVEDE, T\n2, 1, 2, 0\n1, 2\n3\n5\n30000\nR, 0.3, 0.5\nG, 0.1, 0.08, 0\n2\n1, 1\n"
       "1, 0, 0, 1\n0\n5\n",
       true, 0, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    OpzioniCalcolo o;
    o.DefEst = c.DefEst;
    const EsitoProgramma e = EseguiRet(c.dati, o);
    EXPECT_EQ(e.stato, c.stato);
    const std::string testo = e.stato == 3         ? e.fatale
                              : e.msg.voci.empty() ? ""
                                                   : e.msg.voci.back().testo;
    if (c.stato == 3)
      EXPECT_EQ(testo.rfind(c.messaggio, 0), 0u) << testo;
    else
      EXPECT_EQ(testo, c.messaggio);
    EXPECT_LE(e.msg.voci.size(), 1u);
    // Tables are written only by a run that reached the end of its data; one that did not
    // says so.
    EXPECT_EQ(e.tabelle.size(), c.stato == 0 ? 4u : 0u);
    EXPECT_EQ(TabelleNonScritteDette(e), c.stato != 0);
    EXPECT_EQ(e.msg.note.empty(), c.stato == 0);
  }
}

TEST(ErroriRet, EcoDellaTraveDiFondazioneConPilastriInestensibili) {
  OpzioniCalcolo o;
  o.DefEst = false;
  const EsitoProgramma e = EseguiRet("RUVEDE, T\n2, 1, 1, 1\n1, 2\n3\n1, 5, 1\n", o);
  // The report holds only the echo of the title and the dimension record.
  EXPECT_EQ(e.righe, (std::vector<std::string>{"intestazione: \"T\"", "numero di pilastri: 2",
                                               "numero di piani: 1", "numero di tipi di sezione: 1",
                                               "è presente la trave di fondazione"}));
}

TEST(ErroriRet, SchemiNulliApronoLeLoroColonne) {
  const EsitoProgramma e = EseguiRet(Portale("0, 0, 0, 0\n0, 0, 0, 1\n10\n0,0,0,0\n"));
  ASSERT_EQ(e.stato, 0);
  const std::string& testata = e.tabelle.at("OUTPUT.TRA")[0];
  EXPECT_NE(testata.find("CondCar  3"), std::string::npos) << testata;
  // Only scheme 2 is printed, with its own number.
  EXPECT_EQ(LineeCon(e.righe, "SCHEMA DI CARICO N."),
            (std::vector<std::string>{"SCHEMA DI CARICO N. 2 "}));
}

TEST(ErroriRet, TabellaChePrenderebbeIlPostoDelReport) {
  // The report is named as a result table: the tables are refused, the report kept whole.
  Corsa corsa;
  corsa.report = "OUTPUT.PIL";
  const EsitoProgramma e = EseguiRet(Portale("0, 0, 0, 1\n10\n"), corsa);
  EXPECT_EQ(e.stato, 1);
  ASSERT_EQ(e.msg.voci.size(), 1u);
  EXPECT_EQ(e.msg.voci[0].testo,
            "Esecuzione interrotta: la tabella dei risultati OUTPUT.PIL coincide con il file dati "
            "o con il file dei risultati");
  EXPECT_EQ(e.tabelle.count("OUTPUT.SPO"), 0u);
  EXPECT_TRUE(TabelleNonScritteDette(e));
  EXPECT_EQ(e.righe.back(), "");
  EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), 1u);
}

}  // namespace
}  // namespace qx::prova
