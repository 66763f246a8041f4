/*
 * Turns the tokens of the data file into counts, nodes, traverso lists, loads and masses, and
 * echoes them. Tokens are consumed strictly in sequence, so the length of one record decides where
 * the next begins, and the readers must be called in the order of the records. Numbers arrive as
 * doubles, and one that serves as an index passes a range check before its cast to int. A refusal
 * goes through InterrompiLettura, and the code after it relies on that call not returning.
 */
#include "plane_generic/LettoriGen.h"

#include <cmath>

#include "library/base/TestoNumero.h"
#include "library/dati/ControlliDati.h"
#include "library/dati/LeggiRecordComuni.h"
#include "library/dati/TestoDati.h"
#include "library/matrici/Matrici.h"

namespace qx {

namespace {

// The finite test is needed because an infinity equals its own floor and would otherwise pass as
// whole.
bool Intero(double v) {
  return std::isfinite(v) && v == std::floor(v);
}

}  // namespace

void LeggiDimensioniGen(StatoLettura& S, int& NNodi, int& NAste, int& NTraversi, int& NTipiSez) {
  double letti[4];
  LeggiConteggiTelaio(S, "numero di tipi di sezione: ", "tipi di sezione", "", letti);
  NNodi = static_cast<int>(letti[0]);
  NAste = static_cast<int>(letti[1]);
  NTraversi = static_cast<int>(letti[2]);
  NTipiSez = static_cast<int>(letti[3]);
}

void LeggiNodiGen(StatoLettura& S, int NNodi, Array<Nodo>& Nodi, bool& VincoliElastici) {
  VincoliElastici = false;
  std::string codice, eco;  // eco: one buffer for every node's echo line
  for (int i = 1; i <= NNodi; ++i) {
    Nodo& n = Nodi(i);
    LeggiNumero(S, n.X);
    LeggiNumero(S, n.Y);
    LeggiDato(S, codice);
    n.CodVincolo = Maiuscolo(codice);
    const std::string& c = n.CodVincolo;
    RigaEco(S, eco, "nodo ", i, "   x = ", n.X, "   y = ", n.Y, "   vincolo ", c);
    for (int k = 1; k <= 3; ++k) {
      // A code shorter than three characters yields '\0' here and ends in the refusal below: "10"
      // is refused at k = 3. Characters after the third are not examined but stay in CodVincolo.
      const char ch = k <= static_cast<int>(c.size()) ? c[static_cast<std::size_t>(k - 1)] : '\0';
      double& costante = n.CostElastiche[static_cast<std::size_t>(k)];
      if (ch == '1' || ch == '0') {
        costante = 0;
      } else if (ch == 'C') {
        // Only a C takes a number from the file, so "C1C" is followed by two constants, stored for
        // k = 1 and k = 3.
        VincoliElastici = true;
        LeggiNumero(S, costante);
        AggiungiEco(S.eco, "      costante elastica " + Eco(S, k) + " = " + Eco(S, costante));
        // A negative spring would make the stiffness lose its meaning.
        if (costante < 0)
          InterrompiLettura("Esecuzione interrotta: La costante elastica " +
                            TestoNumeroMessaggio(k) + " del nodo " + TestoNumeroMessaggio(i) +
                            " è negativa");
      } else {
        InterrompiLettura("Esecuzione interrotta: Elemento " + TestoNumeroMessaggio(k) +
                          " del codice vincolo nodo " + TestoNumeroMessaggio(i) +
                          " non ammissibile ");
      }
    }
  }
}

void LeggiTraversiGen(StatoLettura& S, int NTraversi, Array<int>& GruppiTraversi) {
  if (NTraversi == 0) return;
  const int nTrav = NTraversi;
  const int nNodi = GruppiTraversi.Hi1() - nTrav;  // the table holds NNodi + NTraversi entries
  // Not reset between traversi: the lists 1 2 0 and 3 4 0 fill entries 1 to 6, and the closing
  // zeros are what later separates them.
  int p = 0;
  for (int t = 1; t <= nTrav; ++t) {
    std::string eco = "traverso orizzontale inestensibile" + Eco(S, t) + " :  ";
    double v;
    int nodiLetti = 0;  // a traverso needs at least one node
    do {
      ++p;
      LeggiNumero(S, v);
      // TestoNumeroMessaggio's form, appended in place
      const std::size_t inizio = eco.size();
      AccodaNumero(eco, v);
      // A non-negative number gets a blank in the place of the sign, which also keeps it apart
      // from the number before it.
      if (eco[inizio] != '-') eco.insert(inizio, 1, ' ');
      if (!Intero(v) || v < 0 || v > nNodi) {
        AggiungiEco(S.eco, eco);
        InterrompiLettura("Esecuzione interrotta: Nodo " + TestoNumeroMessaggio(v) +
                          " del traverso " + TestoNumeroMessaggio(t) + " non ammissibile");
      }
      // A 0 is accepted only after at least one node, because the results take each traverso's
      // equation from the first node of its list.
      if (v == 0 && nodiLetti == 0) {
        AggiungiEco(S.eco, eco);
        InterrompiLettura("Esecuzione interrotta: La lista dei nodi del traverso " +
                          TestoNumeroMessaggio(t) + " è vuota");
      }
      // Tested before the store. With 4 nodes and 2 traversi the table ends at entry 6, room for
      // four nodes in all and two closing zeros, so a node listed twice can make the lists too
      // long.
      if (p > GruppiTraversi.Hi1()) {
        AggiungiEco(S.eco, eco);
        InterrompiLettura("Esecuzione interrotta: La lista dei nodi del traverso " +
                          TestoNumeroMessaggio(t) + " è troppo lunga");
      }
      GruppiTraversi(p) = static_cast<int>(v);
      ++nodiLetti;
    } while (v != 0);
    AggiungiEco(S.eco, eco);
  }
}

void LeggiCarichiGen(StatoLettura& S, int NNodi, int NAste, TestaSchemaGen& Testa, Matrice& CarNodi,
                     Matrice& CarAste) {
  bool& Modale = Testa.Modale;
  double& NModi = Testa.NModi;
  int &NCarNodali = Testa.NCarNodali, &NCarAste = Testa.NCarAste;
  std::string campo;
  double nCarNodali = 0, nCarAste = 0;
  LeggiDato(S, campo);
  // The first field has two uses. Text beginning with M is the modal request, and the nodal load
  // count follows as a field of its own; otherwise this field already is that count.
  if (campo.empty() || (campo[0] != 'M' && campo[0] != 'm')) {
    // NModi keeps the value of an earlier scheme, so it has a meaning only while Modale is true.
    Modale = false;
    NumeroDelCampo(S, campo, nCarNodali);
  } else {
    Modale = true;
    const std::size_t uguale = campo.find('=');
    ValoreDelCampo(uguale == std::string::npos ? campo : campo.substr(uguale + 1), NModi);
    AggiungiEco(S.eco, "richiesta di analisi modale: \"" + campo + "\"");
    AggiungiEco(S.eco, "richiesta analisi modale con uso di " + Eco(S, NModi) + " modi");
    ControllaNumeroModi(NModi);
    LeggiNumero(S, nCarNodali);
  }
  LeggiNumero(S, nCarAste);
  ControllaConteggioIntero(nCarNodali, "carichi nodali");
  ControllaConteggioIntero(nCarAste, "carichi distribuiti sulle aste");
  NCarNodali = static_cast<int>(nCarNodali);
  NCarAste = static_cast<int>(nCarAste);
  // The same two tables serve every scheme and only the loaded rows are written below, so without
  // clearing them the loads of the previous scheme would remain.
  AzzeraMat(CarNodi);
  AzzeraMat(CarAste);
  std::string eco;  // one buffer for every load's echo line
  if (NCarNodali != 0) {
    AggiungiEco(S.eco, Eco(S, NCarNodali) + " carichi nodali");
    for (int r = 1; r <= NCarNodali; ++r) {
      double n, fx, fy, m;
      LeggiNumero(S, n);
      LeggiNumero(S, fx);
      LeggiNumero(S, fy);
      LeggiNumero(S, m);
      if (n > NNodi || n < 1 || !Intero(n))
        InterrompiLettura(
            "Esecuzione interrotta: Carico inaccettabile perch\u00e8\u201a applicato al nodo " +
            TestoNumeroMessaggio(n));
      const int i = static_cast<int>(n);
      // Assigned, not added: when two records name the same node, the last one holds. Member loads
      // below behave the same way.
      CarNodi(i, 1) = fx;
      CarNodi(i, 2) = fy;
      CarNodi(i, 3) = m;
      RigaEco(S, eco, "   nodo ", n, "   Fx = ", fx, "   Fy = ", fy, "   M = ", m);
    }
  }
  if (NCarAste != 0) {
    AggiungiEco(S.eco, Eco(S, NCarAste) + " carichi distribuiti sulle aste");
    for (int r = 1; r <= NCarAste; ++r) {
      double v, px, py;
      LeggiNumero(S, v);
      // The range test, the index and the echo all use the result of InteroPari, not the number as
      // read.
      const double m = InteroPari(v);
      LeggiNumero(S, px);
      LeggiNumero(S, py);
      if (m > NAste || m < 1)
        InterrompiLettura(
            "Esecuzione interrotta: Carico inaccettabile perch\u201a applicato all'asta " +
            TestoNumeroMessaggio(m));
      const int a = static_cast<int>(m);
      CarAste(a, 1) = px;
      CarAste(a, 2) = py;
      RigaEco(S, eco, "   asta ", m, "   px = ", px, "   py = ", py);
    }
  }
}

void LeggiMasseGen(StatoLettura& S, int NTraversi, Vettore& Masse) {
  for (int t = 1; t <= NTraversi; ++t) LeggiMassaTraverso(S, t, Masse(t));
}

}  // namespace qx
