// Geometry of a straight member between two nodes.
#pragma once

#include "library/base/FineAnticipata.h"
#include "library/base/Matrice.h"

namespace qx {

inline constexpr const char* kTestoAstaNulla = "ERRORE 1 in Geometria - asta di lunghezza nulla";

// The fatal end on a member of zero length: the geometry's message, and the member (1.. in
// its frame, 0 where the geometry is asked for no member of one) so that the program, which
// knows what its members stand for, can name it.
class ErroreAstaNulla : public ErroreFatale {
 public:
  explicit ErroreAstaNulla(int asta = 0) : ErroreFatale(kTestoAstaNulla), asta_(asta) {}
  int Asta() const { return asta_; }

 private:
  int asta_;
};

// Length L, direction Sen = (Yj - Yi) / L, Cos = (Xj - Xi) / L and the 6 x 6 matrix RotAsta
// that turns local end components (u, v, rotation at end 1, then end 2) into global ones:
// two diagonal blocks [[Cos, -Sen, 0], [Sen, Cos, 0], [0, 0, 1]]. RotAsta is sized by the
// caller with upper bounds 6, 6. A member of zero length ends the program (ErroreAstaNulla,
// "ERRORE 1 in Geometria - asta di lunghezza nulla"); L is stored before that test.
void Geometria(double Xi, double Xj, double Yi, double Yj, double& L, double& Sen, double& Cos,
               Matrice& RotAsta);

}  // namespace qx
