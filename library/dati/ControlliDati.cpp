#include "library/dati/ControlliDati.h"

#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"

namespace qx {

void ControllaConteggio(double n, const char* cosa) {
  if (n > 32767)
    InterrompiLettura(std::string("Esecuzione interrotta: Il numero di ") + cosa +
                      TestoNumeroMessaggio(n) + " supera il massimo ammesso di 32767");
  if (!(n >= 0))
    InterrompiLettura(std::string("Esecuzione interrotta: Il numero di ") + cosa +
                      " non può essere negativo");
}

void ControllaConteggioIntero(double n, const char* cosa) {
  ControllaConteggio(n, cosa);
  if (n != std::floor(n))
    InterrompiLettura(std::string("Esecuzione interrotta: Il numero di ") + cosa +
                      TestoNumeroMessaggio(n) + " non è un numero intero");
}

void ControllaNumeroModi(double NModi) {
  if (std::isfinite(NModi) && NModi >= 1 && NModi == std::floor(NModi)) return;
  InterrompiLettura("Esecuzione interrotta: Il numero di modi richiesti " +
                    TestoNumeroMessaggio(NModi) +
                    (NModi < 1 ? " deve essere almeno 1" : " non è un numero intero"));
}

}  // namespace qx
