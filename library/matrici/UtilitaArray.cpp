/*
 * Reads an array's bounds in one common form and finds a vector's largest element.
 */
#include "library/matrici/UtilitaArray.h"

namespace qx {

void LimitiMat(const Matrice& A, int& NDim, int& LB1, int& LB2, int& UB1, int& UB2) {
  LB1 = A.Lo1();
  UB1 = A.Hi1();
  if (A.NDim() == 2 && !(A.Lo2() == 0 && A.Hi2() == 0)) {
    NDim = 2;
    LB2 = A.Lo2();
    UB2 = A.Hi2();
  } else {
    NDim = 1;
    LB2 = 0;
    UB2 = 1;
  }
}

double MassimoVett(const Vettore& A) {
  const double* p = A.Dati();
  const std::size_t n = A.Size();
  Assert(n > 0, "MassimoVett of an empty array");
  // Starting from an element rather than 0 keeps all-negative input right: -3, -1 gives -1.
  double massimo = p[0];
  for (std::size_t i = 1; i < n; ++i)
    if (p[i] > massimo) massimo = p[i];
  return massimo;
}

}  // namespace qx
