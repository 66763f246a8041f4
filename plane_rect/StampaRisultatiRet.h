// One solved load case of a rectangular-mesh frame in the report and in the result tables:
// node displacements, end forces of beams, columns and foundation beam, nodal and traverso
// unbalance; and the records of the beams, columns and tronchi for the result tables.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"
#include "library/risultati/TabelleOutput.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_rect/RisultatiRet.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The solved model the printer reads besides the result tables.
struct SoluzioneRet {
  const TelaioGenerico& G;   // the built model: nodes, traversi
  const ModelloTelaio& M;    // its numbering
  const Vettore& Spost;      // m, rad
  const AzioniNodi& Azioni;  // the nodal residuals and traverso unbalance (CalcolaAzioniNodi)
};

// CodiceCaso < 0 (the modal envelope) prints the beam, column and foundation sections only;
// 0 or more (a static case or one mode) also the node displacements and the unbalance.
// Every value too wide for its field is counted in `Campi`.
void StampaRisultatiRet(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int CodiceCaso,
                        const TelaioRet& T, const SezioniTelaio& Sez, const RisultatiRet& R,
                        const SoluzioneRet& Sol);

// Records of kind 2 for the beams (bay, then floor from the top), 3 for the columns, then
// kind 2 at floor 0 for the tronchi, the cantilevers labelled 0, 0; absent members send none.
void ScriviRisultatiRet(TabelleRisultati& Tab, const TelaioRet& T, const SezioniTelaio& Sez,
                        const RisultatiRet& R);

}  // namespace qx
