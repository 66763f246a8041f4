#include "library/modale/CombinazioneModale.h"

#include <cmath>
#include <cstring>

#include "library/base/Cloni.h"

namespace qx {

namespace {

typedef double Quattro __attribute__((vector_size(32)));
constexpr int kVettori = kValoriCombinati / 4;

inline void Carica(Quattro* v, const double* p) {
  std::memcpy(v, p, sizeof(Quattro) * kVettori);
}

}  // namespace

// The sums of the block stay in registers through all the modes' terms: kVettori independent
// chains of additions instead of one.
QX_CLONI void CombinaValori(bool SovrCQC, int NModi, const double* Rho, const double* x,
                            double* r) {
  Quattro somma[kVettori] = {};
  if (!SovrCQC) {
    for (int k = 0; k < NModi; ++k) {
      Quattro xk[kVettori];
      Carica(xk, x + k * kValoriCombinati);
      for (int v = 0; v < kVettori; ++v) somma[v] = somma[v] + xk[v] * xk[v];
    }
  } else {
    for (int i = 0; i < NModi; ++i) {
      Quattro xi[kVettori];
      Carica(xi, x + i * kValoriCombinati);
      const double* rho = Rho + i * NModi;
      for (int j = 0; j < NModi; ++j) {
        Quattro xj[kVettori];
        Carica(xj, x + j * kValoriCombinati);
        const double c = rho[j];
        for (int v = 0; v < kVettori; ++v) somma[v] = somma[v] + (xi[v] * c) * xj[v];
      }
    }
  }
  double s[kValoriCombinati];
  std::memcpy(s, somma, sizeof s);
  // The quadratic form is never negative; rounding must not make a root of a negative number.
  for (int b = 0; b < kValoriCombinati; ++b) r[b] = s[b] > 0 ? std::sqrt(s[b]) : 0.0;
}

}  // namespace qx
