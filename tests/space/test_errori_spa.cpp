// Bad data of a space frame: each refusal with its message and status, the report ending with
// the echo of what was read, the temporary files kept after a failure and gone after a
// normal end.
#include <gtest/gtest.h>

#include <functional>

#include "tests/space/EdificioProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

// Three one-storey portals (two along X, one along Y) and one static case.
EdificioProva Base() {
  // The first number of a case asks for one static case and the second, 0, for no loads on the
  // frames themselves. The table of file endings below runs this same case and expects status 0,
  // so a refusal elsewhere comes from the one thing its row changed.
  return TrePortali("1, 0\n0, 0, 10, 5, 0\n");
}

// The same on a grid of `nodi` nodes, the first frame's feet (nodes 1 and 2, free but in x)
// given by `piedi`.
EdificioProva SuGraticcio(const std::string& nodi, const std::string& piedi) {
  EdificioProva b = Base();
  b.graticcio = nodi;
  TelaioProva& t = b.telai[0];
  // The searched text is five characters long, newline included, and only its first match is
  // replaced. If the frame's text changes and the search fails, replace throws std::out_of_range,
  // so the test stops instead of running on unedited data.
  t.dati.replace(t.dati.find("1, 0\n"), 5, "1, 2\n");  // two foot pairs
  t.dati.replace(t.dati.find("0, 0, 111"), 9, "0, 0, 100");
  t.piedi = piedi;
  return b;
}

// Takes a const reference so that the rows below can render the temporary building returned by
// SuGraticcio in one expression.
std::string Testo(const EdificioProva& b) {
  return b.Testo();
}

// One refused input. The data are a function, so the text is built when its row runs, and the
// message is compared whole, spaces included.
struct Rifiuto {
  const char* nome;
  std::function<std::string()> dati;
  std::string messaggio;
  // Rows that leave this out run with the default options; only the foundation beam row sets it.
  OpzioniCalcolo opz = {};
};

std::string Interrotta(const std::string& t) {
  return "Esecuzione interrotta: " + t;
}

// The base building with the load cases `casi`.
std::function<std::string()> ConCasi(const std::string& casi) {
  // The case text is captured by copy because the returned function outlives the argument, which
  // is a temporary string in the rows that call this.
  return [casi] {
    EdificioProva b = Base();
    b.casi = casi;
    return b.Testo();
  };
}

