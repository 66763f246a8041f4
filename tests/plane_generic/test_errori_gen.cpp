// Data files the generic plane frame program refuses, and the end of its scheme loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "library/aste/RigidezzaTipoAsta.h"
#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

using namespace qx::prova;

namespace {

// Runs the generic plane frame program on data texts held in memory or on disk, and checks the
// exit state, the message box and the report lines. The base text is a small portal. The table of
// refusals derives its bad inputs from it by replacing records or appending load schemes, and
// pairs each with the expected message and the last line echoed. The other tests cover a zero
// shear area that must be accepted, the ways the list of schemes can end, the example files, and a
// data file that does not exist. The tests share only constants, so their order does not matter.
constexpr const char* kNodi =
    "DUVARU, Prova\n"
    "4, 3, 1, 1\n"
    "0, 0, 111\n"
    "0, 3, 000\n"
    "5, 3, 000\n"
    "5, 0, 111\n";
// The text is split here because the traverso list belongs between the two halves. With the third
// count set to 0, kNodi and kResto join directly into a frame without traversi. The records below
// are the elastic modulus, one section, and three members given as type, two end nodes and section
// number.
constexpr const char* kResto =
    "30000\n"
    "R, 0.3, 0.5\n"
    "T, 1, 2, 1\n"
    "T, 2, 3, 1\n"
    "T, 4, 3, 1\n";
// A portal with one traverso (nodes 2, 3) and no load scheme.
const std::string kPortale = std::string(kNodi) + "2, 3, 0\n" + kResto;
// What follows an "M=" request: first the mass of the one traverso, then the spectrum record. A
// frame with two traversi needs one more mass in front, which its case adds.
const std::string kSpettro = "10\n1, 1, 0.5, 0.25\n";

// Works on its own copy, so the shared texts stay as they are. Only the first match is replaced:
// "0, 3, 000" changes node 2 and "T, 2, 3, 1" changes member 2.
std::string Sostituisci(std::string s, const std::string& da, const std::string& a) {
  const std::size_t p = s.find(da);
  // A pattern that is not found fails the test here. Otherwise the unchanged, valid portal would
  // be run and the failure would show up later as a missing refusal. ASSERT cannot be used in a
  // function that returns a value.
  EXPECT_NE(p, std::string::npos) << da;
  if (p != std::string::npos) s.replace(p, da.size(), a);
  return s;
}

// One refused input with everything expected of it. The name is more than a label: the test
// searches it for key words to decide which report layout to expect.
struct Caso {
  const char* nome;
  std::string dati;
  const char* titolo;  // nullptr: no message box
  // A plain pointer, so text built at run time must be owned by an object that outlives the table.
  const char* testo;
  // Shows how far reading got before the refusal. A load on node 0 stops at "1 carichi nodali",
  // before the load itself is echoed, while a load on the member without inertia is echoed first
  // and refused afterwards.
  const char* ultimaEco;  // last line of the report
  // Last and defaulted, so that a row names it only when the refusal depends on shear deformation,
  // as the zero shear area does.
  bool DefTag = false;
};

// Title for data that could be read but is not acceptable, such as a wrong count, node number or
// stiffness.
constexpr const char* kErrCalcolo = "Errore durante l'esecuzione del calcolo";
// Title for data that ends in the middle of a record, for example a member with two nodes and no
// section number.
constexpr const char* kErrLettura = "Errore durante la lettura del file dati";

}  // namespace

