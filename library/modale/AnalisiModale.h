// Modal set-up: the modes of a reduced stiffness and its masses (through Jacobi) and, for the
// first NModi modes, period, participation factor, modal inertia and generalised mass.
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// Plane frames: one horizontal degree of freedom and one lumped mass M(j) per traverso.
// Omega2 (N) and Autovettori (N x N, component, mode) receive all modes, ascending and
// mass-normalised; Periodi, Partecipazione, MassaModale (1..NModi) and InerziaModale
// (N x NModi) the first NModi. 1 <= NModi <= N is the caller's to ensure.
void AnalisiModale(const Matrice& K, const Vettore& M, int N, int NModi, Vettore& Omega2,
                   Matrice& Autovettori, Vettore& Periodi, Vettore& Partecipazione,
                   Matrice& InerziaModale, Vettore& MassaModale);

// Space frame: three degrees of freedom per rigid floor (Vx of floor f at f, Vy at f + n,
// rotation at f + 2n, n = NImpalcati), a full floor mass matrix M and the earthquake direction
// AngoloSisma in degrees from the global X axis. Outputs as for AnalisiModale, N = 3n.
void AnalisiModaleSpa(const Matrice& K, const Matrice& M, int NImpalcati, int NModi,
                      double AngoloSisma, Vettore& Omega2, Matrice& Autovettori, Vettore& Periodi,
                      Vettore& Partecipazione, Matrice& InerziaModale, Vettore& MassaModale);

}  // namespace qx
