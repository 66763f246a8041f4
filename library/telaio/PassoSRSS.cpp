/*
 * Accumulates squares mode by mode, then takes the root in one closing call; the sums must start
 * at zero.
 */
#include "library/telaio/PassoSRSS.h"

#include <cmath>

namespace qx {

namespace {

inline void Passo(int Stato, double& somma, double& valore) {
  if (Stato <= 1) {
    somma += valore * valore;
  } else {
    // The sum is overwritten too, so it must be cleared before another combination. Values 3 and 4
    // give 25, then 5 in both tables.
    somma = std::sqrt(somma);
    valore = somma;
  }
}

}  // namespace

void PassoSRSS(int Stato, Vettore& Somme, Vettore& Valori, int Primo, int Ultimo) {
  for (int i = Primo; i <= Ultimo; ++i) Passo(Stato, Somme(i), Valori(i));
}

void PassoSRSS(int Stato, Matrice& Somme, Matrice& Valori, int PrimaRiga, int UltimaRiga,
               int PrimaColonna, int UltimaColonna) {
  for (int i = PrimaRiga; i <= UltimaRiga; ++i)
    for (int j = PrimaColonna; j <= UltimaColonna; ++j) Passo(Stato, Somme(i, j), Valori(i, j));
}

}  // namespace qx
