/*
 * Each check returns true for an acceptable count; otherwise it passes a message naming the count
 * to InterrompiLettura and returns false, so that the caller only has to stop.
 */
#include "library/dati/ControlliDati.h"

#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"

namespace qx {

bool ControllaConteggio(StatoLettura& S, double n, const char* cosa) {
  if (n > 32767) {
    InterrompiLettura(S, std::string("Esecuzione interrotta: Il numero di ") + cosa +
                             TestoNumeroMessaggio(n) + " supera il massimo ammesso di 32767");
    return false;
  }
  // A NaN fails both comparisons, so it is refused too.
  if (n >= 0) return true;
  InterrompiLettura(
      S, std::string("Esecuzione interrotta: Il numero di ") + cosa + " non può essere negativo");
  return false;
}

bool ControllaConteggioIntero(StatoLettura& S, double n, const char* cosa) {
  // The range is judged first: -1.5 is reported as negative, 2.5 as not whole.
  if (!ControllaConteggio(S, n, cosa)) return false;
  if (n == std::floor(n)) return true;
  InterrompiLettura(S, std::string("Esecuzione interrotta: Il numero di ") + cosa +
                           TestoNumeroMessaggio(n) + " non è un numero intero");
  return false;
}

bool ControllaNumeroModi(StatoLettura& S, double NModi) {
  // Infinity equals its own floor, so isfinite is what keeps it out.
  if (std::isfinite(NModi) && NModi >= 1 && NModi == std::floor(NModi)) return true;
  InterrompiLettura(S, "Esecuzione interrotta: Il numero di modi richiesti " +
                           TestoNumeroMessaggio(NModi) +
                           (NModi < 1 ? " deve essere almeno 1" : " non è un numero intero"));
  return false;
}

}  // namespace qx
