// The model builder of a rectangular-mesh frame: its nodes, restraint codes, members and
// traverso chains in the generic plane-frame form, and the continuity check that a frame of
// inextensible columns must pass.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// Builds the generic plane-frame model G of T, whose section types G.Sez are already read:
// its tables are sized afresh (the sections kept), then come the node coordinates, the
// members (tronchi, beams, columns, absent and null sections skipped) with their types,
// sections, soil and rigid-end data, the restraint codes ("010" on beam and column nodes with
// inextensible columns, "000" otherwise, "100" on tronco nodes, "111" on the rest, and on
// tips and feet without a foundation beam) and the traverso chains (floor 1 first, each floor
// from the right, nodes from right to left, "111" nodes not listed). G.NAste and G.NTraversi
// are the numbers of members and traversi made.
void FormaSchemaRet(const TelaioRet& T, bool DefEst, TelaioGenerico& G);

// The refusals of a built model that would end in a zero pivot or a division by zero, or give
// results that mean nothing: a frame without members ("Esecuzione interrotta: Il telaio non ha
// aste"), a traverso chain that no member reaches ("Esecuzione interrotta: il traverso 2 del piano
// 3 non è collegato ad alcuna asta"), a tronco of width or soil modulus not positive, rigid ends
// that are negative or together as long as their member ("Esecuzione interrotta: campata 1
// 2piano 3tratti rigidi 2.5 2.5  non accettabili: negativi o, insieme, lunghi quanto l'asta o
// più"), and, with shear deformability, a beam or column section of shear area 0.
void ControllaModelloRet(const TelaioRet& T, const TelaioGenerico& G, bool DefTag);

// The line that names member `asta` of the model built from T when it has zero length, by its
// place, followed by `Dove` where a program has several frames (" del telaio  2"), and what
// an absent member takes: "Asta di lunghezza nulla: campata 1 2piano 3 (una campata o uno
// sbalzo senza asta ha la sezione tipo 0)", "Asta di lunghezza nulla: ritto 1piano 2 (un
// ritto senza pilastro ha la sezione tipo 0)".
std::string TestoAstaNullaRet(const TelaioRet& T, const SezioniTelaio& Sez, int asta,
                              const std::string& Dove = "");

// With inextensible columns every column must stand on a column or a fixed foot: an empty
// column position (type 0, or a null section type) under a column, or beside a beam at its
// floor or above, is refused with "Esecuzione interrotta: ritto  12piano  3tipo di sezione non
// ammissibile".
void VerificaContinuitaRitti(const TelaioRet& T, const SezioniTelaio& Sez);

}  // namespace qx
