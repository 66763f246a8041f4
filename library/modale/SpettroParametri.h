// The parameters of the ordinate law of a code spectrum (types 2, 3, 4), shared by the
// ordinates and by the checks of the spectrum reader.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

struct ParametriSpettro {
  double alfa, q, S, beta0, eta, TB, TC, TD, k1, k2, Rmin;
};

// The parameters of ParSpettro by its type (type 4 from its four coefficients).
ParametriSpettro ParametriOrdinata(const Vettore& ParSpettro);
// The ordinate (g) at the period T.
double OrdinataParametri(double T, const ParametriSpettro& p);

}  // namespace qx
