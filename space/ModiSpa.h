// The modes of the floor system of a space frame: the floor mass matrix, the eigen-solution
// on the floor stiffness kept for the modes, each mode's spectral ordinate, floor forces and
// floor displacements with their printout, and the set-up of the modal combination.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/base/OpzioniCalcolo.h"
#include "library/modale/ModiCalcolati.h"
#include "space/CasoSpa.h"

namespace qx {

// The modes (ModiCalcolati) are those of the floor system: Autovettori (dof, mode),
// mass-normalised; InerziaModale (dof, mode) MasseImpalcati times the mode.
struct ModiSpa : ModiCalcolati {
  int NModi = 0;
  // Floor masses (3n x 3n): m on Vx and Vy, m (x0^2 + y0^2 + rho^2) on the rotation and the
  // couplings -m y0 (Vx, rotation) and m x0 (Vy, rotation). Only these entries are written.
  Matrice MasseImpalcati;
  Vettore OmegaModi;          // circular frequencies
  Matrice CoeffCorrelazione;  // CQC coefficients, all zero for SRSS
};

// Spectral acceleration factor a = beta p 9.81 of mode k; its displacement factor is
// a / omega^2.
double AccelerazioneModo(const ModiSpa& M, int k);

// The modal part up to the frames: masses, modes of KCondSpa for the case's earthquake
// direction, then per mode its ordinate, its floor forces (torque about the mass centre, in
// the case's force arrays) and floor displacements (in SpostSpa), printed; then the
// combination set-up with its report lines (the CQC coefficient lines only without OutRid).
void ModiImpalcati(FileUscita& out, CampiTraboccati& Campi, const OpzioniCalcolo& Opz,
                   int NImpalcati, const Matrice& KCondSpa, CasoSpa& C, ModiSpa& M);

// The floor displacements of mode k: q phi_k for the 3n floor degrees of freedom.
void SpostamentiModo(int NImpalcati, const ModiSpa& M, int k, Vettore& SpostSpa);

}  // namespace qx
