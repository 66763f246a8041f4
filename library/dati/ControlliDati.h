// Checks of counts read from a data file, shared by the frame programs' readers. Each refuses
// a count it cannot accept with InterrompiLettura and returns when the count is acceptable.
#pragma once

#include "library/dati/StatoLettura.h"

namespace qx {

// Refuses a negative count, and one beyond the 16-bit numbers that node, member and equation
// numbers are designed for (its tables could not even be allocated): "Esecuzione interrotta:
// Il numero di <cosa> non può essere negativo" or "... <cosa> 40000 supera il massimo ammesso
// di 32767".
void ControllaConteggio(double n, const char* cosa);

// A count of table entries: ControllaConteggio, and a whole number ("Esecuzione interrotta:
// Il numero di <cosa> 2.5 non è un numero intero").
void ControllaConteggioIntero(double n, const char* cosa);

// The number of modes of a modal request, as read: a whole number of at least 1
// ("Esecuzione interrotta: Il numero di modi richiesti  0 deve essere almeno 1", "... richiesti
//  1.5 non è un numero intero"). Whether the frame has that many modes is the model's check
// (ControllaModale).
void ControllaNumeroModi(double NModi);

}  // namespace qx
