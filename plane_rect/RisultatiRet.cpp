/*
 * Sizes the result tables by position: index 0 is a real member only for the foundation tronchi,
 * which run 0..nPil, while the beams stop at bay nPil - 1.
 */
#include "plane_rect/RisultatiRet.h"

namespace qx {

void DimensionaRisultatiRet(const TelaioRet& T, int NTraversi, RisultatiRet& R) {
  const int p = T.nPil, f = T.nPiani;
  R.SpostTrav.Ridimensiona(0, NTraversi);
  for (Matrice* m : {&R.MsinTravi, &R.MdesTravi, &R.VsinTravi, &R.VdesTravi})
    m->Ridimensiona(0, p - 1, 0, f);
  for (Matrice* m : {&R.MinfPilastri, &R.MsupPilastri, &R.VPilastri, &R.SforzoPilastri})
    m->Ridimensiona(0, p, 0, f);
  for (Vettore* v : {&R.MsinFond, &R.MdesFond, &R.VsinFond, &R.VdesFond}) v->Ridimensiona(0, p);
}

}  // namespace qx
