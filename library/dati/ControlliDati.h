// Checks of counts read from a data file, shared by the frame programs' readers.
#pragma once

#include "library/dati/StatoLettura.h"

namespace qx {

// Refuses a negative count, and one beyond the 16-bit numbers that node, member and equation
// numbers are designed for (its tables could not even be allocated): "Esecuzione interrotta:
// Il numero di <cosa> non può essere negativo" or "... <cosa> 40000 supera il massimo ammesso
// di 32767". True when the count is acceptable.
bool ControllaConteggio(StatoLettura& S, double n, const char* cosa);

// A count of table entries: ControllaConteggio, and a whole number ("Esecuzione interrotta:
// Il numero di <cosa> 2.5 non è un numero intero").
bool ControllaConteggioIntero(StatoLettura& S, double n, const char* cosa);

// The number of modes of a modal request, as read: a whole number of at least 1
// ("Esecuzione interrotta: Il numero di modi richiesti  0 deve essere almeno 1", "... richiesti
//  1.5 non è un numero intero"). True when it is one; whether the frame has that many modes is
// the model's check (ControllaModale).
bool ControllaNumeroModi(StatoLettura& S, double NModi);

}  // namespace qx
