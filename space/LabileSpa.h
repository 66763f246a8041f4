// What a zero pivot of the floor system says about the building: the floor and the motion that
// nothing stiffens, or the grid column and the component.
#pragma once

#include <string>

#include "space/Graticcio.h"
#include "space/SistemaSpa.h"

namespace qx {

// The motion of floor `Impalcato` that the floors do not resist, its displacements u (x) and
// v (y) and its rotation t: a translation (along x, along y or at an angle from the x axis)
// when the rotation moves no point within 1000 times `Lato` of the origin as much as the
// translation does, otherwise the rotation about the point that stays still ("la rotazione
// dell'impalcato  1 attorno al punto x = 5, y = 5"). `Lato` is the plan's size.
std::string MotoImpalcato(int Impalcato, double u, double v, double t, double Lato);

// The line after the solver's message for a zero pivot at equation `e` of the floor system
// (floor equations 1..3n, then grid equations), naming the motion that the stiffness actually
// leaves free, not the equation where the elimination stopped: for a floor equation the
// near-null vector of the floor stiffness KCondSpa, named by the floor that moves most; for a
// grid equation that of the grid block (KGraticcio in band form, the floors held), named by
// the component that moves most and the column of its grid node in the plan (Tab). The
// factorisation has failed: the system's blocks serve as work space and are of no further use.
std::string TestoLabileSpa(SistemaSpa& K, const TabellaGraticcio& Tab, int e);

}  // namespace qx
