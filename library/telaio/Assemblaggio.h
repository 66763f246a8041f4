// Assembly of a frame's stiffness into the blocks KTT, KTA, KAA.
//
// The equations are split at the retained count NR (passed as NGdlT): KTT (0..NR, 0..NR)
// holds the retained terms, upper triangle only; KTA (0..NR, 0..NGdl - NR) couples them to
// the others; KAA (0..NGdl - NR, 0..Banda) holds the others in band form, KAA(i, d + 1) being
// the term (NR + i, NR + i + d). Terms below the diagonal and outside the band are dropped.
// The caller sizes the blocks, all zero, before the first term.
//
// An equation or node number that would fall outside the blocks or tables, or blocks smaller
// than NR and Banda ask for, end the program (ErroreFatale) instead of writing out of bounds.
#pragma once

#include "library/base/Matrice.h"
#include "library/dati/Nodo.h"

namespace qx {

// The blocks a stiffness is assembled into: NR (NGdlT) retained equations, Banda stored
// diagonals of the others.
struct BlocchiRigidezza {
  int NGdlT, Banda;
  Matrice& KTT;
  Matrice& KTA;
  Matrice& KAA;
};

// Adds Valore to the stored term (I, J); nothing when I > J or the term lies outside the band.
void AssemblaTermine(int I, int J, double Valore, const BlocchiRigidezza& K);

// Adds the element matrix KElemento (3 x NNodiEl, rows and columns node by node in the order
// x, y, rotation, global axes; both triangles read) of the nodes NodiElemento(1..NNodiEl).
// Restrained components (equation 0) contribute nothing. Allocates nothing for elements of
// up to 8 nodes.
void AssemblaRigidezza(int NNodiEl, const Array<int>& NodiElemento, const Array<int>& Gdl,
                       const Matrice& KElemento, const BlocchiRigidezza& K);

// Adds the spring constants CostElastiche[1..3] of nodes 1..NNodi to the diagonal terms of
// their free components (a constant 0 changes nothing).
void AssemblaVincoliElastici(int NNodi, const Array<Nodo>& Nodi, const Array<int>& Gdl,
                             const BlocchiRigidezza& K);

}  // namespace qx