TEST(ErroriGen, DatiRifiutati) {
  // The portal with a second traverso: node 1, restrained in x, in traverso 1.
  const std::string kTraversoVincolato =
      Sostituisci(Sostituisci(kPortale, "4, 3, 1, 1", "4, 3, 2, 1"), "2, 3, 0", "1, 2, 0\n3, 0");
  // Built by the library function for member 3, the one replaced by the Q8 record. It is a named
  // local because the table keeps only its c_str() pointer, which must stay valid through the loop
  // below.
  const std::string q8 = qx::TestoTipoAstaNonAnalizzabile(3, qx::TipoAsta::Q8);
  // The last echoed line tells when each check is made. A bad count is refused only after all four
  // counts are echoed, and a negative spring constant right after its own echo. Rigid ends that
  // use up the member are refused after the last member has been read: 2.5 + 2.5 equals the length
  // 5 of the beam from (0, 3) to (5, 3).
  const Caso casi[] = {
      {"codice vincolo corto", Sostituisci(kPortale, "0, 0, 111", "0, 0, 11"), kErrCalcolo,
       "Esecuzione interrotta: Elemento  3 del codice vincolo nodo  1 non ammissibile ",
       "nodo 1   x = 0   y = 0   vincolo 11"},
      {"carico sul nodo 0", kPortale + "1, 0\n0, 10, 0, 0\n", kErrCalcolo,
       "Esecuzione interrotta: Carico inaccettabile perch\u00e8\u201a applicato al nodo  0",
       "1 carichi nodali"},
      {"carico su nodo non intero", kPortale + "1, 0\n2.5, 10, 0, 0\n", kErrCalcolo,
       "Esecuzione interrotta: Carico inaccettabile perch\u00e8\u201a applicato al nodo  2.5",
       "1 carichi nodali"},
      {"carico sull'asta 4", kPortale + "0, 1\n4, 0, -10\n", kErrCalcolo,
       "Esecuzione interrotta: Carico inaccettabile perch\u201a applicato all'asta  4",
       "1 carichi distribuiti sulle aste"},
      {"nodo del traverso inesistente", Sostituisci(kPortale, "2, 3, 0", "2, 9, 0"), kErrCalcolo,
       "Esecuzione interrotta: Nodo  9 del traverso  1 non ammissibile",
       "traverso orizzontale inestensibile1 :   2 9"},
      {"nodo del traverso non intero", Sostituisci(kPortale, "2, 3, 0", "2.5, 3, 0"), kErrCalcolo,
       "Esecuzione interrotta: Nodo  2.5 del traverso  1 non ammissibile",
       "traverso orizzontale inestensibile1 :   2.5"},
      {"lista del traverso troppo lunga", Sostituisci(kPortale, "2, 3, 0", "2, 3, 2, 3, 2, 0"),
       kErrCalcolo, "Esecuzione interrotta: La lista dei nodi del traverso  1 è troppo lunga",
       "traverso orizzontale inestensibile1 :   2 3 2 3 2 0"},
      {"numero di aste negativo", Sostituisci(kPortale, "4, 3, 1, 1", "4, -3, 1, 1"), kErrCalcolo,
       "Esecuzione interrotta: Il numero di aste non può essere negativo",
       "numero di tipi di sezione: 1"},
      {"numero di nodi oltre il massimo", Sostituisci(kPortale, "4, 3, 1, 1", "1e10, 3, 1, 1"),
       kErrCalcolo,
       "Esecuzione interrotta: Il numero di nodi 10000000000 supera il massimo ammesso di 32767",
       "numero di tipi di sezione: 1"},
      {"numero di nodi non intero", Sostituisci(kPortale, "4, 3, 1, 1", "3.5, 3, 1, 1"),
       kErrCalcolo, "Esecuzione interrotta: Il numero di nodi 3.5 non è un numero intero",
       "numero di tipi di sezione: 1"},
      {"numero di aste non intero", Sostituisci(kPortale, "4, 3, 1, 1", "4, 3.5, 1, 1"),
       kErrCalcolo, "Esecuzione interrotta: Il numero di aste 3.5 non è un numero intero",
       "numero di tipi di sezione: 1"},
      {"numero di tipi di sezione non intero", Sostituisci(kPortale, "4, 3, 1, 1", "4, 3, 1, 0.5"),
       kErrCalcolo,
       "Esecuzione interrotta: Il numero di tipi di sezione 0.5 non è un numero intero",
       "numero di tipi di sezione: 0.5"},
      {"numero di carichi negativo", kPortale + "-1, 0\n", kErrCalcolo,
       "Esecuzione interrotta: Il numero di carichi nodali non può essere negativo",
       "asta tipo \"T\"       sezione tipo 1"},
      {"elemento Q8", Sostituisci(kPortale, "T, 4, 3, 1", "Q8, 1, 2, 3, 4, 1, 2, 3, 4, 1"),
       kErrCalcolo, q8.c_str(), "asta tipo \"Q8\"       sezione tipo 1"},
      {"area a taglio nulla", Sostituisci(kPortale, "R, 0.3, 0.5", "G, 0.15, 0, 0.003"),
       kErrCalcolo, "Esecuzione interrotta: Area a taglio nulla per la trave  1",
       "asta tipo \"T\"       sezione tipo 1", true},
      {"zero modi", kPortale + "M=0, 0, 0\n" + kSpettro, kErrCalcolo,
       "Esecuzione interrotta: Il numero di modi richiesti  0 deve essere almeno 1",
       "richiesta analisi modale con uso di 0 modi"},
      {"richiesta modale senza uguale", kPortale + "M2, 0, 0\n" + kSpettro, kErrCalcolo,
       "Esecuzione interrotta: Il numero di modi richiesti  0 deve essere almeno 1",
       "richiesta analisi modale con uso di 0 modi"},
      {"modi non interi", kPortale + "M=1.5, 0, 0\n" + kSpettro, kErrCalcolo,
       "Esecuzione interrotta: Il numero di modi richiesti  1.5 non è un numero intero",
       "richiesta analisi modale con uso di 1.5 modi"},
      {"numero di carichi nodali non intero", kPortale + "1.5, 0\n2, 10, 0, 0\n", kErrCalcolo,
       "Esecuzione interrotta: Il numero di carichi nodali 1.5 non è un numero intero",
       "asta tipo \"T\"       sezione tipo 1"},
      {"numero di carichi sulle aste non intero", kPortale + "0, 0.5\n", kErrCalcolo,
       "Esecuzione interrotta: Il numero di carichi distribuiti sulle aste 0.5 non è un numero "
       "intero",
       "asta tipo \"T\"       sezione tipo 1"},
      {"traverso senza nodi", Sostituisci(kPortale, "2, 3, 0", "0"), kErrCalcolo,
       "Esecuzione interrotta: La lista dei nodi del traverso  1 è vuota",
       "traverso orizzontale inestensibile1 :   0"},
      {"modale senza traversi",
       Sostituisci(kNodi, "4, 3, 1, 1", "4, 3, 0, 1") + kResto + "M=1, 0, 0\n" + kSpettro,
       kErrCalcolo,
       "Esecuzione interrotta: Analisi modale impossibile: il telaio non ha traversi liberi di "
       "traslare orizzontalmente",
       "richiesta analisi modale con uso di 1 modi"},
      // A traverso holding a node restrained in x, refused once the lists are read, whatever
      // the schemes ask for.
      {"traverso vincolato in x", kTraversoVincolato + "1, 0\n3, 10, 0, 0\n", kErrCalcolo,
       "Esecuzione interrotta: Il nodo  1 del traverso  1 è vincolato in direzione x",
       "traverso orizzontale inestensibile2 :   3 0"},
      {"traverso vincolato in x, analisi dinamica",
       kTraversoVincolato + "M=1, 0, 0\n10\n" + kSpettro, kErrCalcolo,
       "Esecuzione interrotta: Il nodo  1 del traverso  1 è vincolato in direzione x",
       "traverso orizzontale inestensibile2 :   3 0"},
      {"telaio senza nodi", Sostituisci(kPortale, "4, 3, 1, 1", "0, 3, 1, 1"), kErrCalcolo,
       "Esecuzione interrotta: Il telaio non ha nodi", "numero di tipi di sezione: 1"},
      {"telaio senza aste", Sostituisci(kPortale, "4, 3, 1, 1", "4, 0, 1, 1"), kErrCalcolo,
       "Esecuzione interrotta: Il telaio non ha aste", "numero di tipi di sezione: 1"},
      {"costante elastica negativa", Sostituisci(kPortale, "0, 3, 000", "0, 3, 0C0, -5"),
       kErrCalcolo, "Esecuzione interrotta: La costante elastica  2 del nodo  2 è negativa",
       "      costante elastica 2 = -5"},
      {"suolo senza larghezza", Sostituisci(kPortale, "T, 2, 3, 1", "W, 2, 3, 1, 0, 5"),
       kErrCalcolo,
       "Esecuzione interrotta: Larghezza B o costante K del suolo non positive per la trave  2",
       "   asta su suolo alla Winkler    B = 0   K = 5"},
      {"suolo con costante negativa", Sostituisci(kPortale, "T, 2, 3, 1", "W, 2, 3, 1, 0.8, -5"),
       kErrCalcolo,
       "Esecuzione interrotta: Larghezza B o costante K del suolo non positive per la trave  2",
       "   asta su suolo alla Winkler    B = 0.8   K = -5"},
      {"tratto rigido negativo", Sostituisci(kPortale, "T, 2, 3, 1", "TR, 2, 3, 1, -0.1, 0.2"),
       kErrCalcolo, "Esecuzione interrotta: Tratto rigido negativo per la trave  2",
       "   asta con tratti rigidi       sl = -0.1  tl = 0.2"},
      {"tratti rigidi lunghi quanto l'asta",
       Sostituisci(kPortale, "T, 2, 3, 1", "TR, 2, 3, 1, 2.5, 2.5"), kErrCalcolo,
       "Esecuzione interrotta: I tratti rigidi della trave  2 raggiungono o superano la sua "
       "lunghezza",
       "asta tipo \"T\"       sezione tipo 1"},
      {"sezione nulla", Sostituisci(kPortale, "R, 0.3, 0.5", "G, 0, 0, 0"), kErrCalcolo,
       "Esecuzione interrotta: Sezione nulla (A = 0 e I = 0) per la trave  1",
       "asta tipo \"T\"       sezione tipo 1"},
      // The beam, a bar without inertia between two fixed columns, can carry no bending load.
      {"carico su trave di inerzia nulla",
       Sostituisci(Sostituisci(Sostituisci(kPortale, "4, 3, 1, 1", "4, 3, 1, 2"), "R, 0.3, 0.5",
                               "R, 0.3, 0.5\nG, 0.15, 0.125, 0"),
                   "T, 2, 3, 1", "T, 2, 3, 2") +
           "0, 1\n2, 0, -20\n",
       kErrCalcolo, "Esecuzione interrotta: Carico inaccettabile sulla trave  2 di inerzia nulla",
       "   asta 2   px = 0   py = -20"},
      {"troppi modi", kPortale + "M=2, 0, 0\n" + kSpettro, kErrCalcolo,
       "Esecuzione interrotta: Il numero di modi richiesti  2 supera il numero dei gradi di "
       "libertà dinamici  1",
       "richiesta analisi modale con uso di 2 modi"},
      {"massa nulla", kPortale + "M=1, 0, 0\n0\n1, 1, 0.5, 0.25\n", kErrCalcolo,
       "Esecuzione interrotta: La massa del traverso  1 deve essere positiva",
       "traverso 1   m = 0"},
      {"file finito nelle aste", Sostituisci(kPortale, "T, 4, 3, 1\n", "T, 4, 3\n"), kErrLettura,
       "Lettura dati impossibile: il File dati è incompleto",
       "asta tipo \"T\"       sezione tipo 1"},
      {"file finito in uno schema", kPortale + "1, 0\n2, 10\n", kErrLettura,
       "Lettura dati impossibile: il File dati è incompleto", "1 carichi nodali"},
  };
  // An ASSERT that fails in this loop leaves the whole test, so the rows after it are not run; a
  // failed EXPECT lets them continue.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    qx::OpzioniCalcolo opz;
    // The options are created anew for each row, so shear deformation does not carry over from one
    // case to the next.
    opz.DefTag = c.DefTag;
    const EsitoProgramma e = EseguiGen(c.dati, opz);
    EXPECT_EQ(e.stato, 1);
    if (c.titolo) {
      // Exactly one message is required, and the check must come before voci[0] is read.
      ASSERT_EQ(e.msg.voci.size(), 1u);
      EXPECT_EQ(e.msg.voci[0].titolo, c.titolo);
      // The whole text is compared, so the double blanks before numbers and the unusual characters
      // after "perch" are part of the expected output.
      EXPECT_EQ(e.msg.voci[0].testo, c.testo);
    } else {
      EXPECT_TRUE(e.msg.voci.empty());
    }
    EXPECT_TRUE(e.msg.note.empty());  // the generic program keeps no result tables
    // Guards back() here and front() further down, neither of which may be called on an empty
    // report.
    ASSERT_FALSE(e.righe.empty());
    EXPECT_EQ(e.righe.back(), c.ultimaEco);
    // The echo list starts with the heading.
    const auto eco = std::find(e.righe.begin(), e.righe.end(), "intestazione: \"Prova\"");
    // Without the heading, eco would be the end iterator and the layout checks below would compare
    // against nothing meaningful.
    ASSERT_NE(eco, e.righe.end());
    // A refusal in the data phase leaves only the echo list; later ones follow the tables.
    const std::string nome = c.nome;
    // The phase is read from the case name, so renaming or adding a row can change what is
    // checked. "modi non interi" counts as a scheme case, "numero di nodi non intero" does not.
    // The row with "analisi dinamica" asks for a modal scheme but is refused in the data phase,
    // and its name rightly holds none of these words.
    const bool schema =
        nome.find("carico") != std::string::npos || nome.find("carichi") != std::string::npos ||
        nome.find("modal") != std::string::npos || nome.find("modi") != std::string::npos ||
        nome.find("massa") != std::string::npos || nome.find("schema") != std::string::npos;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test that
    // leaves the rest of the program line open.
    if (schema)
      EXPECT_EQ(e.righe.front().rfind("Programma: DUVARU 2.0", 0), 0u);
    else
      EXPECT_EQ(eco, e.righe.begin());
  }
}

