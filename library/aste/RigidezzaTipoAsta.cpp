/*
 * Sends a member to the stiffness or fixed-end routine of its kind. The stiffness path sets up the
 * geometry, gathers the numbers in a ParametriAsta and picks the form by kind and shear flag. The
 * fixed-end path comes second: it reads the geometry and matrices which that forming left, and
 * turns the global load into local axes first.
 */
#include "library/aste/RigidezzaTipoAsta.h"

#include "library/aste/ForzeIncastro.h"
#include "library/aste/Geometria.h"
#include "library/aste/ProdottiAsta.h"
#include "library/aste/RigAstaTrave.h"
#include "library/aste/RigidezzeGlobali.h"
#include "library/base/TestoNumero.h"
#include "library/matrici/Matrici.h"

namespace qx {

std::string TestoTipoAstaNonAnalizzabile(int c, TipoAsta Tipo) {
  return "Esecuzione interrotta: Il tipo dell'asta " + TestoNumeroMessaggio(c) + " (\"" +
         std::string(CodiceTipoAsta(Tipo)) + "\") non è calcolabile da questo programma";
}

bool RigidezzaTipoAsta(const DatiRigidezza& d, double& L, double& Sen, double& Cos,
                       Matrice& RotAsta, Matrice& KGlobAsta, LavoroAsta& Lav) {
  // Ahead of every write, so a refused kind leaves the caller's outputs untouched.
  if (!TipoAstaAnalizzabile(d.Tipo)) return false;
  // The closed form calls Geometria itself, so it branches off before the call below.
  if (d.Tipo == TipoAsta::T && !d.DefTag) {
    RigAstaTrave(d, L, Sen, Cos, RotAsta, KGlobAsta);
    return true;
  }
  Geometria(0, d.DX, 0, d.DY, L, Sen, Cos, RotAsta);
  ParametriAsta p;
  p.E = d.E;
  p.G = d.G;
  p.A = d.A;
  p.I = d.I;
  p.L = L;
  p.k = d.KwScaled;
  p.Bw = d.Bw;
  // Without shear Chi stays 0 and AChi is not divided by, so it may then be zero.
  if (d.DefTag && !SuSuolo(d.Tipo)) p.Chi = d.A / d.AChi;  // the soil forms have no shear
  // Lengths become fractions here: Sl = 0.5 with L = 5 gives a = 0.1.
  if (ConTrattiRigidi(d.Tipo)) {
    p.a = d.Sl / L;
    p.b = d.Tl / L;
  }
  switch (d.Tipo) {
    // Only shear-deformable T members get this far.
    case TipoAsta::T:
      RigAstaTraveTaglio(p, RotAsta, KGlobAsta, Lav);
      break;
    case TipoAsta::W:
      RigAstaWinkler(p, RotAsta, KGlobAsta, Lav);
      break;
    case TipoAsta::TR:
      if (d.DefTag)
        RigAstaTrattiRigidiTaglio(p, RotAsta, KGlobAsta, Lav);
      else
        RigAstaTrattiRigidi(p, RotAsta, KGlobAsta, Lav);
      break;
    case TipoAsta::WR:
      RigAstaWinklerTrattiRigidi(p, RotAsta, KGlobAsta, Lav);
      break;
    default:  // C1, C2, P
      if (d.DefTag)
        RigAstaCerniereTaglio(TipoCerniere(d.Tipo), p, RotAsta, KGlobAsta, Lav);
      else
        RigAstaCerniere(TipoCerniere(d.Tipo), p, RotAsta, KGlobAsta, Lav);
      break;
  }
  return true;
}

namespace {

// Kloc: 6 x 6 work array for the local stiffness of W and WR members, untouched otherwise.
void ForzeIncastroTipo(double Qx, double Qy, const DatiRigidezza& d, const AstaFormata& a,
                       Matrice& F, Matrice& Kloc) {
  const double L = a.L, Sen = a.Sen, Cos = a.Cos;
  // For a vertical member (Cos = 0, Sen = 1) a load Qy = -10 becomes qa = -10, qt = 0: purely
  // axial.
  const double qa = Cos * Qx + Sen * Qy;
  const double qt = Cos * Qy - Sen * Qx;
  switch (d.Tipo) {
    case TipoAsta::T:
      SlIncQunifTrave(qt, qa, L, F);
      break;
    case TipoAsta::W:
    case TipoAsta::WR:
      // Turns the global stiffness back to local axes, RotAstaT · K · RotAsta. Kloc may be both
      // operand and result because Prodotto builds its result in a buffer before copying.
      dettaglio_aste::Prodotto(a.RotAstaT, a.KGlobAsta, Kloc);
      dettaglio_aste::Prodotto(Kloc, a.RotAsta, Kloc);
      SlIncQunifWinkler(qt, qa, L, d.KwScaled, d.Bw, Kloc, F);
      break;
    case TipoAsta::TR:
      SlIncQunifTrattiRigidi(qt, qa, L, d.Sl / L, d.Tl / L, F);
      break;
    // Kept apart from the default, which would treat it as a hinged member.
    case TipoAsta::Q8:
      break;
    default:  // C1, C2, P
      SlIncQunifCerniere(TipoCerniere(d.Tipo), qt, qa, L, F);
      break;
  }
}

}  // namespace

void ForzeIncastroAsta(double Qx, double Qy, const DatiRigidezza& d, const AstaFormata& a,
                       Matrice& F, LavoroAsta& Lav) {
  ForzeIncastroTipo(Qx, Qy, d, a, F, Lav.Kloc);
}

}  // namespace qx
