// Data tables of a generic plane frame report: nodes, members, the loads of one scheme and
// the traverso masses of a modal scheme. Every number goes through FormattaNumero.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_generic/LettoriGen.h"

namespace qx {

// The nodes' coordinates, restraint codes and spring constants.
void StampaNodiGen(FileUscita& out, const TelaioGenerico& T);

// The members with their sections (A/Chi with shear deformability DefTag), soil and rigid
// ends; the soil constant in the units of SistInt.
void StampaAsteGen(FileUscita& out, bool SistInt, bool DefTag, const TelaioGenerico& T);

// The loads of a scheme of Testa.NCarNodali nodal and Testa.NCarAste member loads on a frame
// of NNodi nodes and NAste members.
void StampaCarichiGen(FileUscita& out, bool SistInt, int NNodi, int NAste,
                      const TestaSchemaGen& Testa, const Matrice& CarNodi, const Matrice& CarAste);

void StampaMasseGen(FileUscita& out, int NTraversi, const Vettore& Masse);

}  // namespace qx
