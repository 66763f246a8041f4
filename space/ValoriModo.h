// The values of one frame that each mode writes into its per-mode file and that the frame's
// envelope reads back, in their one order: per traverso its displacement and drift; then for
// a generic frame every displacement and, per member, M1, M2, V1, V2, N1, N2; for a
// rectangular-mesh frame per bay and floor the beam's Msin, Mdes, Vsin, Vdes, per column line
// and floor the column's Msup, Minf, V, N, and with a foundation beam per tronco Msin, Mdes,
// Vsin, Vdes. Every cell is visited, also those of absent members.
#pragma once

#include "space/StatoSpa.h"

namespace qx {

// f(value) for each value in order; C is TelaioCorrente, const to read the values.
template <typename C, typename Fn>
void PerValoriModo(C& tel, Fn f) {
  for (int j = 1; j <= tel.T.NTraversi; ++j) {
    f(tel.SpostTrav(j));
    f(tel.SpostRelTrav(j));
  }
  if (tel.Ret) {
    const TelaioRet& R = tel.R;
    auto& r = tel.Ris;
    for (int c = 1; c <= R.nPil - 1; ++c)
      for (int p = 1; p <= R.nPiani; ++p)
        for (auto* t : {&r.MsinTravi, &r.MdesTravi, &r.VsinTravi, &r.VdesTravi}) f((*t)(c, p));
    for (int c = 1; c <= R.nPil; ++c)
      for (int p = 1; p <= R.nPiani; ++p)
        for (auto* t : {&r.MsupPilastri, &r.MinfPilastri, &r.VPilastri, &r.SforzoPilastri})
          f((*t)(c, p));
    if (R.Fondazione)
      for (int t = 0; t <= R.nPil; ++t)
        for (auto* v : {&r.MsinFond, &r.MdesFond, &r.VsinFond, &r.VdesFond}) f((*v)(t));
    return;
  }
  for (int j = 1; j <= tel.M.NGdl; ++j) f(tel.Spost(j));
  auto& F = tel.F;
  for (int m = 1; m <= tel.T.NAste; ++m)
    for (auto* v : {&F.M1, &F.M2, &F.V1, &F.V2, &F.N1, &F.N2}) f((*v)(m));
}

}  // namespace qx
