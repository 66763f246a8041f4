// Data tables of a generic plane frame report: nodes, members, the loads of one scheme and
// the traverso masses of a modal scheme. Every number goes through FormattaNumero.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// The nodes' coordinates, restraint codes and spring constants.
void StampaNodiGen(FileUscita& out, const TelaioGenerico& T);

// The members with their sections (A/Chi with shear deformability DefTag), soil and rigid
// ends; the soil constant in the units of SistInt.
void StampaAsteGen(FileUscita& out, bool SistInt, bool DefTag, const TelaioGenerico& T);

void StampaCarichiGen(FileUscita& out, bool SistInt, int NNodi, int NAste, int NCarNodali,
                      int NCarAste, const Matrice& CarNodi, const Matrice& CarAste);

void StampaMasseGen(FileUscita& out, int NTraversi, const Vettore& Masse);

}  // namespace qx
