// The rectangular-mesh frame as its data file describes it: column lines, floors, spans,
// storey heights and a section type for every beam, column and foundation tronco, with the
// optional rigid end lengths; and one load scheme of such a frame.
//
// Floors are numbered from the bottom (floor 1 the first above the base, floor NPiani the
// top) and listed from the top down in the data file. Column lines are numbered 1..NPilastri
// from the left; bay i lies between lines i and i + 1. The foundation beam, when present, runs
// under the feet in NPilastri + 1 tronchi: tronco 0 the left cantilever, tronco t (1 to
// NPilastri - 1) under bay t, tronco NPilastri the right cantilever.
#pragma once

#include <array>

#include "library/base/Matrice.h"

namespace qx {

struct TelaioRet {
  // Dimension record, as read, and the same counts as whole numbers for the tables.
  double NPilastri = 0, NPiani = 0, NTipiSez = 0, CodiceFondazione = 0;
  int nPil = 0, nPiani = 0, nSez = 0;
  int TrattiRigidi = 0;     // 0 none, 1 beams and columns, 2 also the foundation tronchi
  bool Fondazione = false;  // the frame stands on a foundation beam

  Vettore Numerazione;  // line 1..nPil: plan number of the column line
  Vettore Altezze;      // floor 1..nPiani: storey height, <= 0 when it varies by line
  bool AltVar = false;  // some floor has per-line heights
  Matrice AltezzeVar;   // (line, floor 0..nPiani): storey height at the line; floor 0 the base
  Vettore Luci;         // 0..nPil: bays 1..nPil - 1, cantilevers 0 and nPil

  // Section type numbers (0 = no member) as whole numbers.
  Array<int> SezTravi;     // (bay, floor)
  Array<int> SezPilastri;  // (line, floor): the column below the floor
  Array<int> FondSez;      // tronco 0..nPil
  Vettore FondB, FondK;    // tronco: soil contact width (m), Winkler modulus as read

  // Rigid end lengths (m): [1] left or bottom end, [2] right or top end.
  std::array<Matrice, 3> TrattiTravi;     // [k](bay, floor)
  std::array<Matrice, 3> TrattiPilastri;  // [k](line, floor)
  std::array<Vettore, 3> TrattiFond;      // [k](tronco)
};

// One load scheme: the four block flags and the tables the blocks fill. A fourth flag above
// 1 asks for a modal analysis with that many modes instead of horizontal forces.
struct SchemaCaricoRet {
  double ConCarVert = 0, ConMomNodi = 0, ConForzeVert = 0, ConForzeOriz = 0;
  Matrice CarVertTravi;       // (bay, floor): uniform vertical load py
  Vettore CarVertFond;        // tronco 0..nPil
  Matrice MomNodi;            // (line, floor)
  Vettore MomNodiFond;        // foundation node 0..nPil + 1
  Matrice ForzeVertNodi;      // (line, floor)
  Vettore ForzeVertNodiFond;  // foundation node 0..nPil + 1
  Vettore ForzeTraversi;      // traverso 1..NTraversi
};

// Table sizes from the counts (the counts must already be whole numbers): the frame tables
// after the dimension record, the scheme tables once the number of traversi is known.
void DimensionaTelaioRet(TelaioRet& T);
void DimensionaSchemaRet(const TelaioRet& T, int NTraversi, SchemaCaricoRet& C);

}  // namespace qx