TEST(ErroriSpa, RifiutiDeiDati) {
  OpzioniCalcolo inestensibili;
  // The foundation beam is refused only in combination with inextensible members, so that row
  // needs this option as well as its own data.
  inestensibili.DefEst = false;
  const std::vector<Rifiuto> casi = {
      {"tipo di telaio",
       [] {
         EdificioProva b = Base();
         b.telai[1].tipo = "X";
         return b.Testo();
       },
       Interrotta("Il codice X che identifica la tipologia del telaio  2 non è ammissibile")},
      {"tipo con uno spazio",
       [] {
         EdificioProva b = Base();
         // A trailing space makes an otherwise accepted code unacceptable: "R" is a valid type in
         // other rows, "R " is not. The message shows the code with its space.
         b.telai[1].tipo = "R ";
         return b.Testo();
       },
       Interrotta("Il codice R  che identifica la tipologia del telaio  2 non è ammissibile")},
      {"direzione che non è un numero",
       [] {
         EdificioProva b = Base();
         b.telai[2].direzione = "Y ";
         return b.Testo();
       },
       Interrotta("La direzione (o angolo) \"Y \" del telaio 3 non è ammissibile")},
      {"impalcato 0",
       [] {
         EdificioProva b = Base();
         // The building has one floor, so 1 is the only floor a traverso can name. This row and
         // the next two try 0, 2 and 0.5, below, above and between the whole numbers, and get the
         // same message.
         b.telai[1].impalcati = "0\n";
         return b.Testo();
       },
       Interrotta("Il numero d'ordine  0dell'impalcato corrispondente al traverso  1 non è "
                  "accettabile")},
      {"impalcato oltre l'ultimo",
       [] {
         EdificioProva b = Base();
         b.telai[1].impalcati = "2\n";
         return b.Testo();
       },
       Interrotta("Il numero d'ordine  2dell'impalcato corrispondente al traverso  1 non è "
                  "accettabile")},
      {"impalcato non intero",
       [] {
         EdificioProva b = Base();
         b.telai[1].impalcati = "0.5\n";
         return b.Testo();
       },
       Interrotta("Il numero d'ordine  0.5dell'impalcato corrispondente al traverso  1 non è "
                  "accettabile")},
      {"conteggio non intero",
       [] {
         std::string t = Base().Testo();
         // The edit is made on the finished text: the 1 in "3, 1, 2, G" is the floor count and
         // becomes 1.5. The length 10 covers exactly the searched text.
         return t.replace(t.find("3, 1, 2, G"), 10, "3, 1.5, 2, G");
       },
       Interrotta("Il numero di impalcati 1.5 non è un numero intero")},
      {"telaio senza aste",
       [] {
         EdificioProva b = Base();
         // Two nodes and no members, hence no traverso either, which is why the list of floors is
         // emptied too.
         b.telai[1].dati = "2, 0, 0, 0\n0, 0, 111\n0, 3, 111\n";
         b.telai[1].impalcati = "";
         return b.Testo();
       },
       Interrotta("Il telaio 2 non ha aste")},
      {"traverso vincolato in x",
       [] {
         EdificioProva b = Base();
         TelaioProva& t = b.telai[1];
         // The first of the three constraint digits is the x direction, so 000 becoming 100 fixes
         // node 4 in x alone.
         t.dati.replace(t.dati.find("4, 3, 000"), 9, "4, 3, 100");
         return b.Testo();
       },
       Interrotta("Il nodo  4 del traverso  1 del telaio  2 è vincolato in direzione x")},
      {"piede due volte", [] { return Testo(SuGraticcio("4", "1, 7\n1, 8\n")); },
       Interrotta("Il nodo 1 è dato due volte come piede del telaio 1")},
      {"due piedi su un pilastro", [] { return Testo(SuGraticcio("4", "1, 7\n2, 7\n")); },
       Interrotta("Due piedi del telaio 1 poggiano sul pilastro 7")},
      {"pilastro 0", [] { return Testo(SuGraticcio("4", "1, 0\n2, 7\n")); },
       Interrotta("Numero di pilastro 0 inaccettabile per il piede del telaio 1")},
      {"pilastro non intero", [] { return Testo(SuGraticcio("4", "1, 2.5\n2, 7\n")); },
       Interrotta("Numero di pilastro 2.5 inaccettabile per il piede del telaio 1")},
      {"piede fuori dal telaio", [] { return Testo(SuGraticcio("4", "1, 7\n5, 8\n")); },
       Interrotta("Nodo 5 inaccettabile come piede del telaio 1")},
      {"graticcio pieno", [] { return Testo(SuGraticcio("1", "1, 7\n2, 8\n")); },
       Interrotta("Il pilastro 8 del telaio 1 non trova posto nel graticcio di fondazione, che "
                  "ha 1 nodi")},
      {"codice di fondazione",
       [] {
         EdificioProva b = Base();
         b.telai[1].tipo = "R";
         // The third number of the first line is the foundation code; 5 is refused, while 0 and 1
         // appear in the rows below.
         b.telai[1].dati = "2, 1, 5\n1, 2\n3\n4\n1\n1, 1\n";
         return b.Testo();
       },
       Interrotta("codice di fondazione 5  non accettabile")},
      {"pilastri ripetuti sul graticcio",
       [] {
         EdificioProva b = Base();
         b.graticcio = "4";
         b.telai[1].tipo = "R";
         // A rectangular-mesh frame gives no list of feet here: its second line numbers its
         // columns, and the repeated 3 puts two feet on the same one.
         b.telai[1].dati = "2, 1, 0\n3, 3\n3\n4\n1\n1, 1\n";
         return b.Testo();
       },
       Interrotta("Due piedi del telaio 2 poggiano sul pilastro 3")},
      {"trave di fondazione con ritti inestensibili",
       [] {
         EdificioProva b = Base();
         b.telai[1].tipo = "R";
         b.telai[1].dati = "2, 1, 1\n1, 2\n3\n1, 4, 1\n1\n1, 1\n1, 1, 30\n1, 1, 30\n1, 1, 30\n";
         return b.Testo();
       },
       Interrotta(" il programma non consente l'ipotesi di aste inestensibili quando esiste "
                  "una trave di fondazione"),
       inestensibili},
      {"modi non interi", ConCasi("2.5, 0\n0, 0, 10, 1\nX\n1, 1, 0.5, 0.25\n"),
       Interrotta("Il numero di modi richiesti 2.5 non è ammissibile")},
      {"meno di un modo", ConCasi("-2, 0\n0, 0, 10, 1\nX\n1, 1, 0.5, 0.25\n"),
       Interrotta("Il numero di modi richiesti-2 non è ammissibile")},
      {"piu' modi dei gradi di liberta'", ConCasi("4, 0\n0, 0, 10, 1\nX\n1, 1, 0.5, 0.25\n"),
       Interrotta("Il numero di modi richiesti 4 supera il numero dei gradi di libertà "
                  "dinamici 3")},
      {"massa nulla", ConCasi("2, 0\n0, 0, 0, 1\nX\n1, 1, 0.5, 0.25\n"),
       Interrotta("La massa dell'impalcato 1 deve essere positiva")},
      {"raggio d'inerzia negativo", ConCasi("2, 0\n0, 0, 10, -1\nX\n1, 1, 0.5, 0.25\n"),
       Interrotta("Il raggio d'inerzia dell'impalcato 1 deve essere positivo")},
      {"graticcio che nessun telaio usa",
       [] {
         EdificioProva b = Base();
         // The frames stay as the base building has them, with no foot on the grid, so two nodes
         // are declared for 0 distinct columns.
         b.graticcio = "2";
         return b.Testo();
       },
       Interrotta("Il graticcio di fondazione ha 2 nodi, ma i pilastri distinti dei telai sono 0")},
      {"direzione del sisma", ConCasi("2, 0\n0, 0, 10, 1\nZ\n1, 1, 0.5, 0.25\n"),
       Interrotta("La direzione (o angolo) del sisma \"Z\" non è ammissibile")},
  };
  for (const Rifiuto& c : casi) {
    const EsitoProgramma e = EseguiSpa(c.dati(), c.opz);
    EXPECT_EQ(e.stato, 1) << c.nome;
    // An assertion rather than an expectation, since the next lines read voci[0]. A row without
    // exactly one message ends the whole test, and the rows after it do not run.
    ASSERT_EQ(e.msg.voci.size(), 1u) << c.nome << ": " << e.fatale;
    EXPECT_EQ(e.msg.voci[0].titolo, "Errore durante l'esecuzione del calcolo") << c.nome;
    EXPECT_EQ(e.msg.voci[0].testo, c.messaggio) << c.nome;
    // The report ends with the echo list, which begins with the title.
    bool eco = false;
    // Looks for the title line anywhere in the report; its position is not checked.
    for (const std::string& r : e.righe) eco = eco || r == "intestazione: \"edificio di prova\"";
    EXPECT_TRUE(eco) << c.nome;
  }
}

