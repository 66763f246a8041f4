// Readers of the records that only a generic plane frame has: counts, nodes, traversi, one
// load scheme and the traverso masses of a modal scheme. They read the data file through the
// token reader, append echo lines and refuse bad data as every reader does (StatoLettura).
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/Nodo.h"
#include "library/dati/StatoLettura.h"

namespace qx {

// The four counts NNodi, NAste, NTraversi, NTipiSez; four echo lines (the counts as read).
// A count that is negative, not a whole number or beyond 32767 is refused; the counts are
// written only when all four are accepted.
void LeggiDimensioniGen(StatoLettura& S, int& NNodi, int& NAste, int& NTraversi, int& NTipiSez);

// NNodi node records: x, y, restraint code (stored upper-cased), one spring constant for each
// "C" of the code, into Nodi(1..NNodi). VincoliElastici becomes true when some node has a
// "C".
void LeggiNodiGen(StatoLettura& S, int NNodi, Array<Nodo>& Nodi, bool& VincoliElastici);

// NTraversi node lists, each closed by 0, one after another into GruppiTraversi from index 1.
// GruppiTraversi is sized 0..NNodi + NTraversi by the caller, which gives the number of
// nodes: a node number must be a whole number 1..NNodi, a list must hold at least one node,
// and the lists must fit the table.
void LeggiTraversiGen(StatoLettura& S, int NTraversi, Array<int>& GruppiTraversi);

// The head of a load scheme: whether it asks for a modal analysis and with how many modes
// (as read; compared with the dynamic degrees of freedom, then taken whole), and the counts of
// its nodal and member loads.
struct TestaSchemaGen {
  bool Modale = false;
  double NModi = 0;
  int NCarNodali = 0, NCarAste = 0;
};

// One load scheme up to its member loads: an optional modal request "M=n", the two counts,
// the nodal and the member load records. CarNodi and CarAste are cleared and filled.
// Testa.NModi is written only for a modal request; a number of modes below 1 or not whole is
// refused (its comparison with the frame's dynamic degrees of freedom is the caller's).
// The load counts must be whole numbers 0..32767.
void LeggiCarichiGen(StatoLettura& S, int NNodi, int NAste, TestaSchemaGen& Testa, Matrice& CarNodi,
                     Matrice& CarAste);

// The NTraversi traverso masses (t) of a modal scheme; a mass that is not positive is refused.
void LeggiMasseGen(StatoLettura& S, int NTraversi, Vettore& Masse);

}  // namespace qx
