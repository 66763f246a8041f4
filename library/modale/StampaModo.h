// The report section of one mode: number, period, omega², participation factor, spectral
// ordinate, then the mode shape from the top traverso (or floor) down. Every value too wide for
// its field is counted in `Campi`, but for omega², which only restates the period.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/modale/ModiCalcolati.h"

namespace qx {

// Of R the mode's Omega2, Periodi, Partecipazione, BetaModo and Autovettori are read.
// Plane frames: one row per traverso i = N..1 with Autovettori(i, k) and Forze(i), the
// mode's horizontal force in kN (SistInt) or t.
void StampaModo(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int N, int k,
                const ModiCalcolati& R, const Vettore& Forze);

// Space frame: one row per floor f = NImpalcati..1 with the components Vx, Vy and rotation of
// mode k (Autovettori in the floor order f, f + n, f + 2n). SistInt is not used by the rows.
void StampaModoSpa(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int NImpalcati, int k,
                   const ModiCalcolati& R);

}  // namespace qx
