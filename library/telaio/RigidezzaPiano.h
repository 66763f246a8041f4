// The storey stiffness of a frame in one solution: its storey shear over its storey drift,
// in kN/mm (t/mm), as the storey stiffness tables of the rectangular-mesh and space frame
// programs print it.
//
// A drift or a storey shear that is 0 in theory comes out of a solution as the rounding of
// the numbers that cancel in it: a storey that moves with the one below (a frame that the
// floors carry without deforming it, or that stands where they do not move), a frame under
// vertical loads alone. The ratio of two such values is no stiffness, and it can be any
// number, too wide for its field or not. So the stiffness is computed only where both are
// results of the solution: a drift above kSogliaSpostamento times the largest displacement of
// the solution, and a storey shear above kSogliaTaglio times its largest column shear.
// Elsewhere the table prints the stiffness field filled with "+". A stiffness is never a
// result that could not be printed: one computed but too wide for its field (a storey far
// stiffer than its picture allows) fills the field with "+" as well, and the run goes on to
// its normal end.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "library/base/Matrice.h"
#include "library/formato/FormattaNumero.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// What the drifts and storey shears of one solution are compared with: its largest
// displacement (m) and its largest column shear (kN or t).
struct ScalaSoluzione {
  double Spostamento = 0;
  double Taglio = 0;
  // Widen the measures by one displacement or one shear (its magnitude).
  void ConSpostamento(double x) { Massimo(Spostamento, x); }
  void ConTaglio(double x) { Massimo(Taglio, x); }

 private:
  static void Massimo(double& m, double x) {
    const double a = std::fabs(x);
    if (a > m) m = a;
  }
};

// The measures of a plane frame's solution: the largest horizontal or vertical displacement
// of its nodes, and the largest end shear of its columns, the members whose ends stand at
// different heights.
ScalaSoluzione ScalaDellaSoluzione(const TelaioGenerico& T, const ModelloTelaio& M,
                                   const Vettore& Spost, const ForzeEstremita& F);

// The bounds lie a hundred times or more above the largest rounding of a zero that the
// drifts and shears of thousands of frames and buildings showed. True values can be smaller
// still (a frame that its angle, rounded in the data, moves by picometres), but a stiffness
// taken from them says nothing: from a shear that small it is 0, from a drift that small it
// is too wide for its field.
inline constexpr double kSogliaSpostamento = 1E-10;
inline constexpr double kSogliaTaglio = 1E-7;

// True when Taglio / Drift is a storey stiffness of the solution measured by S.
bool RigidezzaCalcolabile(double Taglio, double Drift, const ScalaSoluzione& S);

// Appends the storey stiffness Taglio / Drift / 1000 (Drift in m) through `Modello`, or,
// when it cannot be computed, `Riempimento` (empty: the field of `Modello` filled with "+").
void FormattaRigidezza(std::string& riga, const ModelloNumero& Modello,
                       std::string_view Riempimento, double Taglio, double Drift,
                       const ScalaSoluzione& S);

}  // namespace qx
