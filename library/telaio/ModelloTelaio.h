// The stiffness model of one plane frame and the steps that build it.
//
// Equations: NGdlT traverso equations first, then (space frame feet) the foot equations up
// to NGdlTE, then every other free component up to NGdl. The first NGdlTE equations are
// retained: KTT (0..NGdlTE, 0..NGdlTE, upper triangle) holds them, KTA (0..NGdlTE,
// 0..NGdl - NGdlTE) couples them to the others, KAA (0..NGdl - NGdlTE, 0..Banda) holds the
// others in band form. After the condensation KTT holds the condensed stiffness of the
// retained equations and KCond its full symmetric copy, kept for the modes; the plane
// programs then factorise KTT, so that every load scheme and every mode reuses the factors.
#pragma once

#include <string>
#include <vector>

#include "library/aste/LavoroAsta.h"
#include "library/aste/MemoriaRigidezze.h"
#include "library/base/Matrice.h"
#include "library/solutori/TriangK2.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// Work arrays of the member loops (assembly, load vector, end forces), made once per model
// so that no member allocates anything, and the stiffness of the kinds of member formed last,
// which the assembly and the end forces of every scheme and mode take again.
struct LavoroTelaio {
  LavoroAsta Asta;
  MemoriaRigidezze Rigidezze;
  Matrice RotAsta{0, 6, 0, 6};
  Matrice RotAstaT{0, 6, 0, 6};
  Matrice KGlobAsta{0, 6, 0, 6};
  Matrice F{0, 6, 0, 1};
  Matrice FG{0, 6, 0, 1};
  Array<int> NodiElemento{0, 2};
};

struct ModelloTelaio {
  Array<int> Gdl;  // (node 0..NNodi, 0..3): equation of x, y, rotation; 0 when restrained
  int NGdlT = 0, NGdlTE = 0, NGdl = 0, Banda = 0;
  Matrice KTT, KTA, KAA;
  Matrice KCond;          // (0..NGdlTE, 0..NGdlTE), both triangles
  DiagonaleK2 Diagonale;  // KTT's diagonal as assembled, for the pivots of the factorisation
  // UltimaColonna[t - 1]: the last column of KTA that a member couples retained equation t to
  // (0: none). The assembly writes nothing to its right, the condensation fills only leftwards.
  std::vector<int> UltimaColonna;
  // UltimaColonna for TriangK2 and RisolveK2 when it holds one entry per retained equation,
  // else nullptr (blocks sized or read back without an assembly).
  const int* Ultime() const {
    const bool valide = NGdlTE > 0 && static_cast<int>(UltimaColonna.size()) == NGdlTE;
    return valide ? UltimaColonna.data() : nullptr;
  }
  bool RisultatiNonFiniti = false;  // some solution held a value that is not a finite number
  LavoroTelaio Lavoro;
};

// Sizes KTT, KTA and KAA from the counts of NumeraGdl, all zero (UltimaColonna emptied).
void DimensionaBlocchi(ModelloTelaio& M);

// Adds every member's stiffness by its type (shear deformability when DefTag is true), and
// the springs when the frame has some, into the blocks. A member of zero length ends the
// program with ErroreAstaNulla naming it (NominaAstaNulla turns the number into words).
void AssemblaTelaio(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M);

// Condenses the non-retained equations out (TriangK2 phase 1) and keeps the symmetric copy
// KCond of the condensed retained block. A zero pivot ends the program with the solver's
// message and a line naming the node and component, or the traverso, that has no stiffness,
// followed by `Dove` where a program has several frames (" del telaio  2").
void CondensaModello(const TelaioGenerico& T, ModelloTelaio& M, const std::string& Dove = "");

// Factorises the condensed retained block (TriangK2 phase 2); nothing when there is none. A
// zero pivot ends the program as in CondensaModello.
void FattorizzaModello(const TelaioGenerico& T, ModelloTelaio& M);

// The whole model of a plane program: numbering without feet, blocks, assembly,
// condensation and factorisation (a member of zero length as in AssemblaTelaio).
void FormaModello(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M);

}  // namespace qx
