/*
 * Builds the list of columns that carry the foundation grid and ties the feet of each plane frame
 * to it, so that a column shared by several frames becomes a single grid node. Feet come either
 * from pairs read from the input or from the plan numbers of a rectangular mesh; both routes check
 * the number before registering it. Registration must be finished for all frames before the
 * completeness check. The later lookups turn an equation number back into a foot or a column, and
 * need the foot equations filled in first.
 */
#include "space/Graticcio.h"

#include <cmath>
#include <string>

#include "library/base/FineAnticipata.h"
#include "library/base/TestoNumero.h"

namespace qx {

namespace {

// The messages append this straight after a word, so they rely on the text bringing its own
// leading space.
std::string Msg(double v) {
  return TestoNumeroMessaggio(v);
}

// Registers a column of frame NumTelaio; the run is refused when the grid is full.
void Registra(int Colonna, int NumTelaio, TabellaGraticcio& Tab) {
  if (RegistraNodoGraticcio(Colonna, Tab)) return;
  InterrompiLettura("Esecuzione interrotta: Il pilastro" + Msg(Colonna) + " del telaio" +
                    Msg(NumTelaio) + " non trova posto nel graticcio di fondazione, che ha" +
                    Msg(Tab.Nodi.Hi1()) + " nodi");
}

// Two feet of one frame on one column would couple through one grid node with the cross
// terms counted once instead of twice.
[[noreturn]] void RifiutaColonnaDoppia(int NumTelaio, int Colonna) {
  InterrompiLettura("Esecuzione interrotta: Due piedi del telaio" + Msg(NumTelaio) +
                    " poggiano sul pilastro" + Msg(Colonna));
}

// The traverso of the frame that holds the node, 0 when none does.
int TraversoDelNodo(const TelaioGenerico& T, int Nodo) {
  // GruppiTraversi lists the nodes of each traverso one after another, a 0 closing each group. The
  // inner loop stops on that 0 and the outer ++p steps over it. With 4 5 0 6 7 0, node 6 is missed
  // in group 1 (p stops at 3) and found at p = 4 with t = 2.
  int p = 1;
  for (int t = 1; t <= T.NTraversi; ++t, ++p)
    for (; p <= T.GruppiTraversi.Hi1() && T.GruppiTraversi(p) != 0; ++p)
      if (T.GruppiTraversi(p) == Nodo) return t;
  return 0;
}

}  // namespace

bool RegistraNodoGraticcio(int Colonna, TabellaGraticcio& Tab) {
  // The lookup precedes the capacity test, so a column already registered is accepted even when
  // the grid is full. The second new column gets e = 2 and equations 4, 5 and 6.
  if (CercaPilastro(Colonna, Tab) != 0) return true;
  if (Tab.Usati >= Tab.Nodi.Hi1()) return false;
  const int e = ++Tab.Usati;
  NodoGraticcio& nodo = Tab.Nodi(e);
  nodo.Colonna = Colonna;
  nodo.GdlVerticale = 3 * e - 2;
  nodo.GdlRotX = 3 * e - 1;
  nodo.GdlRotY = 3 * e;
  return true;
}

int CercaPilastro(int Colonna, const TabellaGraticcio& Tab) {
  for (int e = 1; e <= Tab.Usati; ++e)
    if (Tab.Nodi(e).Colonna == Colonna) return e;
  return 0;
}

bool ColonnaAmmissibile(double Colonna) {
  // NaN fails the comparisons and is rejected; the upper bound keeps the later conversion to int
  // in range.
  return Colonna >= 1 && Colonna <= 32767 && Colonna == std::floor(Colonna);
}

void LeggiNodiGraticcio(StatoLettura& S, int n, const TelaioGenerico& T, int NumTelaio,
                        TabellaGraticcio& Tab, Array<PiedeTelaio>& PiediTelaio) {
  const int NNodi = T.NNodi;
  PiediTelaio.Ridimensiona(0, n);
  for (int k = 1; k <= n; ++k) {
    double nodo = 0, colonna = 0;
    LeggiNumero(S, nodo);
    LeggiNumero(S, colonna);
    // The echo precedes the checks, so a refused pair still appears in it.
    AggiungiEco(S.eco, "il nodo " + TestoNumero(nodo, S.sep) + "è il piede del ritto N° " +
                           TestoNumero(colonna, S.sep));
    // Tested as a double and in negated form, so that NaN is refused too and the casts below only
    // see whole numbers in range.
    if (!(nodo >= 1 && nodo <= NNodi && nodo == std::floor(nodo)))
      InterrompiLettura("Esecuzione interrotta: Nodo" + Msg(nodo) +
                        " inaccettabile come piede del telaio" + Msg(NumTelaio));
    if (!ColonnaAmmissibile(colonna))
      InterrompiLettura("Esecuzione interrotta: Numero di pilastro" + Msg(colonna) +
                        " inaccettabile per il piede del telaio" + Msg(NumTelaio));
    const int nd = static_cast<int>(nodo), col = static_cast<int>(colonna);
    // A floor node on the grid would follow the ground while the frame's real foot floats.
    if (const int t = TraversoDelNodo(T, nd); t != 0)
      InterrompiLettura("Esecuzione interrotta: Il nodo" + Msg(nd) + " del traverso" + Msg(t) +
                        " del telaio" + Msg(NumTelaio) +
                        " non può essere un piede sul graticcio di fondazione");
    // Only entries 1 to k - 1 are filled at this point. A pair repeated in full is reported as a
    // repeated node, since that test comes first.
    for (int j = 1; j < k; ++j) {
      if (PiediTelaio(j).Nodo == nd)
        InterrompiLettura("Esecuzione interrotta: Il nodo" + Msg(nd) +
                          " è dato due volte come piede del telaio" + Msg(NumTelaio));
      if (PiediTelaio(j).Colonna == col) RifiutaColonnaDoppia(NumTelaio, col);
    }
    PiediTelaio(k).Nodo = nd;
    PiediTelaio(k).Colonna = col;
    Registra(col, NumTelaio, Tab);
  }
}

void RegistraPilastriRet(int NPilastri, const Vettore& Numerazione, int NumTelaio,
                         TabellaGraticcio& Tab) {
  for (int l = 1; l <= NPilastri; ++l) {
    const double numero = Numerazione(l);
    if (!ColonnaAmmissibile(numero))
      InterrompiLettura("Esecuzione interrotta: Numero di pilastro" + Msg(numero) +
                        " inaccettabile per il ritto" + Msg(l) + " del telaio" + Msg(NumTelaio));
    // Exact comparison of doubles is sound here, because both values have already passed as whole
    // numbers.
    for (int j = 1; j < l; ++j)
      if (Numerazione(j) == numero) RifiutaColonnaDoppia(NumTelaio, static_cast<int>(numero));
    Registra(static_cast<int>(numero), NumTelaio, Tab);
  }
}

void ControllaGraticcioCompleto(const TabellaGraticcio& Tab) {
  // Registration never goes past the last entry, so a shortfall is the only mismatch possible.
  if (Tab.Usati < Tab.Nodi.Hi1())
    InterrompiLettura("Esecuzione interrotta: Il graticcio di fondazione ha" + Msg(Tab.Nodi.Hi1()) +
                      " nodi, ma i pilastri distinti dei telai sono" + Msg(Tab.Usati));
}

void NumeraPiediRet(int NPilastri, const Vettore& Numerazione, Array<PiedeTelaio>& PiediTelaio) {
  PiediTelaio.Ridimensiona(0, NPilastri);
  for (int l = 1; l <= NPilastri; ++l) {
    // The cast has no check of its own: Numerazione must already have passed RegistraPilastriRet.
    PiediTelaio(l).Colonna = static_cast<int>(Numerazione(l));
    PiediTelaio(l).Nodo = l + 1;
  }
}

TipoPiede TipoGdlPiede(int Gdl, const Array<PiedeTelaio>& PiediTelaio, int& Colonna) {
  // The search skips entry 0, which is no foot. Since 0 in a foot's field means no such equation,
  // Gdl must be 1 or more.
  for (int r = PiediTelaio.Lo1() < 1 ? 1 : PiediTelaio.Lo1(); r <= PiediTelaio.Hi1(); ++r) {
    const PiedeTelaio& p = PiediTelaio(r);
    if (p.GdlVerticale == Gdl || p.GdlRotazione == Gdl) {
      Colonna = p.Colonna;
      return p.GdlVerticale == Gdl ? TipoPiede::Abbassamento : TipoPiede::Rotazione;
    }
  }
  throw ErroreFatale("Errore in TipoGdlPiede non è stato trovato il piede");
}

void TipoGdlGraticcio(int d, const TabellaGraticcio& Tab, int& Colonna, TipoGdlGrat& Tipo) {
  // Stopping at Usati leaves out the free entries, whose fields are 0. With d = 5 the second node
  // matches through GdlRotX.
  for (int e = 1; e <= Tab.Usati; ++e) {
    const NodoGraticcio& n = Tab.Nodi(e);
    if (n.GdlVerticale == d || n.GdlRotX == d || n.GdlRotY == d) {
      Colonna = n.Colonna;
      Tipo = n.GdlVerticale == d ? TipoGdlGrat::Verticale
             : n.GdlRotX == d    ? TipoGdlGrat::RotX
                                 : TipoGdlGrat::RotY;
      return;
    }
  }
  throw ErroreFatale("errore pilastro non trovato");
}

int CercaPiedeTelaio(const Array<PiedeTelaio>& PiediTelaio, int& Chiave, int Modo) {
  if (Modo != 1 && Modo != 2) return 0;
  for (int r = PiediTelaio.Lo1() < 1 ? 1 : PiediTelaio.Lo1(); r <= PiediTelaio.Hi1(); ++r) {
    const PiedeTelaio& p = PiediTelaio(r);
    if (Modo == 1) {
      if (p.Colonna == Chiave) return r;
    } else if (p.GdlVerticale == Chiave) {
      // Chiave is overwritten with the kind, so a caller must reload it before searching again.
      Chiave = 2;
      return p.Nodo;
    } else if (p.GdlRotazione == Chiave) {
      Chiave = 3;
      return p.Nodo;
    }
  }
  return 0;
}

}  // namespace qx
