#include "library/modale/CombinazioneModale.h"

#include <cmath>
#include <cstring>

#include "library/base/Cloni.h"

namespace qx {

namespace {

typedef double Quattro __attribute__((vector_size(4 * sizeof(double))));
static_assert(kValoriCombinati == 16, "the block is four vectors of four values");

inline void Carica(Quattro& v, const double* p) {
  std::memcpy(&v, p, sizeof v);
}

}  // namespace

// The sixteen sums stay in registers through all the modes' terms, four independent chains of
// additions instead of one.
QX_CLONI void CombinaValori(bool SovrCQC, int NModi, const double* Rho, const double* x,
                            double* r) {
  Quattro s0 = {}, s1 = {}, s2 = {}, s3 = {};
  if (!SovrCQC) {
    for (int k = 0; k < NModi; ++k) {
      const double* xk = x + k * kValoriCombinati;
      Quattro a0, a1, a2, a3;
      Carica(a0, xk);
      Carica(a1, xk + 4);
      Carica(a2, xk + 8);
      Carica(a3, xk + 12);
      s0 = s0 + a0 * a0;
      s1 = s1 + a1 * a1;
      s2 = s2 + a2 * a2;
      s3 = s3 + a3 * a3;
    }
  } else {
    for (int i = 0; i < NModi; ++i) {
      const double* xi = x + i * kValoriCombinati;
      Quattro a0, a1, a2, a3;
      Carica(a0, xi);
      Carica(a1, xi + 4);
      Carica(a2, xi + 8);
      Carica(a3, xi + 12);
      const double* rho = Rho + i * NModi;
      for (int j = 0; j < NModi; ++j) {
        const double* xj = x + j * kValoriCombinati;
        const double c = rho[j];
        Quattro b0, b1, b2, b3;
        Carica(b0, xj);
        Carica(b1, xj + 4);
        Carica(b2, xj + 8);
        Carica(b3, xj + 12);
        s0 = s0 + (a0 * c) * b0;
        s1 = s1 + (a1 * c) * b1;
        s2 = s2 + (a2 * c) * b2;
        s3 = s3 + (a3 * c) * b3;
      }
    }
  }
  double s[kValoriCombinati];
  std::memcpy(s, &s0, sizeof s0);
  std::memcpy(s + 4, &s1, sizeof s1);
  std::memcpy(s + 8, &s2, sizeof s2);
  std::memcpy(s + 12, &s3, sizeof s3);
  // The quadratic form is never negative; rounding must not make a root of a negative number.
  for (int b = 0; b < kValoriCombinati; ++b) r[b] = s[b] > 0 ? std::sqrt(s[b]) : 0.0;
}

}  // namespace qx
