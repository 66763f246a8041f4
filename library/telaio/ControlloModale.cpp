/*
 * Refuses a modal request by walking the zero-terminated node lists of the traversi and comparing
 * equations, then the mode count.
 */
#include "library/telaio/ControlloModale.h"

#include "library/base/TestoNumero.h"

namespace qx {

void ControllaModale(const TelaioGenerico& T, const ModelloTelaio& M, double nModi) {
  if (M.NGdlT == 0)
    InterrompiLettura(
        "Esecuzione interrotta: Analisi modale impossibile: il telaio non ha traversi liberi di "
        "traslare orizzontalmente");
  // Only the first node of each list is tested. With the list 4, 5, 0, 7, 0, traverso 2 starts at
  // p = 4. An empty list passes, because e is then j itself.
  for (int j = 1, p = 1; j <= T.NTraversi; ++j) {
    const int f = T.GruppiTraversi(p);
    const int e = f != 0 ? M.Gdl(f, 1) : j;
    if (e != j)
      InterrompiLettura(
          "Esecuzione interrotta: Analisi modale impossibile: il traverso " +
          TestoNumeroMessaggio(j) +
          (e == 0 ? " è vincolato in direzione x" : " non ha un grado di libertà proprio"));
    while (T.GruppiTraversi(p) != 0) ++p;
    ++p;
  }
  if (nModi > M.NGdlT)
    InterrompiLettura(
        "Esecuzione interrotta: Il numero di modi richiesti " + TestoNumeroMessaggio(nModi) +
        " supera il numero dei gradi di libertà dinamici " + TestoNumeroMessaggio(M.NGdlT));
}

}  // namespace qx
