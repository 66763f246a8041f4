// Refusals of a frame's tables that no single record shows but that would make its results
// meaningless, shared by every program that analyses frames of the generic kind. Each refuses
// the data with its "Esecuzione interrotta: ..." message through InterrompiLettura, and
// returns when the tables are acceptable.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// A traverso holding a node restrained in x would get no equation, and every horizontal load
// on its other nodes would vanish from the analysis: refused, naming the traverso and the node
// ("Esecuzione interrotta: Il nodo  4 del traverso  1<Dove> è vincolato in direzione x", Dove
// naming the frame where a program has several, as " del telaio  2"). Called once the nodes
// and the traverso lists have been read.
void ControllaTraversi(const TelaioGenerico& T, const std::string& Dove = "");

// Members the analysis cannot take: a type without a stiffness ("Q8"), refused with
// TestoTipoAstaNonAnalizzabile, and, with shear deformability (DefTag), a member whose
// stiffness would divide by a shear area of 0 ("Esecuzione interrotta: Area a taglio nulla
// per la trave  3").
void ControllaAsteAnalizzabili(const TelaioGenerico& T, bool DefTag);

// Members read: a null section (A = 0 and I = 0) has no stiffness at all, and rigid ends that
// reach the member's length leave nothing to deform. A member of zero length is left to the
// member geometry, which ends the program on it.
void ControllaAsteTelaio(const TelaioGenerico& T);

// The member loads of a scheme: a loaded member other than a pendulum ("P") whose section has
// no inertia cannot carry the fixed-end moments of its load.
void ControllaCarichiAste(const TelaioGenerico& T, const Matrice& CarAste);

}  // namespace qx
