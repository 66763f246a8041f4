// Reader of one load scheme of a rectangular-mesh frame, and of the traverso masses of a
// modal scheme. They work on the built model: nodes coded "111" take no nodal load, beams and
// tronchi without a member take no vertical load.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"
#include "library/dati/StatoLettura.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The four flags (the first always; each of the others only while the data file still holds
// a field with text), then the blocks whose flag is 1: vertical loads
// of beams (top floor first) and tronchi, nodal moments, nodal vertical forces, and the
// forces of traversi NTraversi..1. Only the entries read are written. G is the built model:
// its traversi, its nodes' restraint codes and the section types. A vertical load
// other than 0 on a beam or tronco whose section has no inertia is refused ("Esecuzione
// interrotta: campata 1 2piano 3carico py -10  non accettabile su una trave di inerzia nulla").
void LeggiCarichiRet(StatoLettura& S, const TelaioRet& T, const TelaioGenerico& G,
                     SchemaCaricoRet& C);

// The masses (t) of traversi NTraversi..1; a mass that is not positive is refused.
void LeggiMasseRet(StatoLettura& S, int NTraversi, Vettore& Masse);

}  // namespace qx
