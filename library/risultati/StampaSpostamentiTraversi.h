// The report section of the horizontal displacements of a frame's traversi, from the top
// traverso down, with the interstorey drift when the traversi are the frame's floors.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"

namespace qx {

// SpostTrav and SpostRelTrav (1..NTraversi, m): absolute displacement of each traverso
// (1 the lowest) and displacement relative to the one below; the relative column is printed
// only when NTraversi equals NPiani. A value too wide for its field is counted in `Campi`.
void StampaSpostamentiTraversi(FileUscita& out, CampiTraboccati& Campi, int NPiani, int NTraversi,
                               const Vettore& SpostTrav, const Vettore& SpostRelTrav);

}  // namespace qx
