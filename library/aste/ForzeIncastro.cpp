#include "library/aste/ForzeIncastro.h"

#include <cmath>

#include "library/aste/ProdottiAsta.h"
#include "library/matrici/Matrici.h"

namespace qx {

void SlIncQunifTrave(double qt, double qa, double L, Matrice& F) {
  F(1, 1) = -qa * L / 2;
  F(2, 1) = -qt * L / 2;
  F(3, 1) = -qt * std::pow(L, 2) / 12;
  F(4, 1) = -qa * L / 2;
  F(5, 1) = -qt * L / 2;
  F(6, 1) = qt * std::pow(L, 2) / 12;
}

void SlIncQunifCerniere(int TipoCerniere, double qt, double qa, double L, Matrice& F) {
  AzzeraMat(F);
  F(1, 1) = -qa * L / 2;
  F(4, 1) = -qa * L / 2;
  switch (TipoCerniere) {
    case 1:  // hinge at end 1: propped at end 1, fixed at end 2
      F(2, 1) = -0.375 * qt * L;
      F(5, 1) = -0.625 * qt * L;
      F(6, 1) = 0.125 * qt * std::pow(L, 2);
      break;
    case 2:  // hinge at end 2
      F(2, 1) = -0.625 * qt * L;
      F(3, 1) = -0.125 * qt * std::pow(L, 2);
      F(5, 1) = -0.375 * qt * L;
      break;
    default:  // hinges at both ends
      F(2, 1) = -qt * L / 2;
      F(5, 1) = -qt * L / 2;
      break;
  }
}

void SlIncQunifTrattiRigidi(double qt, double qa, double L, double a, double b, Matrice& F) {
  const double c = (1 - a) - b;  // flexible fraction of the length
  const double Si = std::pow(c, 2) + 6 * a * c + 6 * std::pow(a, 2);
  const double Sj = std::pow(c, 2) + 6 * b * c + 6 * std::pow(b, 2);
  F(1, 1) = -qa * L / 2;
  F(2, 1) = -qt * L * (1 + a - b) / 2;
  F(3, 1) = -qt * std::pow(L, 2) * Si / 12;
  F(4, 1) = -qa * L / 2;
  F(5, 1) = -qt * L * (1 - a + b) / 2;
  F(6, 1) = qt * std::pow(L, 2) * Sj / 12;
}

// Under the uniform transverse load alone the beam settles uniformly by qt / (k·Bw) without
// bending: the fixed-end forces are the end forces that bring its ends back.
void SlIncQunifWinkler(double qt, double qa, double L, double k, double Bw, const Matrice& Kloc,
                       Matrice& F) {
  AzzeraMat(F);
  F(2, 1) = -qt / (k * Bw);
  F(5, 1) = -qt / (k * Bw);
  dettaglio_aste::Prodotto(Kloc, F, F);
  F(1, 1) = F(1, 1) - qa * L / 2;
  F(4, 1) = F(4, 1) - qa * L / 2;
}

}  // namespace qx
