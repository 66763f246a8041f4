// The section types of a frame, as their records are read.
#pragma once

#include <string>

#include "library/base/Matrice.h"

namespace qx {

// Form "R" (B, H in m) or "G" (B = H = 0), area A (m2), shear area AChi (m2), inertia I (m4).
struct Sezione {
  std::string FormaSez;
  double B = 0, H = 0, A = 0, AChi = 0, I = 0;
};

// The section types 1..NTipiSez; Sez(s) is type s.
struct SezioniTelaio {
  int NTipiSez = 0;
  Array<Sezione> Tipi;

  // Sizes the table 0..NTipiSez, every type empty.
  void Dimensiona(int n) {
    NTipiSez = n;
    Tipi.Ridimensiona(0, n);
  }
  const Sezione& operator()(int s) const { return Tipi(s); }
  Sezione& operator()(int s) { return Tipi(s); }
};

}  // namespace qx