// A pendulum member (hinged at both ends) carries only axial force: its stiffness never
// divides by the shear area, so a zero shear area is accepted for it with shear deformation.
TEST(ErroriGen, PendoloSenzaAreaATaglio) {
  // The header counts two section types: the columns use the first, and the hinged beam alone uses
  // the second, whose shear area is 0. The nodal load gives the run a scheme to solve.
  const std::string dati = std::string(
                               "DUVARU, Pendolo\n"
                               "4, 3, 1, 2\n"
                               "0, 0, 111\n"
                               "0, 3, 000\n"
                               "5, 3, 000\n"
                               "5, 0, 111\n"
                               "2, 3, 0\n"
                               "30000\n"
                               "R, 0.3, 0.5\n"
                               "G, 0.1, 0, 0.001\n"
                               "T, 1, 2, 1\n"
                               "P, 2, 3, 2\n"
                               "T, 4, 3, 1\n") +
                           "1, 0\n2, 10, 0, 0\n";
  qx::OpzioniCalcolo opz;
  // With the same option, DatiRifiutati expects a zero shear area to be refused for a T member, so
  // the acceptance here comes from the member type.
  opz.DefTag = true;
  const EsitoProgramma e = EseguiGen(dati, opz);
  EXPECT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_TRUE(e.msg.voci.empty());
}

