#include "plane_rect/CombinaSRSSRet.h"

#include <cmath>

namespace qx {

namespace {

// Applies f(sum, value) to every used entry of the thirteen table pairs.
template <typename F>
void PerOgniVoce(const TelaioRet& T, int NTraversi, RisultatiRet& S, RisultatiRet& R, F f) {
  for (int j = 1; j <= NTraversi; ++j) f(S.SpostTrav(j), R.SpostTrav(j));
  for (int fl = 1; fl <= T.nPiani; ++fl) {
    for (int c = 1; c <= T.nPil - 1; ++c) {
      f(S.MsinTravi(c, fl), R.MsinTravi(c, fl));
      f(S.MdesTravi(c, fl), R.MdesTravi(c, fl));
      f(S.VsinTravi(c, fl), R.VsinTravi(c, fl));
      f(S.VdesTravi(c, fl), R.VdesTravi(c, fl));
    }
  }
  for (int fl = 1; fl <= T.nPiani; ++fl) {
    for (int c = 1; c <= T.nPil; ++c) {
      f(S.MsupPilastri(c, fl), R.MsupPilastri(c, fl));
      f(S.MinfPilastri(c, fl), R.MinfPilastri(c, fl));
      f(S.VPilastri(c, fl), R.VPilastri(c, fl));
      f(S.SforzoPilastri(c, fl), R.SforzoPilastri(c, fl));
    }
  }
  if (T.Fondazione != 1) return;
  for (int t = 0; t <= T.nPil; ++t) {
    f(S.MsinFond(t), R.MsinFond(t));
    f(S.MdesFond(t), R.MdesFond(t));
    f(S.VsinFond(t), R.VsinFond(t));
    f(S.VdesFond(t), R.VdesFond(t));
  }
}

}  // namespace

void CombinaSRSSRet(SommeQuadratiRet& Q, int StatoSRSS, const TelaioRet& T, int NTraversi,
                    RisultatiRet& R) {
  if (StatoSRSS == 0) DimensionaRisultatiRet(T, NTraversi, Q.Somme);
  if (StatoSRSS <= 1) {
    PerOgniVoce(T, NTraversi, Q.Somme, R, [](double& s, double& v) { s += v * v; });
  } else {
    PerOgniVoce(T, NTraversi, Q.Somme, R, [](double& s, double& v) {
      s = std::sqrt(s);
      v = s;
    });
  }
}

}  // namespace qx
