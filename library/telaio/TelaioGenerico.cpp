/*
 * Sizes a frame's tables and spreads uniform moduli over its members.
 */
#include "library/telaio/TelaioGenerico.h"

namespace qx {

void TelaioGenerico::Dimensiona(int nNodi, int nAste, int nTraversi, int nTipiSez) {
  NNodi = nNodi;
  NAste = nAste;
  NTraversi = nTraversi;
  Nodi.Ridimensiona(0, nNodi);
  VincoliElastici = false;
  // With 6 nodes in 2 traversi, the lists fill 6 + 2 = 8 entries from index 1.
  GruppiTraversi.Ridimensiona(0, nNodi + nTraversi);
  Aste.Ridimensiona(0, nAste);
  AsteWinkler = false;
  AsteTrattiRigidi = false;
  Sez.Dimensiona(nTipiSez);
}

void TelaioGenerico::ImpostaModuli(double ECalc, double GCalc) {
  for (int m = 1; m <= NAste; ++m) {
    Aste(m).E = ECalc;
    Aste(m).G = GCalc;
  }
}

}  // namespace qx
