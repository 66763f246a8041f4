// Degree-of-freedom numbering of a plane frame.
//
// Equations are numbered traverso groups first (one horizontal equation shared by every node
// of a group, 0 for a group with a node restrained in x), then, when asked for, the vertical
// displacement and rotation of each frame foot standing on a foundation grid (foot nodes in
// ascending node number), then every other free component node by node in the order x, y,
// rotation. The band width of the non-retained block follows from the members' end nodes.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// One record of a frame's foot table: the column, the frame node at its foot and the
// equations of the foot's vertical displacement and rotation.
struct PiedeTelaio {
  int Colonna = 0;
  int Nodo = 0;
  int GdlVerticale = 0;
  int GdlRotazione = 0;
};

// Sizes M.Gdl (0..NNodi, 0..3) and fills it and the counts of the model: NGdlT traverso
// equations (1..NGdlT), NGdlTE retained equations (traverso then foot equations), NGdl
// equations in all, Banda stored diagonals of the non-retained block. Without feet NGdlTE
// is NGdlT. A "Q8" member has 8 ends.
// A node number outside its table, a traverso list without its closing 0 or tables smaller
// than the counts end the program (ErroreFatale) instead of being read out of bounds.
void NumeraGdl(const TelaioGenerico& T, ModelloTelaio& M);

// The same with the foot pass: the vertical displacement and rotation of every node that
// has a record in PiediTelaio (records 1..NPiedi) are numbered after the traversi, in
// ascending node number, and recorded in its record (RegistraGdlNodo). NPiedi 0: no feet.
void NumeraGdl(const TelaioGenerico& T, ModelloTelaio& M, Array<PiedeTelaio>& PiediTelaio,
               int NPiedi);

// Records equation NumGdl of frame node Nodo in the first foot record of that node: in the
// vertical-displacement field for K = 2, in the rotation field for K = 3. Returns whether
// such a record exists; without one nothing changes.
bool RegistraGdlNodo(Array<PiedeTelaio>& PiediTelaio, int Nodo, int NumGdl, int K);

}  // namespace qx
