// The results of one solution of a rectangular-mesh frame, by position: the horizontal
// displacement of each traverso and the end forces of beams, columns and foundation tronchi.
// Forces are in the load units (kN and kNm, or t and tm), displacements in m, with the sign
// convention of the member end forces (end 1 the left end of beams and tronchi and the
// bottom end of columns, N positive in tension). The twelve force tables travel together, so
// that no two of them can be swapped in a call.
#pragma once

#include "library/base/Matrice.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

struct RisultatiRet {
  Vettore SpostTrav;  // traverso 1..NTraversi (m)
  // Beams (bay 1..nPil - 1, floor 1..nPiani): moments and shears at the left and right ends.
  Matrice MsinTravi, MdesTravi, VsinTravi, VdesTravi;
  // Columns (line 1..nPil, floor 1..nPiani; floor f is the storey below floor f): moments at
  // the bottom and at the top, shear, axial force.
  Matrice MinfPilastri, MsupPilastri, VPilastri, SforzoPilastri;
  // Foundation tronchi 0..nPil: moments and shears at the left and right ends.
  Vettore MsinFond, MdesFond, VsinFond, VdesFond;
};

// Sizes every table for the frame, all cells 0.
void DimensionaRisultatiRet(const TelaioRet& T, int NTraversi, RisultatiRet& R);

}  // namespace qx
