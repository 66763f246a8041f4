#include "library/aste/FormaCarichi.h"

#include "library/aste/Geometria.h"
#include "library/aste/LavoroAsta.h"
#include "library/aste/ProdottiAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/aste/RigidezzeGlobali.h"
#include "library/matrici/Matrici.h"

namespace qx {

namespace {

// Work arrays of one load vector, made once per call.
struct LavoroCarichi {
  Matrice RotAsta{0, 6, 0, 6};
  Matrice RotAstaT{0, 6, 0, 6};
  Matrice KGlobAsta{0, 6, 0, 6};
  Matrice F{0, 6, 0, 1};
  Matrice FG{0, 6, 0, 1};
  LavoroAsta Asta;
};

// Subtracts the global fixed-end forces of loaded member m at its free end equations.
void AggiungiCaricoAsta(int m, int AsteTrattiRigidi, const Vettore& X, const Vettore& Y,
                        const Vettore& A, const Vettore& I, double ECalc,
                        const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                        const Array<int>& SezAsta, const Vettore& Kw, const Vettore& Bw,
                        const Matrice& Tratti, const Array<int>& Gdl, const Matrice& CarAste,
                        Vettore& Spost, LavoroCarichi& W) {
  const int ni = Estremi(m, 1);
  const int nj = Estremi(m, 2);
  const int s = SezAsta(m);
  const std::string& tipo = TipoAsta(m);
  double L, Sen, Cos;
  Geometria(X(ni), X(nj), Y(ni), Y(nj), L, Sen, Cos, W.RotAsta);
  // Only the Winkler forms need the stiffness for their fixed-end forces.
  if (tipo == "W") {
    RigAstaWinkler(1000 * Kw(m), Bw(m), ECalc, A(s), I(s), L, W.RotAsta, W.KGlobAsta, W.Asta);
    dettaglio_aste::Trasposta(W.RotAsta, W.RotAstaT);
  } else if (tipo == "WR") {
    RigAstaWinklerTrattiRigidi(1000 * Kw(m), Bw(m), ECalc, A(s), I(s), L, Tratti(m, 1) / L,
                               Tratti(m, 2) / L, W.RotAsta, W.KGlobAsta, W.Asta);
    dettaglio_aste::Trasposta(W.RotAsta, W.RotAstaT);
  }
  const double Sl = AsteTrattiRigidi != 0 ? Tratti(m, 1) : 0;
  const double Tl = AsteTrattiRigidi != 0 ? Tratti(m, 2) : 0;
  ForzeIncastroAsta(CarAste(m, 1), CarAste(m, 2), tipo, Bw(m), 1000 * Kw(m), Sl, Tl, L, Sen, Cos,
                    W.RotAsta, W.RotAstaT, W.KGlobAsta, W.F, W.Asta);
  dettaglio_aste::Prodotto(W.RotAsta, W.F, W.FG);
  for (int k = 1; k <= 6; ++k) {
    const int e = k <= 3 ? Gdl(ni, k) : Gdl(nj, k - 3);
    if (e != 0) Spost(e) -= W.FG(k, 1);
  }
}

}  // namespace

void FormaCarichi(int AsteTrattiRigidi, int NNodi, int NAste, const Vettore& X, const Vettore& Y,
                  const Vettore& A, const Vettore& I, double ECalc,
                  const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                  const Array<int>& SezAsta, const Vettore& Kw, const Vettore& Bw,
                  const Matrice& Tratti, const Array<int>& Gdl, const Matrice& CarAste,
                  const Matrice& CarNodi, Vettore& Spost) {
  AzzeraMat(Spost);
  for (int n = 1; n <= NNodi; ++n) {
    for (int k = 1; k <= 3; ++k) {
      const int e = Gdl(n, k);
      if (e != 0) Spost(e) += CarNodi(n, k);
    }
  }
  LavoroCarichi W;
  for (int m = 1; m <= NAste; ++m) {
    if (CarAste(m, 1) == 0 && CarAste(m, 2) == 0) continue;
    // Q8 has no member form; no other code reaches here past the readers, and one that did
    // would have no fixed-end forces of its own.
    if (!TipoAstaAnalizzabile(TipoAsta(m))) continue;
    AggiungiCaricoAsta(m, AsteTrattiRigidi, X, Y, A, I, ECalc, TipoAsta, Estremi, SezAsta, Kw, Bw,
                       Tratti, Gdl, CarAste, Spost, W);
  }
}

}  // namespace qx
