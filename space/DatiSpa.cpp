// The general data of a space frame run (title, counts, frame list, units, modulus, section
// types), the sizing of the run-wide tables, and the report's heading and data tables.
#include <string>

#include "library/base/TestoNumero.h"
#include "library/dati/ControlliDati.h"
#include "library/dati/LeggiRecordComuni.h"
#include "library/dati/TestoDati.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/StampaIntestazione.h"
#include "plane_rect/StampeDatiRet.h"

#include "space/StatoSpa.h"

namespace qx {

namespace {

// The most grid nodes whose 3 degrees of freedom each still number within 32767.
constexpr int kMassimoNodiGraticcio = 32767 / 3;

// The fourth count: the number of grid nodes, or already frame 1's type ("R" or "G", any
// case), which means no grid.
void LeggiNumeroOTipo(StatoLettura& S, double& Numero, bool& ConGraticcio, std::string& Testo) {
  // The text goes back to the caller in either case, because a type found here is frame 1's and
  // can no longer be read from the data.
  LeggiDato(S, Testo);
  const std::string t = Maiuscolo(Testo);
  if (t == "R" || t == "G") {
    // Numero is left alone here, so the caller's 0 stands as the count.
    ConGraticcio = false;
    return;
  }
  NumeroDelCampo(S, Testo, Numero);
  ConGraticcio = true;
}

// The 16-bit limit is tested only when a count was given: 10922 nodes number up to 32766 and pass,
// while 10923 would reach 32769.
void LeggiConteggi(StatoLettura& S, StatoSpa& st, std::string& TipoPrimo) {
  double conteggi[4] = {0, 0, 0, 0};
  for (int k = 0; k < 3; ++k) LeggiNumero(S, conteggi[k]);
  LeggiNumeroOTipo(S, conteggi[3], st.ConGraticcio, TipoPrimo);
  AggiungiEco(S.eco, "numero di telai: " + Eco(S, conteggi[0]));
  AggiungiEco(S.eco, "numero di impalcati: " + Eco(S, conteggi[1]));
  AggiungiEco(S.eco, "numero di tipi di sezione: " + Eco(S, conteggi[2]));
  AggiungiEco(S.eco, "numero di nodi del graticcio di travi di fondazione " +
                         (st.ConGraticcio ? Eco(S, conteggi[3]) : std::string()));
  const char* cosa[4] = {"telai", "impalcati", "tipi di sezione", "nodi del graticcio"};
  // The checks come before the casts to int below, since converting a double outside the range of
  // int is undefined.
  for (int k = 0; k < 4; ++k) ControllaConteggioIntero(conteggi[k], cosa[k]);
  // Each grid node has three degrees of freedom, numbered in 16-bit fields of the grid table.
  if (st.ConGraticcio && conteggi[3] > kMassimoNodiGraticcio)
    InterrompiLettura("Esecuzione interrotta: Il numero di nodi del graticcio" +
                      TestoNumeroMessaggio(conteggi[3]) + " supera il massimo ammesso di" +
                      TestoNumeroMessaggio(kMassimoNodiGraticcio));
  st.NTelaiSpa = static_cast<int>(conteggi[0]);
  st.NImpalcati = static_cast<int>(conteggi[1]);
  st.NTipiSez = static_cast<int>(conteggi[2]);
  // ConGraticcio says that a count was given, not that it is positive: an explicit 0 leaves it
  // true with no nodes.
  st.NNodiGraticcio = st.ConGraticcio ? static_cast<int>(conteggi[3]) : 0;
}

void Dimensiona(StatoSpa& st) {
  // When Griglia() is false g is 0, which leaves no room for grid nodes in the grid table, the
  // system or the load vector.
  const int n = st.NImpalcati, g = st.Griglia() ? st.NNodiGraticcio : 0;
  st.Telai.Ridimensiona(0, st.NTelaiSpa);
  st.Sez.Dimensiona(st.NTipiSez);
  st.Graticcio.Dimensiona(g);
  st.K.Dimensiona(n, g);
  st.Caso.Dimensiona(n, g);
}

void LeggiElencoTelai(StatoLettura& S, StatoSpa& st, const std::string& TipoPrimo) {
  for (int i = 1; i <= st.NTelaiSpa; ++i) {
    PiantaTelaio& p = st.Telai(i);
    std::string tipo = TipoPrimo, direzione;
    // Without a grid count, frame 1's type was already taken as the fourth item, and reading again
    // would take its X as the type and shift the rest. After the counts 2 3 1 R the next item is
    // that X; after 2 3 1 0 it is the type.
    if (i != 1 || st.ConGraticcio) LeggiDato(S, tipo);
    LeggiNumero(S, p.X);
    LeggiNumero(S, p.Y);
    LeggiDato(S, direzione);
    // Stored in upper case because later comparisons with "R" are exact: an "r" kept as read would
    // be reread as a generic frame.
    p.Tipo = Maiuscolo(tipo);
    if (p.Tipo == "R") st.ConTelaiRet = true;
    AggiungiEco(S.eco, "Telaio: " + Eco(S, i));
    AggiungiEco(S.eco, "   Tipo: " + p.Tipo + "   x = " + Eco(S, p.X) + "   y = " + Eco(S, p.Y) +
                           "   Direzione (o angolo) = " + direzione);
    if (p.Tipo != "G" && p.Tipo != "R")
      InterrompiLettura("Esecuzione interrotta: Il codice " + TestoVisibile(p.Tipo) +
                        " che identifica la tipologia del telaio " + TestoNumeroMessaggio(i) +
                        " non è ammissibile");
    if (!AngoloDaDirezione(direzione, p.Angolo))
      InterrompiLettura("Esecuzione interrotta: La direzione (o angolo) \"" +
                        TestoVisibile(direzione) + "\" del telaio" + TestoNumeroMessaggio(i) +
                        " non è ammissibile");
  }
}

void StampaGraticcio(FileUscita& out, char sep, int NNodiGraticcio) {
  out.Riga();
  if (NNodiGraticcio != 0)
    out.Riga("E' presente un graticcio di travi di fondazione che consta di" +
             TestoNumeroRiga(NNodiGraticcio, sep) + "nodi");
  else
    out.Riga("Non è presente il graticcio di travi di fondazione");
}

}  // namespace

// The counts size the tables, which must have their rows before the frame list and the sections
// fill them.
void LeggiDatiSpa(StatoSpa& st) {
  StatoLettura& S = st.S;
  LeggiIntestazione(S, st.Titolo);
  std::string tipoPrimo;
  LeggiConteggi(S, st, tipoPrimo);
  Dimensiona(st);
  LeggiElencoTelai(S, st, tipoPrimo);
  LeggiMaterialeESezioni(st, st.Sez);
}

// Needs what LeggiDatiSpa has read. Each frame's row is joined from fixed pictures set under the
// column heading, so the pictures and the heading must change together.
void StampaDatiSpa(StatoSpa& st, const std::string& FI) {
  FileUscita& out = st.Report();
  StampaIntestazione(out, "DIVEDA 3.0", FI, st.Titolo);
  out.Riga("DATI GEOMETRICI DELL'INSIEME SPAZIALE");
  out.Riga();
  out.Riga("telaio   tipo    x (m)     y (m)   angolo (gradi)");
  out.Riga();
  std::string riga;
  for (int i = 1; i <= st.NTelaiSpa; ++i) {
    const PiantaTelaio& p = st.Telai(i);
    riga.clear();
    FormattaEtichetta(riga, kModello<" ###       ">, i);
    riga += p.Tipo;
    FormattaNumero(riga, kModello<"   ###.##     ">, p.X);
    FormattaNumero(riga, kModello<"###.##       ">, p.Y);
    FormattaNumero(riga, kModello<"####.##">, p.Angolo);
    out.Riga(riga);
  }
  // A count of 0 prints that there is no grid, while an omitted count prints nothing.
  if (st.ConGraticcio) StampaGraticcio(out, st.S.sep, st.NNodiGraticcio);
  StampaSezioni(out, st.Opz.DefTag, st.Sez);
  StampaModuli(out, st.S.sep, st.Opz.SistInt, st.Opz.DefTag, st.E, st.G);
}

}  // namespace qx
