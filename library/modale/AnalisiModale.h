// Modal set-up: the modes of a reduced stiffness and its masses (through Jacobi) and, for the
// first NModi modes, period, participation factor, modal inertia and generalised mass.
#pragma once

#include "library/base/Matrice.h"
#include "library/modale/ModiCalcolati.h"

namespace qx {

// Plane frames: one horizontal degree of freedom and one lumped mass M(j) per traverso.
// R.Omega2 (N) and R.Autovettori (N x N, component, mode) receive all modes, ascending and
// mass-normalised; R.Periodi, R.Partecipazione, R.MassaModale (1..NModi) and R.InerziaModale
// (N x NModi) the first NModi, in tables the caller has sized; R.BetaModo is not written.
// 1 <= NModi <= N is the caller's to ensure.
void AnalisiModale(const Matrice& K, const Vettore& M, int N, int NModi, ModiCalcolati& R);

// Space frame: three degrees of freedom per rigid floor (Vx of floor f at f, Vy at f + n,
// rotation at f + 2n, n = NImpalcati), a full floor mass matrix M and the earthquake direction
// AngoloSisma in degrees from the global X axis. Outputs as for AnalisiModale, N = 3n.
void AnalisiModaleSpa(const Matrice& K, const Matrice& M, int NImpalcati, int NModi,
                      double AngoloSisma, ModiCalcolati& R);

}  // namespace qx
