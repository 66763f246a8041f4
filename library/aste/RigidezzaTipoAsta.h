// A member's stiffness and fixed-end forces chosen by its type code:
//   "T"    RigAstaTrave, with shear RigAstaTraveTaglio; SlIncQunifTrave
//   "TR"   RigAstaTrattiRigidi(Taglio); SlIncQunifTrattiRigidi
//   "C1", "C2", "P"  RigAstaCerniere(Taglio) 1, 2, 3; SlIncQunifCerniere
//   "W"    RigAstaWinkler (never shear); SlIncQunifWinkler
//   "WR"   RigAstaWinklerTrattiRigidi (never shear); SlIncQunifWinkler
//
// Codes are compared exactly, as the readers store them. Any other code ("Q8") has no member
// form: nothing is written. Frames holding such a member are refused before assembly: readers
// and drivers test every member with TipoAstaAnalizzabile.
#pragma once

#include <string>

#include "library/aste/LavoroAsta.h"
#include "library/base/Matrice.h"

namespace qx {

// True when RigidezzaTipoAsta has a stiffness for the code: "T", "TR", "W", "WR", "C1", "C2",
// "P". False for "Q8" and anything else.
bool TipoAstaAnalizzabile(const std::string& TipoAsta);

// The message that refuses member c whose type has no stiffness:
// "Esecuzione interrotta: Il tipo dell'asta  3 ("Q8") non è calcolabile da questo programma".
std::string TestoTipoAstaNonAnalizzabile(int c, const std::string& TipoAsta);

// Geometry (L, Sen, Cos, RotAsta) and 6 x 6 global stiffness KGlobAsta of a member with ends
// (X1, Y1), (X2, Y2); shear forms only when DefTag is true (Chi = A / AChi). KwScaled is
// 1000 · Kw; Sl, Tl the rigid end lengths in m; E, G the member's moduli in force per m2.
// Returns false, writing nothing, for a code without a form. A member of zero length ends the
// program. Every work array comes from Lav: nothing is allocated. The ends count only through
// X2 - X1 and Y2 - Y1 (MemoriaRigidezze relies on it).
bool RigidezzaTipoAsta(const std::string& TipoAsta, bool DefTag, double X1, double X2, double Y1,
                       double Y2, double A, double AChi, double I, double KwScaled, double Bw,
                       double Sl, double Tl, double E, double G, double& L, double& Sen,
                       double& Cos, Matrice& RotAsta, Matrice& KGlobAsta, LavoroAsta& Lav);

// Fixed-end forces F (6 x 1, local) of the member's uniform load Qx, Qy along global X, Y:
// qa = Cos·Qx + Sen·Qy, qt = Cos·Qy - Sen·Qx. RotAsta, RotAstaT (its transpose) and KGlobAsta
// are read only for W and WR. F is left as it was for a code without a form.
void ForzeIncastroAsta(double Qx, double Qy, const std::string& TipoAsta, double Bw,
                       double KwScaled, double Sl, double Tl, double L, double Sen, double Cos,
                       const Matrice& RotAsta, const Matrice& RotAstaT, const Matrice& KGlobAsta,
                       Matrice& F, LavoroAsta& Lav);

}  // namespace qx
