// The floor-level tables of the space frame report, one line per floor from the top down:
// the forces on the floors, the floor masses of a modal case and the floor movements.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "space/CasoSpa.h"

namespace qx {

// Per floor 1..NImpalcati of the case: the point X0Impalcato, Y0Impalcato (m) where the forces
// FxImpalcato, FyImpalcato (kN or t) and the moment MzImpalcato (kNm or tm) act; a force or
// moment too wide for its field is counted in `Campi`.
void StampaCarichiSpa(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int NImpalcati,
                      const CasoSpa& C);
// Per floor: mass centre X0, Y0 (m), mass (t, or t s²/m in technical units) and radius of
// gyration Rho (m).
void StampaMasseSpa(FileUscita& out, bool SistInt, int NImpalcati, const Vettore& X0,
                    const Vettore& Y0, const Vettore& Massa, const Vettore& Rho);
// U in floor order (Vx of floor f at f, Vy at f + n, rotation at f + 2n; m and rad), printed
// in mm and rotations times 1000; a value too wide for its field is counted in `Campi`.
void StampaMovimentiImpalcati(FileUscita& out, CampiTraboccati& Campi, int NImpalcati,
                              const Vettore& U);

}  // namespace qx
