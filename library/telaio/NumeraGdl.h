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

namespace qx {

// One record of a frame's foot table: the column, the frame node at its foot and the
// equations of the foot's vertical displacement and rotation.
struct PiedeTelaio {
  int Colonna = 0;
  int Nodo = 0;
  int GdlVerticale = 0;
  int GdlRotazione = 0;
};

// Fills Gdl (sized by the caller 0..NNodi, 0..3) and the counts:
// NGdlT traverso equations (1..NGdlT), NGdlTE retained equations (traverso then foot
// equations), NGdl equations in all, Banda stored diagonals of the non-retained block.
// TipoAsta and CodVincolo are used from 1; Estremi is (member, end), 8 ends for "Q8";
// GruppiTraversi holds the groups one after another from 1, each list closed by 0.
// The foot pass runs only when ConPiedi is true and NPiedi is not 0.
// A node number outside its table, a group list without its closing 0 or tables smaller
// than the counts end the program (ErroreFatale) instead of being read out of bounds.
void NumeraGdl(int NNodi, int NAste, int NTraversi, const Array<std::string>& TipoAsta,
               const Array<int>& Estremi, const Array<std::string>& CodVincolo,
               const Array<int>& GruppiTraversi, Array<int>& Gdl, int& NGdlT, int& NGdl, int& Banda,
               Array<PiedeTelaio>& PiediTelaio, bool ConPiedi, int NPiedi, int& NGdlTE);

// Records equation NumGdl of frame node Nodo in the first foot record of that node: in the
// vertical-displacement field for K = 2, in the rotation field for K = 3. Returns whether
// such a record exists; without one nothing changes.
bool RegistraGdlNodo(Array<PiedeTelaio>& PiediTelaio, int Nodo, int NumGdl, int K);

}  // namespace qx
