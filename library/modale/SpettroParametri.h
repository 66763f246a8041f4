// The ordinate laws of the spectra, shared by the ordinates and by the checks of the spectrum
// reader: the parameters of a code spectrum (types 2, 3, 4) and the segments of a spectrum by
// pairs.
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

// The ordinate (g) at the period T on segment i of a spectrum by pairs: the line through the
// pairs i - 1 and i.
double OrdinataSegmento(double T, const Vettore& PeriodiTR, const Vettore& OrdinateTR, int i);

}  // namespace qx
