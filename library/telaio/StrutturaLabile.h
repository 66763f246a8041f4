// Where a plane frame is unstable: the plain line that follows the fatal message of a zero
// pivot (ErrorePivotNullo), naming the traverso, or the node and component, of the equation
// that has no stiffness left.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// The line for equation `Equazione` of frame T numbered by NumeraGdl into Gdl: the traverso
// whose shared equation it is, else the node and component (x, y or rotation) that carry it;
// `Dove` follows that name where a program has several frames (" del telaio  2").
std::string TestoStrutturaLabile(const TelaioGenerico& T, const Array<int>& Gdl, int Equazione,
                                 const std::string& Dove = "");

}  // namespace qx
