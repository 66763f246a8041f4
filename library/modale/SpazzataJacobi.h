// One sweep of the generalized Jacobi iteration: the rotations of the pairs (j, k) in
// row-cyclic order, applied to the stiffness, to the mass and to the eigenvectors.
//
// The work matrices are laid out for the rotation's access. The stiffness (and a mass that is
// not diagonal) is held as a full symmetric square, so that the terms a rotation of the pair
// (j, k) changes, Z(i, j) and Z(i, k) for every other i, are the rows j and k. A diagonal mass
// keeps its diagonal alone: every term off its diagonal is +0 and stays +0 under any rotation
// (+0 + gamma·(+0) is +0), so none of them needs storing or updating. The eigenvectors are held
// one mode per row, so that a rotation combines two rows.
#pragma once

#include <cstddef>
#include <vector>

#include "library/base/Matrice.h"
#include "library/base/MemoriaAzzerata.h"

namespace qx::dettaglio {

// A square of order n with indices from 0, stored by rows of `passo` terms (a multiple of 8,
// the terms from n on spare and 0 at the start), the first term on a 64-byte boundary.
class Quadrato {
 public:
  Quadrato() = default;
  explicit Quadrato(int n);
  Quadrato(Quadrato&&) = default;
  Quadrato& operator=(Quadrato&&) = default;
  double* Riga(int i) const { return d + static_cast<std::ptrdiff_t>(i) * passo; }
  double* d = nullptr;
  std::ptrdiff_t passo = 0;

 private:
  MemoriaAzzerata<double> memoria_;  // counted against the budget of the run's tables
};

struct LavoroJacobi {
  // Takes the work matrices that PreparaJacobi filled (their upper triangles, the only ones
  // the iteration reads) and releases them.
  LavoroJacobi(Matrice& Ka, Matrice& Mb, int N);

  int n = 0;
  Quadrato K;                   // stiffness, both triangles equal between sweeps
  bool MassaDiagonale = false;  // every term above the mass diagonal is +0
  Quadrato M;                   // full mass, when MassaDiagonale is false
  std::vector<double> Md;       // the mass diagonal, when MassaDiagonale is true
  Quadrato Fi;                  // eigenvectors: row m holds mode m, starting as the identity
  std::vector<double> Zeri;     // a spare row of zeros

  double Kii(int i) const { return K.Riga(i)[i]; }
  double Mii(int i) const {
    return MassaDiagonale ? Md[static_cast<std::size_t>(i)] : M.Riga(i)[i];
  }
  double Mjk(int j, int k) const { return MassaDiagonale ? 0.0 : M.Riga(j)[k]; }
};

// One sweep with threshold t: every pair (j, k), j < k, whose squared couplings relative to
// the diagonal are not both below t is rotated, each term getting the operations and the order
// of operations of the rotations of the pairs one after the other. Ends the program when a
// pair is found not positive definite.
void Spazzata(LavoroJacobi& w, double t);

}  // namespace qx::dettaglio
