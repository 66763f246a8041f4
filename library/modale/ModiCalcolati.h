// The modes of one modal analysis, as the modal set-up leaves them and the mode printouts
// read them.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

struct ModiCalcolati {
  Vettore Omega2;       // every mode, ascending
  Matrice Autovettori;  // (component, mode), mass-normalised
  // Of the first NModi modes: period, participation factor, spectral ordinate (the caller's),
  // generalised mass, and modal inertia (component, mode).
  Vettore Periodi, Partecipazione, BetaModo, MassaModale;
  Matrice InerziaModale;
};

}  // namespace qx