// Runs several endings of the same portal data one after another, reusing e. Report lines are
// matched whole, so the blank at the end of "SCHEMA DI CARICO N. 1 " is needed for a match.
TEST(ErroriGen, FineDeiDatiESchemi) {
  // No load scheme: header, data tables and moduli lines only.
  EsitoProgramma e = EseguiGen(kPortale);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_EQ(e.righe.back(), "Modulo di elasticita' normale =      30000  N/mm2");
  // An empty scheme counts; blank and comment lines after the last scheme end the run
  // normally; a scheme on the line of the previous one is read.
  e = EseguiGen(kPortale + "0, 0\n1, 0\n2, 10, 0, 0\n\n   \n' fine\n");
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_TRUE(e.msg.voci.empty());
  // The empty scheme uses up number 1 without printing its heading, so the loaded scheme that
  // follows must appear as number 2.
  EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "SCHEMA DI CARICO N. 1 "), 0);
  EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "SCHEMA DI CARICO N. 2 "), 1);
  // Read as two schemes of one nodal load each: 1, 0 with 10 on node 2, then 1, 0 with 20 on node
  // 2. Line ends do not separate them, and the text has no final newline.
  e = EseguiGen(kPortale + "1, 0, 2, 10, 0, 0, 1, 0, 2, 20, 0, 0");
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "SCHEMA DI CARICO N. 2 "), 1);
  // Zero loads with positive counts still run the static part.
  e = EseguiGen(kPortale + "1, 1\n2, 0, 0, 0\n2, 0, 0\n");
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "SCHEMA DI CARICO N. 1 "), 1);
  EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "CARICHI SULLE ASTE"), 1);
  // Without a unit record the caller's units stand; shear deformability with a Winkler
  // member gives both shear notes.
  qx::OpzioniCalcolo opz;
  // Set before the run and checked again afterwards in e.opz, since the run could change the units
  // it was given.
  opz.SistInt = false;
  opz.DefTag = true;
  e = EseguiGen(DatiDiProva("molle_winkler.dat"), opz);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  EXPECT_FALSE(e.opz.SistInt);
  EXPECT_NE(std::find(e.righe.begin(), e.righe.end(),
                      "Modulo di elasticita' tangenziale =  13500  kg/cm2"),
            e.righe.end());
  const auto nota = std::find(e.righe.begin(), e.righe.end(),
                              "- tenendo conto della deformazione a taglio delle aste");
  // Must hold before the iterator is dereferenced. The next check also fixes the order: the
  // Winkler note comes directly after the general one.
  ASSERT_NE(nota, e.righe.end());
  EXPECT_EQ(*(nota + 1), "- trascurando la deformazione a taglio delle aste su suolo alla Winkler");
}