TEST(ErroriSpa, FineDelFileEFileTemporanei) {
  // The names in rimasti must match the leftover files in number and order; an empty list means
  // that the run cleaned up after itself.
  struct Caso {
    const char* nome;
    std::string casi;
    int stato;
    std::vector<std::string> rimasti;
  };
  // These two files are already there when a case is read, so a failure inside a case leaves them.
  // CARSPA.TMP joins them only in the row that asks for frame loads.
  const std::vector<std::string> telai = {"GEOMSPA.TMP", "MATRSPA.TMP"};
  const std::vector<Caso> tabella = {
      {"righe vuote e commenti dopo l'ultimo caso", "1, 0\n0, 0, 10, 5, 0\n\n   \n' fine\n", 0, {}},
      {"ultimo caso senza il secondo numero", "1, 0\n0, 0, 10, 5, 0\n0\n", 0, {}},
      {"caso statico interrotto", "1, 0\n0, 0, 10\n", 1, telai},
      {"caso modale senza spettro", "2, 0\n0, 0, 10, 1\nX\n", 1, telai},
      {"carichi dei telai interrotti",
       "0, 1\n0, 0\n1, 0\n",
       1,
       {"CARSPA.TMP", "GEOMSPA.TMP", "MATRSPA.TMP"}},
      {"nessun caso", "", 0, {}},
  };
  for (const Caso& c : tabella) {
    EdificioProva b = Base();
    b.casi = c.casi;
    const EsitoProgramma e = EseguiSpa(b.Testo());
    EXPECT_EQ(e.stato, c.stato) << c.nome << ": " << Messaggio(e);
    EXPECT_EQ(e.altri, c.rimasti) << c.nome;
    // Input that stops inside a case is an error and leaves no result table. A lone 0 as last
    // case, or no case at all, counts as a normal end, and OUTPUT.SPO is still written.
    if (c.stato == 1) {
      EXPECT_EQ(Messaggio(e), "Lettura dati impossibile: il File dati è incompleto") << c.nome;
      EXPECT_FALSE(e.tabelle.count("OUTPUT.SPO")) << c.nome;
      EXPECT_TRUE(TabelleNonScritteDette(e)) << c.nome;
    } else {
      EXPECT_TRUE(e.tabelle.count("OUTPUT.SPO")) << c.nome;
      EXPECT_TRUE(e.msg.note.empty()) << c.nome;
    }
  }
}

