/*
 * Chooses by type code how a member's stiffness and its fixed-end forces are formed. For the
 * stiffness, each branch gets the geometry first, since the length and rotation feed the form that
 * follows. For the forces, the global load is split into axial and transverse parts and handed to
 * the formula of the type. The Winkler types link the two steps: their forces are computed from
 * the global stiffness already formed for the same member.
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

namespace {

// 1, 2, 3 for the hinged codes "C1", "C2", "P"; 0 for any other code.
int TipoCerniereDaCodice(const std::string& TipoAsta) {
  if (TipoAsta == "C1") return 1;
  if (TipoAsta == "C2") return 2;
  if (TipoAsta == "P") return 3;
  return 0;
}

}  // namespace

// Must accept exactly the codes that RigidezzaTipoAsta has a branch for, so a new type has to be
// added in both places.
bool TipoAstaAnalizzabile(const std::string& TipoAsta) {
  return TipoAsta == "T" || TipoAsta == "TR" || TipoAsta == "W" || TipoAsta == "WR" ||
         TipoCerniereDaCodice(TipoAsta) != 0;
}

std::string TestoTipoAstaNonAnalizzabile(int c, const std::string& TipoAsta) {
  return "Esecuzione interrotta: Il tipo dell'asta " + TestoNumeroMessaggio(c) + " (\"" + TipoAsta +
         "\") non è calcolabile da questo programma";
}

bool RigidezzaTipoAsta(const std::string& TipoAsta, bool DefTag, double X1, double X2, double Y1,
                       double Y2, double A, double AChi, double I, double KwScaled, double Bw,
                       double Sl, double Tl, double E, double G, double& L, double& Sen,
                       double& Cos, Matrice& RotAsta, Matrice& KGlobAsta, LavoroAsta& Lav) {
  if (TipoAsta == "T") {
    // The shear form takes L and RotAsta as inputs, so Geometria is called here; RigAstaTrave
    // calls it by itself.
    if (DefTag) {
      Geometria(X1, X2, Y1, Y2, L, Sen, Cos, RotAsta);
      // The ratio is taken only when shear counts, so AChi is not used as a divisor in the other
      // case.
      const double Chi = A / AChi;
      RigAstaTraveTaglio(E, G, Chi, A, I, L, RotAsta, KGlobAsta, Lav);
    } else {
      RigAstaTrave(X1, X2, Y1, Y2, E, A, I, L, Sen, Cos, RotAsta, KGlobAsta);
    }
    return true;
  }
  if (TipoAsta == "W") {
    Geometria(X1, X2, Y1, Y2, L, Sen, Cos, RotAsta);
    RigAstaWinkler(KwScaled, Bw, E, A, I, L, RotAsta, KGlobAsta, Lav);
    return true;
  }
  // The number found here also tells the hinged forms which end is released: 1 for the first, 2
  // for the second, 3 for both.
  if (const int TipoCerniere = TipoCerniereDaCodice(TipoAsta); TipoCerniere != 0) {
    Geometria(X1, X2, Y1, Y2, L, Sen, Cos, RotAsta);
    if (DefTag) {
      const double Chi = A / AChi;
      RigAstaCerniereTaglio(TipoCerniere, E, G, Chi, A, I, L, RotAsta, KGlobAsta, Lav);
    } else {
      RigAstaCerniere(TipoCerniere, E, A, I, L, RotAsta, KGlobAsta, Lav);
    }
    return true;
  }
  if (TipoAsta == "TR") {
    Geometria(X1, X2, Y1, Y2, L, Sen, Cos, RotAsta);
    // The forms take the rigid ends as fractions of the whole length: Sl = 0.5 with L = 5 gives a
    // = 0.1. Geometria must come first, as it sets L and stops on zero.
    const double a = Sl / L;
    const double b = Tl / L;
    if (DefTag) {
      const double Chi = A / AChi;
      RigAstaTrattiRigidiTaglio(E, G, Chi, A, I, L, a, b, RotAsta, KGlobAsta, Lav);
    } else {
      RigAstaTrattiRigidi(E, A, I, L, a, b, RotAsta, KGlobAsta, Lav);
    }
    return true;
  }
  if (TipoAsta == "WR") {
    Geometria(X1, X2, Y1, Y2, L, Sen, Cos, RotAsta);
    const double a = Sl / L;
    const double b = Tl / L;
    RigAstaWinklerTrattiRigidi(KwScaled, Bw, E, A, I, L, a, b, RotAsta, KGlobAsta, Lav);
    return true;
  }
  // Reached before any output has been touched, so the caller's L, Sen, Cos and matrices keep
  // their previous values.
  return false;
}

namespace {

// Kloc: 6 x 6 work array for the local stiffness of W and WR members, untouched otherwise.
void ForzeIncastroTipo(double Qx, double Qy, const std::string& TipoAsta, double Bw,
                       double KwScaled, double Sl, double Tl, double L, double Sen, double Cos,
                       const Matrice& RotAsta, const Matrice& RotAstaT, const Matrice& KGlobAsta,
                       Matrice& F, Matrice& Kloc) {
  // Projects the global load on the member's axes. With Qx = 0 and Qy = -10, a horizontal member
  // (Cos = 1, Sen = 0) gets qa = 0 and qt = -10, while a vertical one (Cos = 0, Sen = 1) gets qa =
  // -10 and qt = 0.
  const double qa = Cos * Qx + Sen * Qy;
  const double qt = Cos * Qy - Sen * Qx;
  if (TipoAsta == "T") {
    SlIncQunifTrave(qt, qa, L, F);
  } else if (TipoAsta == "W" || TipoAsta == "WR") {
    // Takes the stiffness back to local axes as RotAstaᵀ · KGlobAsta · RotAsta, which works
    // because the rotation's transpose is its inverse. Kloc may be both operand and result of the
    // second product, since Prodotto builds small results in a buffer of its own.
    dettaglio_aste::Prodotto(RotAstaT, KGlobAsta, Kloc);
    dettaglio_aste::Prodotto(Kloc, RotAsta, Kloc);
    SlIncQunifWinkler(qt, qa, L, KwScaled, Bw, Kloc, F);
  } else if (const int TipoCerniere = TipoCerniereDaCodice(TipoAsta); TipoCerniere != 0) {
    SlIncQunifCerniere(TipoCerniere, qt, qa, L, F);
  } else if (TipoAsta == "TR") {
    // With both rigid lengths 0 the fractions vanish and the forces become those of the plain
    // beam.
    SlIncQunifTrattiRigidi(qt, qa, L, Sl / L, Tl / L, F);
  }
}

}  // namespace

// For W and WR the caller must pass the KGlobAsta, RotAsta and RotAstaT of this same member;
// values left from another one would give wrong forces without any error. Lav.Kloc is overwritten
// for these two types.
void ForzeIncastroAsta(double Qx, double Qy, const std::string& TipoAsta, double Bw,
                       double KwScaled, double Sl, double Tl, double L, double Sen, double Cos,
                       const Matrice& RotAsta, const Matrice& RotAstaT, const Matrice& KGlobAsta,
                       Matrice& F, LavoroAsta& Lav) {
  ForzeIncastroTipo(Qx, Qy, TipoAsta, Bw, KwScaled, Sl, Tl, L, Sen, Cos, RotAsta, RotAstaT,
                    KGlobAsta, F, Lav.Kloc);
}

}  // namespace qx
