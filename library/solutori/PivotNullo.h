// The zero pivot of the factorisations: an exactly zero pivot, or one that has lost all but
// round-off of the value it started from.
//
// In floating point a mechanism seldom leaves an exact 0: eliminating the variables it moves
// cancels the stiffness of its last variable down to the rounding errors of the terms that
// were subtracted. Measured on plane frames: mechanisms (hinged portals, frames without
// vertical support, a storey of pendulum columns in frames of up to 200 storeys, with and
// without traversi and rigid ends) leave at most 6e-13 of the diagonal; stable but badly
// conditioned frames (beams whose rigid ends leave 0.01 % of the span flexible, Winkler soil
// of 1e6 and 1e9, springs of 1e12 at slender columns, 100 and 200 storeys) keep at least
// 1.2e-10 of it, and all but the most extreme rigid ends far more. The bound lies between.
#pragma once

#include <cmath>
#include <string>

#include "library/base/FineAnticipata.h"

namespace qx {

// A pivot whose magnitude is at most this fraction of its starting value counts as zero.
inline constexpr double kPivotRelativoMinimo = 1e-11;

// True when pivot `p` of a variable whose value was `iniziale` before the elimination (its
// diagonal as assembled, or the largest term of its column) counts as zero. A stiffness that
// is not finite (an overflow) is no mechanism: only an exact zero counts then, and the values
// that are not finite go on into the results.
inline bool PivotNullo(double p, double iniziale) {
  if (p == 0.0) return true;
  return std::isfinite(p) && std::isfinite(iniziale) &&
         std::fabs(p) <= kPivotRelativoMinimo * std::fabs(iniziale);
}

// The fatal end on a zero pivot: the factorisation's message, and the equation whose pivot it
// was (1.. in the order of the whole system) so that the caller, who knows what the equations
// stand for, can say where the structure has no stiffness.
class ErrorePivotNullo : public ErroreFatale {
 public:
  ErrorePivotNullo(const std::string& testo, int equazione)
      : ErroreFatale(testo), equazione_(equazione) {}
  int Equazione() const { return equazione_; }

 private:
  int equazione_;
};

}  // namespace qx