TEST(ErroriSpa, PianoLabileFinisceConErroreFataleETieneIlReport) {
  // Two frames along X: nothing holds the floor in y.
  EdificioProva b = Base();
  // The last frame is the only one along Y. Without it the stiffness matrix is singular, which the
  // triangulation reports.
  b.telai.pop_back();
  const EsitoProgramma e = EseguiSpa(b.Testo());
  // Status 3 marks a fatal end during the calculation, as against 1 for refused data.
  EXPECT_EQ(e.stato, 3);
  // rfind with position 0 is a prefix test: the text after these words may vary.
  EXPECT_EQ(e.fatale.rfind("ERRORE 4 in Triang - matrice dei coefficienti A singolare", 0), 0u)
      << e.fatale;
  // One heading for each of the two remaining frames: what was reported before the failure is
  // kept.
  EXPECT_EQ(LineeCon(e.righe, "CORRISPONDENZA TRA TRAVERSI ED IMPALCATI").size(), 2u);
  const std::vector<std::string> telai = {"GEOMSPA.TMP", "MATRSPA.TMP"};
  EXPECT_EQ(e.altri, telai);
  // A fatal end before the tables: the note follows the fatal message.
  EXPECT_TRUE(TabelleNonScritteDette(e));
}

TEST(ErroriSpa, RisultatiNonFinitiFinisconoConErroreFatale) {
  EdificioProva b = Base();
  // The value is close to the largest double, about 1.8e308, so multiplying it by as little as 2
  // already overflows to infinity.
  b.modulo = "SISTINT\n1e308";
  const EsitoProgramma e = EseguiSpa(b.Testo());
  // Same status as the singular matrix above, but here the fatal message does not cut the output
  // short, so the checks below are the reverse: no files left, tables present, no note.
  EXPECT_EQ(e.stato, 3);
  EXPECT_EQ(
      e.fatale.rfind("ERRORE - il calcolo ha prodotto risultati che non sono numeri finiti", 0), 0u)
      << e.fatale;
  // The report and the tables are written to their end and the temporary files are gone.
  EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), 1u);
  EXPECT_TRUE(e.altri.empty());
  EXPECT_EQ(e.tabelle.size(), 4u);
  EXPECT_TRUE(e.msg.note.empty());
}

TEST(ErroriSpa, CartellaTemporaneaInutilizzabile) {
  const std::string dati = Base().Testo();
  Corsa corsa;
  // The folder is checked before the report is opened, so valid data still end with status 1 and
  // an empty report.
  corsa.DirTemp = "/inesistente/qx";
  const EsitoProgramma e = EseguiSpa(dati, corsa);
  EXPECT_EQ(e.stato, 1);
  EXPECT_EQ(Messaggio(e),
            "Esecuzione interrotta: la cartella dei file temporanei /inesistente/qx non esiste");
  EXPECT_TRUE(e.righe.empty());  // the report was never opened
  EXPECT_TRUE(TabelleNonScritteDette(e));
}

}  // namespace
}  // namespace qx::prova
