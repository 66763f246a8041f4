// SRSS envelope of the modes of one modal scheme of a rectangular-mesh frame: the squares of
// each mode's traverso displacements and end forces are summed position by position, and
// the square roots written back after the last mode (the library's PassoSRSS on each table).
#pragma once

#include "plane_rect/RisultatiRet.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The thirteen running sums, shaped as the tables they combine.
struct SommeQuadratiRet {
  RisultatiRet Somme;
};

// StatoSRSS 0: the sums sized afresh and cleared, then this mode added; 1 (or below): this
// mode added; 2 (or above): every sum replaced by its square root and copied into R. The
// foundation tables take part only when the frame has a foundation beam.
void CombinaSRSSRet(SommeQuadratiRet& Q, int StatoSRSS, const TelaioRet& T, int NTraversi,
                    RisultatiRet& R);

}  // namespace qx
