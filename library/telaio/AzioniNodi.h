// The actions at the nodes of a solved plane frame, as its results report them: the forces of
// its elastic springs, the actions on its supports, the residuals left at its free components
// and the unbalance of each traverso equation.
#pragma once

#include "library/base/Matrice.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

struct AzioniNodi {
  Matrice Molle;      // (node, 1..3): constant times displacement at each "C" component, else 0
  Matrice Vincoli;    // (node, 1..3): the residual at each restrained ("1") component, else 0
  Matrice Squilibri;  // (node, 1..3): the residual less the spring force at the other components
  Vettore Traversi;   // (1..NGdlT): the sum of Squilibri(node, 1) over the nodes of the equation
};

// A from the displacements Spost and the nodal residuals Residui that the end forces left
// (SollecitazioniAste: support actions at restrained components, unbalance and spring forces
// at free ones). The tables of A are sized on the first call for the frame and kept.
void CalcolaAzioniNodi(const TelaioGenerico& T, const ModelloTelaio& M, const Vettore& Spost,
                       const Matrice& Residui, AzioniNodi& A);

}  // namespace qx