// Every example data file runs to its normal end.
TEST(EsempiGen, OgniEsempioSiCalcola) {
  // The examples are run from the source tree by full path, so an example that stops being valid
  // input fails here.
  for (const char* nome : {"portale.dat", "telaio_multipiano.dat", "molle_winkler.dat"}) {
    SCOPED_TRACE(nome);
    const EsitoProgramma e =
        EseguiGen(DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/" + nome));
    EXPECT_EQ(e.stato, 0) << Messaggio(e);
    EXPECT_TRUE(e.msg.voci.empty());
    // This heading belongs to the table of forces left unbalanced at the nodes, so its absence
    // means no such table was printed.
    EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "SQUILIBRIO NEI NODI"), 0);
    // The count is exact, so a run that ends normally but leaves out or repeats this line still
    // fails.
    EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), "Il calcolo e' stato eseguito :"),
              std::string(nome) == "telaio_multipiano.dat" ? 3 : 1);
  }
}

// A data file that cannot be opened (the run control checks it first, but it may vanish).
TEST(ErroriGen, FileDatiNonApribile) {
  // The path goes in through the run settings, and the failure must come back as state 1 with one
  // message.
  Corsa corsa;
  corsa.fileDati = PercorsoDati("non_esiste.dat");
  const EsitoProgramma e = EseguiGen("", corsa);
  EXPECT_EQ(e.stato, 1);
  ASSERT_EQ(e.msg.voci.size(), 1u);
  EXPECT_EQ(e.msg.voci[0].titolo, "Errore nell'aperture dei files");
  // The message carries the full path and the system's own wording for a missing file, so the
  // expected text depends on the platform's error strings.
  EXPECT_EQ(e.msg.voci[0].testo,
            "Attenzione si è verificato un errore nell'accesso o nella lettura dei files di "
            "input o di output: impossibile effettuare il calcolo (file \"" +
                std::string(QX_TEST_DATA) + "/non_esiste.dat\": No such file or directory)");
}
