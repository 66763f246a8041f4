/*
 * Sizes the frame tables and the load scheme tables from the counts of lines, floors and traversi.
 * Both bounds are inclusive.
 */
#include "plane_rect/TelaioRet.h"

namespace qx {

void DimensionaTelaioRet(TelaioRet& T) {
  const int p = T.nPil, f = T.nPiani;
  T.Numerazione.Ridimensiona(0, p);
  T.Luci.Ridimensiona(0, p);
  T.Altezze.Ridimensiona(0, f);
  T.AltezzeVar.Ridimensiona(0, p, 0, f);
  T.SezTravi.Ridimensiona(0, p - 1, 0, f);
  T.SezPilastri.Ridimensiona(0, p, 0, f);
  T.FondSez.Ridimensiona(0, p);
  T.FondB.Ridimensiona(0, p);
  T.FondK.Ridimensiona(0, p);
  // Only elements 1 and 2 are sized, one for each member end; element 0 is left as it was.
  for (int k = 1; k <= 2; ++k) {
    T.TrattiTravi[k].Ridimensiona(0, p - 1, 0, f);
    T.TrattiPilastri[k].Ridimensiona(0, p, 0, f);
    T.TrattiFond[k].Ridimensiona(0, p);
  }
}

void DimensionaSchemaRet(const TelaioRet& T, int NTraversi, SchemaCaricoRet& C) {
  const int p = T.nPil, f = T.nPiani;
  C.CarVertTravi.Ridimensiona(0, p - 1, 0, f);
  C.CarVertFond.Ridimensiona(0, p);
  C.MomNodi.Ridimensiona(0, p, 0, f);
  C.ForzeVertNodi.Ridimensiona(0, p, 0, f);
  // Both cantilever tips are nodes too: three column lines need 0..4.
  C.MomNodiFond.Ridimensiona(0, p + 1);
  C.ForzeVertNodiFond.Ridimensiona(0, p + 1);
  C.ForzeTraversi.Ridimensiona(0, NTraversi);
}

}  // namespace qx
