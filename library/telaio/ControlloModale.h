// The check of a modal request on a frame's model, shared by the plane programs.
#pragma once

#include "library/dati/StatoLettura.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// The modes need one free horizontal equation per traverso, traverso j on equation j, and
// no more modes than traversi. The count is compared as read (a whole number of modes), before
// it is taken as an integer.
// A frame without them, or a request for more modes than traversi, is refused with a
// message ("Esecuzione interrotta: Analisi modale impossibile: ...", "Esecuzione interrotta:
// Il numero di modi richiesti 3 supera il numero dei gradi di libertà dinamici 2").
void ControllaModale(const TelaioGenerico& T, const ModelloTelaio& M, double nModi);

}  // namespace qx
