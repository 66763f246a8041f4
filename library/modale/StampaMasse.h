// The table of the traverso masses of a modal scheme, as both plane programs print it.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"

namespace qx {

// "MASSE DI PIANO   " after three empty lines, its heading, then one row per traverso: its
// number and its mass as read (t, in both unit systems). The generic program lists the
// traversi from 1 up, the rectangular-mesh program from the top one down (DallAlto).
void StampaMasseTraversi(FileUscita& out, int NTraversi, const Vettore& Masse, bool DallAlto);

}  // namespace qx
