#include "library/telaio/FormaCarichi.h"

#include <string>

#include "library/aste/Geometria.h"
#include "library/aste/ProdottiAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/aste/RigidezzeGlobali.h"
#include "library/matrici/Matrici.h"

namespace qx {

namespace {

// Subtracts the global fixed-end forces of loaded member m at its free end equations.
void AggiungiCaricoAsta(int m, const TelaioGenerico& T, const Array<int>& Gdl,
                        const Matrice& CarAste, Vettore& Spost, LavoroTelaio& W) {
  const int ni = T.Estremi(m, 1);
  const int nj = T.Estremi(m, 2);
  const int s = T.SezAsta(m);
  const std::string& tipo = T.TipoAsta(m);
  const double A = T.Sez.A(s), I = T.Sez.I(s), E = T.EAsta(m), Kw = T.KwCalcolo(m);
  double L, Sen, Cos;
  Geometria(T.X(ni), T.X(nj), T.Y(ni), T.Y(nj), L, Sen, Cos, W.RotAsta);
  // Only the Winkler forms need the stiffness for their fixed-end forces.
  if (tipo == "W") {
    RigAstaWinkler(Kw, T.Bw(m), E, A, I, L, W.RotAsta, W.KGlobAsta, W.Asta);
    dettaglio_aste::Trasposta(W.RotAsta, W.RotAstaT);
  } else if (tipo == "WR") {
    RigAstaWinklerTrattiRigidi(Kw, T.Bw(m), E, A, I, L, T.Tratti(m, 1) / L, T.Tratti(m, 2) / L,
                               W.RotAsta, W.KGlobAsta, W.Asta);
    dettaglio_aste::Trasposta(W.RotAsta, W.RotAstaT);
  }
  const double Sl = T.AsteTrattiRigidi != 0 ? T.Tratti(m, 1) : 0;
  const double Tl = T.AsteTrattiRigidi != 0 ? T.Tratti(m, 2) : 0;
  ForzeIncastroAsta(CarAste(m, 1), CarAste(m, 2), tipo, T.Bw(m), Kw, Sl, Tl, L, Sen, Cos, W.RotAsta,
                    W.RotAstaT, W.KGlobAsta, W.F, W.Asta);
  dettaglio_aste::Prodotto(W.RotAsta, W.F, W.FG);
  for (int k = 1; k <= 6; ++k) {
    const int e = k <= 3 ? Gdl(ni, k) : Gdl(nj, k - 3);
    if (e != 0) Spost(e) -= W.FG(k, 1);
  }
}

}  // namespace

void FormaCarichi(const TelaioGenerico& T, ModelloTelaio& M, const Matrice& CarAste,
                  const Matrice& CarNodi, Vettore& Spost) {
  const Array<int>& Gdl = M.Gdl;
  AzzeraMat(Spost);
  for (int n = 1; n <= T.NNodi; ++n) {
    for (int k = 1; k <= 3; ++k) {
      const int e = Gdl(n, k);
      if (e != 0) Spost(e) += CarNodi(n, k);
    }
  }
  for (int m = 1; m <= T.NAste; ++m) {
    if (CarAste(m, 1) == 0 && CarAste(m, 2) == 0) continue;
    // Q8 has no member form; no other code reaches here past the readers, and one that did
    // would have no fixed-end forces of its own.
    if (!TipoAstaAnalizzabile(T.TipoAsta(m))) continue;
    AggiungiCaricoAsta(m, T, Gdl, CarAste, Spost, M.Lavoro);
  }
}

}  // namespace qx
