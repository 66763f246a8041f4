#include "library/modale/CombinazioneModale.h"

#include <cmath>
#include <cstring>

#include "library/base/Cloni.h"

namespace qx {

namespace {

typedef double Quattro __attribute__((vector_size(4 * sizeof(double))));
static_assert(kValoriCombinati == 16, "the block is four vectors of four values");

// The block's values of one mode, as four vectors.
struct Modo {
  Quattro v0, v1, v2, v3;
  explicit Modo(const double* p) {
    std::memcpy(&v0, p, sizeof v0);
    std::memcpy(&v1, p + 4, sizeof v1);
    std::memcpy(&v2, p + 8, sizeof v2);
    std::memcpy(&v3, p + 12, sizeof v3);
  }
};

}  // namespace

// The sixteen sums stay in registers through all the modes' terms, four independent chains of
// additions instead of one.
QX_CLONI void CombinaValori(bool SovrCQC, int NModi, const double* Rho, const double* x,
                            double* r) {
  Quattro s0 = {}, s1 = {}, s2 = {}, s3 = {};
  if (!SovrCQC) {
    for (int k = 0; k < NModi; ++k) {
      const Modo a(x + k * kValoriCombinati);
      s0 = s0 + a.v0 * a.v0;
      s1 = s1 + a.v1 * a.v1;
      s2 = s2 + a.v2 * a.v2;
      s3 = s3 + a.v3 * a.v3;
    }
  } else {
    for (int i = 0; i < NModi; ++i) {
      const Modo a(x + i * kValoriCombinati);
      const double* rho = Rho + i * NModi;
      for (int j = 0; j < NModi; ++j) {
        const Modo b(x + j * kValoriCombinati);
        const double c = rho[j];
        s0 = s0 + (a.v0 * c) * b.v0;
        s1 = s1 + (a.v1 * c) * b.v1;
        s2 = s2 + (a.v2 * c) * b.v2;
        s3 = s3 + (a.v3 * c) * b.v3;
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
