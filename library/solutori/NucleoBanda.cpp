/*
 * Runs elementwise updates, divisions, tests and transposed copies over contiguous doubles, four
 * lanes at a time, with a scalar loop for the elements left over. Both loops apply the same
 * operations in the same order, so an element's result does not depend on which of them handles
 * it. PrendiColonne turns eight columns of a row-stored table into contiguous arrays, the layout
 * the subtraction and division kernels work on, and RendiColonne merges such arrays back into the
 * table. The functions share no state and check neither sizes nor pointers, so counts, strides and
 * overlap are up to the caller.
 */
#include "library/solutori/NucleoBanda.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "library/base/Cloni.h"

namespace qx::dettaglio {

namespace {
// Four doubles in 32 bytes; arithmetic and comparisons act lane by lane. Values are moved in and
// out with memcpy because the arrays need not be aligned to 32 bytes, as a run starting at an
// arbitrary column is not.
typedef double Quattro __attribute__((vector_size(32)));
}  // namespace

namespace {

// y[i] = y[i] - r[i] * t, i in [0, n).
[[gnu::always_inline]] inline void Prodotto1(double* __restrict y, const double* __restrict r,
                                             double t, int n) {
  int i = 0;
  const Quattro tv = {t, t, t, t};
  // With n = 11 one pass covers elements 0 to 7 and the scalar loop below takes 8 to 10; with n
  // below 8 the scalar loop does everything.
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

}  // namespace

QX_CLONI void SottraiProdotto(double* __restrict y, const double* __restrict r, double t, int n) {
  Prodotto1(y, r, t, n);
}

QX_CLONI void AggiornaTriangolo(double* y0, long passo, const double* col, const double* r,
                                const int* tratti, int ntratti, int n) {
  for (int m = 0; m < n; ++m) {
    const double t = col[m];
    double* riga = y0 + m * passo;
    for (int q = 0; q < ntratti; ++q) {
      // Clips the run to the diagonal, so that nothing left of it in row m is written. A run [2,
      // 6) starts at 4 for row 4; for row 7 it gives i0 = 7 and b = 6, and is skipped.
      const int i0 = std::max(tratti[2 * q], m), b = tratti[2 * q + 1];
      if (i0 < b) Prodotto1(riga + i0, r + i0, t, b - i0);
    }
  }
}

namespace {

// The lane type of a comparison between two Quattro: all bits set where true, 0 where false. It
// also serves to look at the bits of doubles as integers.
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
    // The four elements stay in x through all Q pairs, one load and one store in total. The pairs
    // must keep their order, since each subtraction rounds and another order could change the last
    // bits.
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

QX_CLONI void SottraiProdotti(double* __restrict y, const double* const* r, const double* t,
                              int coppie, int n) {
  // Turns the run-time count into a compile-time one. A count outside 1..8, 0 included, leaves y
  // as it is.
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

QX_CLONI void SottraiProdottiMascherati(double* __restrict y, const double* const* r,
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
      // The difference is computed in all lanes, then dropped where c is zero. Subtracting a zero
      // product instead would not always be neutral: -0 - (-0) gives +0, and 0 times infinity
      // gives NaN.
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

QX_CLONI void Dividi(const double* c, double p, double* r, int n) {
  int i = 0;
  const Quattro pv = {p, p, p, p};
  for (; i + 4 <= n; i += 4) {
    Quattro cv;
    std::memcpy(&cv, c + i, sizeof cv);
    // A zero of either sign gives +0, whatever p is: c = {6, 0, -0, 3} with p = 3 gives {2, 0, 0,
    // 1}. The quotients of the zero lanes are discarded, so a 0 / 0 does not reach r.
    const Quattro rv = cv != 0.0 ? cv / pv : Quattro{};
    std::memcpy(r + i, &rv, sizeof rv);
  }
  for (; i < n; ++i) r[i] = c[i] != 0.0 ? c[i] / p : 0.0;
}

namespace {

// The 4 x 4 transpose of the rows v[0..3], in place. __builtin_shufflevector (constant
// indices, the second operand's elements numbered 4..7) is in GCC from 12 and in clang.
[[gnu::always_inline]] inline void Trasponi4(Quattro (&v)[4]) {
  // Interleaves rows in pairs: a0 becomes {v0[0], v1[0], v0[2], v1[2]} and a2 the same for rows 2
  // and 3. Joining their lower halves then gives column 0, their upper halves column 2; a1 and a3
  // give columns 1 and 3.
  const Quattro a0 = __builtin_shufflevector(v[0], v[1], 0, 4, 2, 6);
  const Quattro a1 = __builtin_shufflevector(v[0], v[1], 1, 5, 3, 7);
  const Quattro a2 = __builtin_shufflevector(v[2], v[3], 0, 4, 2, 6);
  const Quattro a3 = __builtin_shufflevector(v[2], v[3], 1, 5, 3, 7);
  v[0] = __builtin_shufflevector(a0, a2, 0, 1, 4, 5);
  v[1] = __builtin_shufflevector(a1, a3, 0, 1, 4, 5);
  v[2] = __builtin_shufflevector(a0, a2, 2, 3, 6, 7);
  v[3] = __builtin_shufflevector(a1, a3, 2, 3, 6, 7);
}

}  // namespace

QX_CLONI void PrendiColonne(const double* a, long passo, int righe, double* const* colonne) {
  int j = 0;
  for (; j + 4 <= righe; j += 4) {
    // The eight columns go in two halves of four, each a 4 x 4 block to transpose.
    for (int meta = 0; meta < 8; meta += 4) {
      Quattro v[4];
      for (int l = 0; l < 4; ++l) {
        const double* riga = a + (j + l) * passo + meta;
        // One request per row, for the 64 bytes before it. A prefetch is only a hint and does not
        // fault, even where the row has no columns further left.
        if (meta == 0) __builtin_prefetch(riga - 8);
        std::memcpy(&v[l], riga, sizeof v[l]);
      }
      Trasponi4(v);
      for (int c = 0; c < 4; ++c) std::memcpy(colonne[meta + c] + j, &v[c], sizeof v[c]);
    }
  }
  for (; j < righe; ++j)
    for (int c = 0; c < 8; ++c) colonne[c][j] = a[j * passo + c];
}

QX_CLONI void RendiColonne(double* a, long passo, int righe, const double* const* d,
                           const double* const* r) {
  int j = 0;
  for (; j + 4 <= righe; j += 4) {
    for (int meta = 0; meta < 8; meta += 4) {
      Quattro v[4];
      for (int c = 0; c < 4; ++c) {
        Quattro dv, rv;
        std::memcpy(&dv, d[meta + c] + j, sizeof dv);
        std::memcpy(&rv, r[meta + c] + j, sizeof rv);
        // A zero lane takes dv itself rather than a constant 0, so a -0 keeps its sign. The choice
        // is made while the data still lies by columns; the transpose then turns it into rows.
        v[c] = dv != 0.0 ? rv : dv;
      }
      Trasponi4(v);
      for (int l = 0; l < 4; ++l) {
        // Four terms that keep their bits are not written: the pages of the table that hold
        // only zeros that stay zeros are never touched.
        double* dove = a + (j + l) * passo + meta;
        Maschera4 prima, dopo;
        std::memcpy(&prima, dove, sizeof prima);
        std::memcpy(&dopo, &v[l], sizeof dopo);
        // Compared as integers: as doubles, +0 and -0 would count as equal and a change of sign
        // would be lost, while a NaN would differ from itself.
        const Maschera4 uguali = prima == dopo;
        if (!(uguali[0] && uguali[1] && uguali[2] && uguali[3]))
          std::memcpy(dove, &v[l], sizeof v[l]);
      }
    }
  }
  for (; j < righe; ++j)
    for (int c = 0; c < 8; ++c) a[j * passo + c] = d[c][j] != 0.0 ? r[c][j] : d[c][j];
}

QX_CLONI bool ZeroNegativo(const double* y, int n) {
  constexpr long long kMenoZero = static_cast<long long>(0x8000000000000000ull);
  int i = 0;
  Maschera4 trovati = {};
  for (; i + 4 <= n; i += 4) {
    Maschera4 v;
    std::memcpy(&v, y + i, sizeof v);
    // Matches the bit pattern, because a comparison of doubles cannot tell -0 from +0. Hits
    // accumulate over the whole run without an early exit; an empty run gives false.
    trovati |= v == kMenoZero;
  }
  bool trovato = trovati[0] | trovati[1] | trovati[2] | trovati[3];
  for (; i < n; ++i) trovato |= y[i] == 0.0 && std::signbit(y[i]);
  return trovato;
}

QX_CLONI bool TuttiFiniti(const double* r, int n) {
  // A finite number has an exponent field below all ones.
  constexpr long long kEsponente = 0x7FF0000000000000ll;
  int i = 0;
  Maschera4 infiniti = {};
  for (; i + 4 <= n; i += 4) {
    Maschera4 v;
    std::memcpy(&v, r + i, sizeof v);
    // The mask drops sign and fraction, so infinities and NaNs of either sign are both caught. An
    // empty run counts as finite.
    infiniti |= (v & kEsponente) == kEsponente;
  }
  bool finiti = !(infiniti[0] | infiniti[1] | infiniti[2] | infiniti[3]);
  for (; i < n; ++i) finiti &= std::isfinite(r[i]);
  return finiti;
}

QX_CLONI void SottraiRighe(const double* a, long passo, const double* x, int n, double* acc) {
  Quattro lo, hi;  // rows 0..3 and 4..7
  // The eight accumulators are held in lo and hi until the end and stored once; with n = 0 they go
  // back unchanged.
  std::memcpy(&lo, acc, sizeof lo);
  std::memcpy(&hi, acc + 4, sizeof hi);
  int q = n;
  // Four coefficients at a time from the end: their columns across the rows by 4 x 4
  // transposes, then the terms in the order q + 3, q + 2, q + 1, q.
  for (; q >= 4; q -= 4) {
    Quattro b[4], c[4];
    for (int l = 0; l < 4; ++l) {
      std::memcpy(&b[l], a + l * passo + q - 4, sizeof b[l]);
      std::memcpy(&c[l], a + (l + 4) * passo + q - 4, sizeof c[l]);
    }
    Trasponi4(b);  // b[m] holds column q - 4 + m of rows 0..3
    Trasponi4(c);
    for (int m = 3; m >= 0; --m) {
      const double xm = x[q - 4 + m];
      const Quattro xv = {xm, xm, xm, xm};
      lo = lo - xv * b[m];
      hi = hi - xv * c[m];
    }
  }
  // With n = 6 the loop above takes terms 5, 4, 3, 2 and leaves q = 2, so this one takes 1 and 0.
  // When n is a multiple of 4, q drops from 0 to -1 and nothing is left to do.
  for (--q; q >= 0; --q) {
    const double xq = x[q];
    const Quattro xv = {xq, xq, xq, xq};
    Quattro b, c;
    for (int l = 0; l < 4; ++l) {
      b[l] = a[l * passo + q];
      c[l] = a[(l + 4) * passo + q];
    }
    lo = lo - xv * b;
    hi = hi - xv * c;
  }
  std::memcpy(acc, &lo, sizeof lo);
  std::memcpy(acc + 4, &hi, sizeof hi);
}

}  // namespace qx::dettaglio
