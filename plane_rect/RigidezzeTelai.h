// Storey stiffness of the telai of a rectangular-mesh frame: runs of adjacent column lines
// held together by beams, and for each the storey shear of its columns, the floor's relative
// displacement and their ratio.
#pragma once

#include <vector>

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"
#include "library/telaio/RigidezzaPiano.h"
#include "plane_rect/RisultatiRet.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The last column line of each telaio, in order (at least one telaio, of every line when
// each bay has a beam of non-zero inertia at some floor). A bay whose beams all have inertia
// 0 (or are absent) separates two telai. As many telai as the frame has, without a limit.
std::vector<int> TrovaTelai(const TelaioRet& T, const SezioniTelaio& Sez);

// True when the traversi are the floors: exactly one traverso on every floor, in floor
// order (the first node of list f lies on floor f).
bool TraversiSonoPiani(const TelaioRet& T, int NTraversi, const Array<int>& GruppiTraversi);

// The table "RIGIDEZZE DEI TELAI" of one static solution, measured by `Scala`
// (RigidezzaPiano.h), or, when the traversi are not the floors, the one line that says the
// stiffnesses cannot be computed. A stiffness that cannot be computed, or that is too wide
// for its field, fills its field with "+" and is no unreadable result; every other value
// too wide for its field is counted in `Campi`.
void StampaRigidezzeTelai(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const TelaioRet& T,
                          const std::vector<int>& Telai, bool TraversiPiani, const RisultatiRet& R,
                          const ScalaSoluzione& Scala);

}  // namespace qx
