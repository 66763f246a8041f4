#include "library/solutori/NucleoBanda.h"

#include <cstring>

namespace qx::dettaglio {

// One clone per instruction set, chosen at load time.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define QX_NUCLEO_CLONI __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define QX_NUCLEO_CLONI
#endif

namespace {
typedef double Quattro __attribute__((vector_size(32)));
}  // namespace

QX_NUCLEO_CLONI void SottraiProdotto(double* __restrict y, const double* __restrict r, double t,
                                     int n) {
  int i = 0;
  const Quattro tv = {t, t, t, t};
  for (; i + 8 <= n; i += 8) {
    Quattro y0, y1, r0, r1;
    std::memcpy(&y0, y + i, sizeof y0);
    std::memcpy(&y1, y + i + 4, sizeof y1);
    std::memcpy(&r0, r + i, sizeof r0);
    std::memcpy(&r1, r + i + 4, sizeof r1);
    y0 = y0 - r0 * tv;
    y1 = y1 - r1 * tv;
    std::memcpy(y + i, &y0, sizeof y0);
    std::memcpy(y + i + 4, &y1, sizeof y1);
  }
  for (; i < n; ++i) y[i] = y[i] - r[i] * t;
}

namespace {

typedef long long Maschera4 __attribute__((vector_size(32)));

// The pairs' terms on y[0..n), Q pairs known while compiling (so that the broadcasts of t and
// the pointers stay in registers).
template <int Q>
[[gnu::always_inline]] inline void Prodotti(double* __restrict y, const double* const* r,
                                            const double* t, int n) {
  Quattro tv[Q];
  for (int q = 0; q < Q; ++q)
    for (int l = 0; l < 4; ++l) tv[q][l] = t[q];
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    Quattro x;
    std::memcpy(&x, y + i, sizeof x);
#pragma GCC unroll 8
    for (int q = 0; q < Q; ++q) {
      Quattro rq;
      std::memcpy(&rq, r[q] + i, sizeof rq);
      x = x - rq * tv[q];
    }
    std::memcpy(y + i, &x, sizeof x);
  }
  for (; i < n; ++i) {
    double x = y[i];
    for (int q = 0; q < Q; ++q) x = x - r[q][i] * t[q];
    y[i] = x;
  }
}

}  // namespace

QX_NUCLEO_CLONI void SottraiProdotti(double* __restrict y, const double* const* r, const double* t,
                                     int coppie, int n) {
  switch (coppie) {
    case 1:
      return Prodotti<1>(y, r, t, n);
    case 2:
      return Prodotti<2>(y, r, t, n);
    case 3:
      return Prodotti<3>(y, r, t, n);
    case 4:
      return Prodotti<4>(y, r, t, n);
    case 5:
      return Prodotti<5>(y, r, t, n);
    case 6:
      return Prodotti<6>(y, r, t, n);
    case 7:
      return Prodotti<7>(y, r, t, n);
    case 8:
      return Prodotti<8>(y, r, t, n);
    default:
      return;
  }
}

QX_NUCLEO_CLONI void SottraiProdottiMascherati(double* __restrict y, const double* const* r,
                                               const double* const* c, const double* t, int coppie,
                                               int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    Quattro x;
    std::memcpy(&x, y + i, sizeof x);
    for (int q = 0; q < coppie; ++q) {
      Quattro rq, cq;
      std::memcpy(&rq, r[q] + i, sizeof rq);
      std::memcpy(&cq, c[q] + i, sizeof cq);
      const Quattro tv = {t[q], t[q], t[q], t[q]};
      const Maschera4 m = cq != 0.0;
      x = m ? x - rq * tv : x;
    }
    std::memcpy(y + i, &x, sizeof x);
  }
  for (; i < n; ++i) {
    double x = y[i];
    for (int q = 0; q < coppie; ++q)
      if (c[q][i] != 0.0) x = x - r[q][i] * t[q];
    y[i] = x;
  }
}

}  // namespace qx::dettaglio
