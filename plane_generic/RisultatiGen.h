// Results of one solution of a generic plane frame (a load scheme, a mode or the modal
// envelope): displacements, member end actions, spring and support actions, nodal and
// traverso unbalance; and the member end actions sent to the result table OUTPUT.AST.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/risultati/TabelleOutput.h"
#include "library/telaio/ForzeEstremita.h"

namespace qx {

// Caso: 0 (or a mode number) for a solution, -1 for the modal envelope (only displacements,
// member actions and spring actions). AzioniNodi enters with the nodal residuals and leaves
// with the spring forces subtracted and the restrained entries zeroed. Every value too wide
// for its field is counted in `Campi`.
void StampaRisultatiGen(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int Caso, int NNodi,
                        int NAste, int NTraversi, int NGdlT, const Array<std::string>& CodVincolo,
                        const Matrice& CostElastiche, const Array<int>& GruppiTraversi,
                        const Array<int>& Gdl, const Vettore& Spost, const ForzeEstremita& F,
                        Matrice& AzioniNodi);

// One record of kind 4 per member (member, end nodes; M1, M2, V1, V2, N1, N2) into the
// current column of the result tables.
void ScriviRisultatiGen(TabelleRisultati& Tab, const Array<int>& Estremi, int NAste,
                        const ForzeEstremita& F);

}  // namespace qx
