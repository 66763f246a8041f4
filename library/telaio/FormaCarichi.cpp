#include "library/telaio/FormaCarichi.h"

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
  const Asta& asta = T.Aste(m);
  const int ni = asta.Estremi[1];
  const int nj = asta.Estremi[2];
  const int s = asta.SezAsta;
  double L, Sen, Cos;
  Geometria(T.Nodi(ni).X, T.Nodi(nj).X, T.Nodi(ni).Y, T.Nodi(nj).Y, L, Sen, Cos, W.RotAsta);
  // Only the Winkler forms need the stiffness for their fixed-end forces.
  if (SuSuolo(asta.Tipo)) {
    ParametriAsta p;
    p.E = asta.E;
    p.A = T.Sez(s).A;
    p.I = T.Sez(s).I;
    p.L = L;
    p.k = asta.KwCalcolo();
    p.Bw = asta.Bw;
    if (asta.Tipo == TipoAsta::W) {
      RigAstaWinkler(p, W.RotAsta, W.KGlobAsta, W.Asta);
    } else {
      p.a = asta.Tratti[1] / L;
      p.b = asta.Tratti[2] / L;
      RigAstaWinklerTrattiRigidi(p, W.RotAsta, W.KGlobAsta, W.Asta);
    }
    dettaglio_aste::Trasposta(W.RotAsta, W.RotAstaT);
  }
  DatiRigidezza d;
  d.Tipo = asta.Tipo;
  d.KwScaled = asta.KwCalcolo();
  d.Bw = asta.Bw;
  d.Sl = T.AsteTrattiRigidi ? asta.Tratti[1] : 0;
  d.Tl = T.AsteTrattiRigidi ? asta.Tratti[2] : 0;
  ForzeIncastroAsta(CarAste(m, 1), CarAste(m, 2), d,
                    {L, Sen, Cos, W.RotAsta, W.RotAstaT, W.KGlobAsta}, W.F, W.Asta);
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
    if (!TipoAstaAnalizzabile(T.Aste(m).Tipo)) continue;
    AggiungiCaricoAsta(m, T, Gdl, CarAste, Spost, M.Lavoro);
  }
}

}  // namespace qx
