// A member's stiffness and fixed-end forces chosen by its kind:
//   T    RigAstaTrave, with shear RigAstaTraveTaglio; SlIncQunifTrave
//   TR   RigAstaTrattiRigidi(Taglio); SlIncQunifTrattiRigidi
//   C1, C2, P  RigAstaCerniere(Taglio) 1, 2, 3; SlIncQunifCerniere
//   W    RigAstaWinkler (never shear); SlIncQunifWinkler
//   WR   RigAstaWinklerTrattiRigidi (never shear); SlIncQunifWinkler
//
// Q8 has no member form: nothing is written. Frames holding such a member are refused before
// assembly: readers and drivers test every member with TipoAstaAnalizzabile.
#pragma once

#include <string>

#include "library/aste/LavoroAsta.h"
#include "library/base/Matrice.h"
#include "library/base/TipoAsta.h"

namespace qx {

// True when RigidezzaTipoAsta has a stiffness for the kind: every kind but Q8.
inline bool TipoAstaAnalizzabile(TipoAsta Tipo) {
  return Tipo != TipoAsta::Q8;
}

// The message that refuses member c whose kind has no stiffness:
// "Esecuzione interrotta: Il tipo dell'asta  3 ("Q8") non è calcolabile da questo programma".
std::string TestoTipoAstaNonAnalizzabile(int c, TipoAsta Tipo);

// What forms a member's stiffness: its kind, the shear deformability (DefTag; Chi = A / AChi),
// the ends as their differences, the section's A, AChi and I, the soil (KwScaled = 1000 · Kw,
// force per m3; Bw), the rigid end lengths Sl, Tl in m and the moduli E, G in force per m2.
struct DatiRigidezza {
  TipoAsta Tipo = TipoAsta::T;
  bool DefTag = false;
  double DX = 0, DY = 0;  // X2 - X1, Y2 - Y1
  double A = 0, AChi = 0, I = 0, KwScaled = 0, Bw = 0, Sl = 0, Tl = 0, E = 0, G = 0;
};

// Geometry (L, Sen, Cos, RotAsta) and 6 x 6 global stiffness KGlobAsta of the member of d.
// Returns false, writing nothing, for a kind without a form. A member of zero length ends
// the program. Every work array comes from Lav: nothing is allocated. The ends count only
// through their differences (MemoriaRigidezze relies on it).
bool RigidezzaTipoAsta(const DatiRigidezza& d, double& L, double& Sen, double& Cos,
                       Matrice& RotAsta, Matrice& KGlobAsta, LavoroAsta& Lav);

// A member as RigidezzaTipoAsta formed it, as its fixed-end forces read it: the geometry, the
// rotation, its transpose and the global stiffness (the matrices read only for W and WR).
struct AstaFormata {
  double L, Sen, Cos;
  const Matrice& RotAsta;
  const Matrice& RotAstaT;
  const Matrice& KGlobAsta;
};

// Fixed-end forces F (6 x 1, local) of the member's uniform load Qx, Qy along global X, Y:
// qa = Cos·Qx + Sen·Qy, qt = Cos·Qy - Sen·Qx. Of d only the kind, the soil and the rigid
// end lengths count. F is left as it was for a kind without a form.
void ForzeIncastroAsta(double Qx, double Qy, const DatiRigidezza& d, const AstaFormata& a,
                       Matrice& F, LavoroAsta& Lav);

}  // namespace qx
