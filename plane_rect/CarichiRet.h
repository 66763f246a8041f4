// Loads and results of a rectangular-mesh frame in the terms of the generic plane-frame
// model: a load scheme into nodal and member loads, a solution back onto beams, columns,
// foundation tronchi and traversi.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_rect/RisultatiRet.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The model G built from T (FormaSchemaRet) gives the nodes, traversi and section types.
//
// CarNodi (node, 1..3) and CarAste (member, 1..2) cleared, then filled from the blocks whose
// flag is exactly 1: vertical loads of present tronchi and beams (py, in member order),
// nodal moments and vertical forces of nodes not coded "111", and the horizontal force of
// each traverso on the first node of its list.
void FormaCarichiRet(const TelaioRet& T, const TelaioGenerico& G, const SchemaCaricoRet& C,
                     Matrice& CarAste, Matrice& CarNodi);

// One solution into R: the traverso displacements from Spost at the first node of each list,
// and the end forces of every present member at its position. With inextensible columns
// (DefEst false) the axial force of a column is the sum of the vertical residuals CarNodi
// (node, 2) of its top node and of every node of its line above, rebuilt from zero. Cells of
// absent members are not written.
void DistribuisciRisultatiRet(const TelaioRet& T, bool DefEst, const TelaioGenerico& G,
                              const Array<int>& Gdl, const Vettore& Spost, const Matrice& CarNodi,
                              const ForzeEstremita& F, RisultatiRet& R);

}  // namespace qx
