// The foundation grid of a space frame and the feet of its plane frames.
//
// Every column that reaches the grid is known by its plan number; each distinct column is one
// grid node with three degrees of freedom (vertical displacement, rotation about x, rotation
// about y), numbered 3e - 2, 3e - 1, 3e for the e-th node registered. A frame's foot table
// (PiedeTelaio records: column, frame node, the frame's retained equations of the foot's
// vertical displacement and rotation, 0 where it has none) ties its feet to the grid.
#pragma once

#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"
#include "library/telaio/NumeraGdl.h"

namespace qx {

struct NodoGraticcio {
  int Colonna = 0;  // plan number of the column; 0 while the entry is free
  int GdlVerticale = 0;
  int GdlRotX = 0;
  int GdlRotY = 0;
};

struct TabellaGraticcio {
  Array<NodoGraticcio> Nodi;  // 1..NNodiGraticcio
  int Usati = 0;              // entries taken so far
  void Dimensiona(int NNodiGraticcio) {
    Nodi.Ridimensiona(0, NNodiGraticcio);
    Usati = 0;
  }
};

// Registers the column as a grid node unless it is one already; false when it is new and
// every entry is taken.
bool RegistraNodoGraticcio(int Colonna, TabellaGraticcio& Tab);
// The first entry of the column, 0 when there is none.
int CercaPilastro(int Colonna, const TabellaGraticcio& Tab);

// A plan number that can name a grid column: a whole number from 1 to 32767.
bool ColonnaAmmissibile(double Colonna);

// The n foot pairs (frame node, column) of generic frame NumTelaio, whose nodes and traversi
// T holds, into a new foot table 1..n, each column registered in the grid. One echo line per
// pair. A node outside 1..NNodi, given twice or belonging to a traverso, a column that is not
// a plan number, a column already under another foot of the frame, or a new column when the
// grid is full: the run is refused.
void LeggiNodiGraticcio(StatoLettura& S, int n, const TelaioGenerico& T, int NumTelaio,
                        TabellaGraticcio& Tab, Array<PiedeTelaio>& PiediTelaio);

// The column lines 1..NPilastri of rectangular-mesh frame NumTelaio registered in the grid by
// their plan numbers Numerazione. A plan number that cannot name a column, two lines with one
// plan number, or a new column when the grid is full: the run is refused.
void RegistraPilastriRet(int NPilastri, const Vettore& Numerazione, int NumTelaio,
                         TabellaGraticcio& Tab);
// Once every frame is read: each grid node must be a column that some frame registered (a
// node that nothing stiffens would leave the grid without stiffness there); the run is
// refused naming both counts.
void ControllaGraticcioCompleto(const TabellaGraticcio& Tab);
// The foot table of a rectangular-mesh frame, 0..NPilastri: entry l has column Numerazione(l)
// and node l + 1, the base node of line l; its equations are left to the numbering.
void NumeraPiediRet(int NPilastri, const Vettore& Numerazione, Array<PiedeTelaio>& PiediTelaio);

enum class TipoPiede { Abbassamento, Rotazione };
enum class TipoGdlGrat { Verticale, RotX, RotY };

// The kind of the frame's retained equation Gdl and the column of its foot. An equation that
// no foot carries ends the program (ErroreFatale).
TipoPiede TipoGdlPiede(int Gdl, const Array<PiedeTelaio>& PiediTelaio, int& Colonna);
// The column and the kind of grid degree of freedom d. One that no grid node carries ends the
// program with "errore pilastro non trovato".
void TipoGdlGraticcio(int d, const TabellaGraticcio& Tab, int& Colonna, TipoGdlGrat& Tipo);
// Mode 1: Chiave a column, the index of its first foot (0 when none). Mode 2: Chiave a retained
// equation, the node of the first foot whose vertical (Chiave becomes 2) or else rotation
// (Chiave becomes 3) field holds it, 0 when none (Chiave unchanged). Other modes: 0.
int CercaPiedeTelaio(const Array<PiedeTelaio>& PiediTelaio, int& Chiave, int Modo);

}  // namespace qx
