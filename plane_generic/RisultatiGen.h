// Results of one solution of a generic plane frame (a load scheme, a mode or the modal
// envelope): displacements, member end actions, spring and support actions, nodal and
// traverso unbalance; and the member end actions sent to the result table OUTPUT.AST.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/risultati/TabelleOutput.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// What a results section prints: the displacements, the end forces and the nodal actions of one
// solution (CalcolaAzioniNodi).
struct SoluzioneGen {
  const Vettore& Spost;
  const ForzeEstremita& F;
  const AzioniNodi& Azioni;
};

// Caso: 0 (or a mode number) for a solution, -1 for the modal envelope (only displacements,
// member actions and spring actions). Every value too wide for its field is counted in `Campi`.
void StampaRisultatiGen(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int Caso,
                        const TelaioGenerico& T, const ModelloTelaio& M, const SoluzioneGen& Sol);

// One record of kind 4 per member (member, end nodes; M1, M2, V1, V2, N1, N2) into the
// current column of the result tables.
void ScriviRisultatiGen(TabelleRisultati& Tab, const TelaioGenerico& T, const ForzeEstremita& F);

}  // namespace qx
