// The running sums of an SRSS envelope, entry by entry: the one accumulator that every modal
// combination by the square root of the sum of squares works with, whatever the shape of the
// tables it combines (the end forces of a generic frame, the beam, column and foundation
// tables of a rectangular-mesh frame).
#pragma once

#include "library/base/Matrice.h"

namespace qx {

// One step on a table of values and the table of the running sums of their squares, shaped
// alike, over the entries Primo..Ultimo of a vector or the rows PrimaRiga..UltimaRiga and
// columns PrimaColonna..UltimaColonna of a matrix. Stato 1 or below adds the square of each
// value to its sum; Stato 2 or above replaces each sum by its square root and copies it into
// its value, which then holds the envelope, without sign. Entries outside the range are left
// alone; an empty range does nothing.
void PassoSRSS(int Stato, Vettore& Somme, Vettore& Valori, int Primo, int Ultimo);
void PassoSRSS(int Stato, Matrice& Somme, Matrice& Valori, int PrimaRiga, int UltimaRiga,
               int PrimaColonna, int UltimaColonna);

}  // namespace qx
