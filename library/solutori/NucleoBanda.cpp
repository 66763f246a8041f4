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
}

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

}  // namespace qx::dettaglio
