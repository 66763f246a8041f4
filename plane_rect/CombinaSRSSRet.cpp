/*
 * Combines the modes of one scheme by handing PassoSRSS each running-sum table together with the
 * matching table of the current mode. The same Q must be kept from the first mode, passed with
 * state 0, to the closing call with state 2.
 */
#include "plane_rect/CombinaSRSSRet.h"

#include <utility>

#include "library/telaio/PassoSRSS.h"

namespace qx {

void CombinaSRSSRet(SommeQuadratiRet& Q, int StatoSRSS, const TelaioRet& T, int NTraversi,
                    RisultatiRet& R) {
  RisultatiRet& S = Q.Somme;
  if (StatoSRSS == 0) DimensionaRisultatiRet(T, NTraversi, S);
  const int p = T.nPil, f = T.nPiani;
  // Displacements 3 and 4 in two modes leave sums of 9, then 25, and the closing call writes 5
  // into R; the signs of the modes are lost.
  PassoSRSS(StatoSRSS, S.SpostTrav, R.SpostTrav, 1, NTraversi);
  const std::pair<Matrice*, Matrice*> travi[] = {{&S.MsinTravi, &R.MsinTravi},
                                                 {&S.MdesTravi, &R.MdesTravi},
                                                 {&S.VsinTravi, &R.VsinTravi},
                                                 {&S.VdesTravi, &R.VdesTravi}};
  for (const auto& [s, v] : travi) PassoSRSS(StatoSRSS, *s, *v, 1, p - 1, 1, f);
  const std::pair<Matrice*, Matrice*> pilastri[] = {{&S.MsupPilastri, &R.MsupPilastri},
                                                    {&S.MinfPilastri, &R.MinfPilastri},
                                                    {&S.VPilastri, &R.VPilastri},
                                                    {&S.SforzoPilastri, &R.SforzoPilastri}};
  for (const auto& [s, v] : pilastri) PassoSRSS(StatoSRSS, *s, *v, 1, p, 1, f);
  if (!T.Fondazione) return;
  const std::pair<Vettore*, Vettore*> fondazione[] = {{&S.MsinFond, &R.MsinFond},
                                                      {&S.MdesFond, &R.MdesFond},
                                                      {&S.VsinFond, &R.VsinFond},
                                                      {&S.VdesFond, &R.VdesFond}};
  // Starts at 0 because the tronchi include the one before the first column line.
  for (const auto& [s, v] : fondazione) PassoSRSS(StatoSRSS, *s, *v, 0, p);
}

}  // namespace qx
