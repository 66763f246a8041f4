// The partners k of one row j are taken in windows of eight consecutive indices, the columns
// of one 64-byte line. Inside a window the pairs are visited one after the other as the
// row-cyclic order has it: each pair's alfa and gamma come from the current terms, and its
// rotation is applied at once to the diagonal and to the terms between the partners of the
// window, the only terms the later pairs of the window read. The rest of the window's
// rotations, on the terms Z(i, j) and Z(i, k) of every other index i, is applied afterwards,
// eight indices at a time over contiguous rows: each term still receives the rotations of the
// window in their order, with the same operands, and a term of row j stays in a register
// through all of them. Every sum and product is the one of the rotation formulas, in their
// order, never fused.
//
// A full square keeps both copies of each term. A term changed in the row of k is copied into
// column k, as an 8 x 8 transpose of the window's rows; the terms of row j, which every pair of
// the row changes, are copied into column j when the row is done (no pair of the row reads
// column j). Rows below j are not read again in the sweep: they are left behind, and the sweep
// ends by copying the lower triangle, which holds every term's last value, into the upper.
#include "library/modale/SpazzataJacobi.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "library/base/Cloni.h"
#include "library/base/FineAnticipata.h"
#include "library/modale/Jacobi.h"

namespace qx::dettaglio {

Quadrato::Quadrato(int n) : passo((n + 7) / 8 * 8) {
  memoria_.Azzera(static_cast<std::size_t>(n) * static_cast<std::size_t>(passo) + 8);
  const auto indirizzo = reinterpret_cast<std::uintptr_t>(memoria_.data());
  d = memoria_.data() + ((64 - indirizzo % 64) % 64) / sizeof(double);
}

namespace {

constexpr int kFinestra = 8;  // partners per window

[[noreturn]] void NonDefinitePositive() {
  throw ErroreFatale(kMatriciNonDefinitePositive);
}

// The full square of the upper triangle of Z (1..N x 1..N), which is then released.
Quadrato Simmetrica(Matrice& Z, int N) {
  Quadrato q(N);
  for (int i = 1; i <= N; ++i) {
    double* riga = q.Riga(i - 1);
    for (int j = 1; j <= N; ++j) riga[j - 1] = i <= j ? Z(i, j) : Z(j, i);
  }
  Z = Matrice();
  return q;
}

// True when every term above the diagonal is +0: the mass stays diagonal through every
// rotation.
bool SoloDiagonale(const Matrice& Z, int N) {
  for (int i = 1; i <= N; ++i)
    for (int j = i + 1; j <= N; ++j)
      if (std::bit_cast<std::uint64_t>(Z(i, j)) != 0) return false;
  return true;
}

typedef double Otto __attribute__((vector_size(64)));
typedef long long Maschera __attribute__((vector_size(64)));

inline void Carica(Otto& v, const double* p) {
  std::memcpy(&v, p, sizeof v);
}

inline void Salva(double* p, const Otto& v) {
  std::memcpy(p, &v, sizeof v);
}

// The window of row j at the columns k0..k0 + 7 (k0 a multiple of 8), partners k0 + c for c in
// [da, a). ruota[c] is all ones for a pair that is rotated, with alfa[c] and gamma[c], and 0
// otherwise; the pairs are rotated in the order of c.
struct Finestra {
  int k0 = 0, da = 0, a = 0, ruotate = 0;
  long long ruota[kFinestra];
  double alfa[kFinestra], gamma[kFinestra];
  int k[kFinestra];  // the partners of the rotated pairs, in order
  double alfaR[kFinestra], gammaR[kFinestra];
  bool Completa() const { return da == 0 && a == kFinestra && ruotate == kFinestra; }
};

// For every i in [da, a) the rotations r = 0..n - 1 in order, on the term u[i] of row j and
// the term righe[r][i] of the partner's row: x = u[i]; u[i] = x + gamma·z; z = z + alfa·x.
QX_CLONI void RuotaRighe(double* u, double* const* righe, const double* alfa, const double* gamma,
                         int n, int da, int a) {
  int i = da;
  for (; i + 16 <= a; i += 16) {
    Otto u0, u1;
    Carica(u0, u + i);
    Carica(u1, u + i + 8);
    for (int r = 0; r < n; ++r) {
      double* z = righe[r] + i;
      Otto z0, z1;
      Carica(z0, z);
      Carica(z1, z + 8);
      const Otto x0 = u0, x1 = u1;
      u0 = x0 + gamma[r] * z0;
      u1 = x1 + gamma[r] * z1;
      z0 = z0 + alfa[r] * x0;
      z1 = z1 + alfa[r] * x1;
      Salva(z, z0);
      Salva(z + 8, z1);
    }
    Salva(u + i, u0);
    Salva(u + i + 8, u1);
  }
  for (; i < a; ++i) {
    double x = u[i];
    for (int r = 0; r < n; ++r) {
      const double z = righe[r][i];
      const double y = x + gamma[r] * z;
      righe[r][i] = z + alfa[r] * x;
      x = y;
    }
    u[i] = x;
  }
}

#ifdef QX_AVX512  // the 512-bit kernel, for the compilers that build its clone

typedef long long Indici __attribute__((vector_size(64)));

// Element l of the result: element p[l] of the pair (a, b), b's elements numbered 8..15.
#define QX_MESCOLA(a, b, ...) __builtin_shuffle(a, b, Indici{__VA_ARGS__})

// The 8 x 8 transpose of the rows z[0..7], in place.
[[gnu::always_inline]] inline void Trasponi(Otto (&z)[8]) {
  const Otto a0 = QX_MESCOLA(z[0], z[1], 0, 8, 2, 10, 4, 12, 6, 14);
  const Otto a1 = QX_MESCOLA(z[0], z[1], 1, 9, 3, 11, 5, 13, 7, 15);
  const Otto a2 = QX_MESCOLA(z[2], z[3], 0, 8, 2, 10, 4, 12, 6, 14);
  const Otto a3 = QX_MESCOLA(z[2], z[3], 1, 9, 3, 11, 5, 13, 7, 15);
  const Otto a4 = QX_MESCOLA(z[4], z[5], 0, 8, 2, 10, 4, 12, 6, 14);
  const Otto a5 = QX_MESCOLA(z[4], z[5], 1, 9, 3, 11, 5, 13, 7, 15);
  const Otto a6 = QX_MESCOLA(z[6], z[7], 0, 8, 2, 10, 4, 12, 6, 14);
  const Otto a7 = QX_MESCOLA(z[6], z[7], 1, 9, 3, 11, 5, 13, 7, 15);
  const Otto b0 = QX_MESCOLA(a0, a2, 0, 1, 8, 9, 4, 5, 12, 13);
  const Otto b1 = QX_MESCOLA(a1, a3, 0, 1, 8, 9, 4, 5, 12, 13);
  const Otto b2 = QX_MESCOLA(a0, a2, 2, 3, 10, 11, 6, 7, 14, 15);
  const Otto b3 = QX_MESCOLA(a1, a3, 2, 3, 10, 11, 6, 7, 14, 15);
  const Otto b4 = QX_MESCOLA(a4, a6, 0, 1, 8, 9, 4, 5, 12, 13);
  const Otto b5 = QX_MESCOLA(a5, a7, 0, 1, 8, 9, 4, 5, 12, 13);
  const Otto b6 = QX_MESCOLA(a4, a6, 2, 3, 10, 11, 6, 7, 14, 15);
  const Otto b7 = QX_MESCOLA(a5, a7, 2, 3, 10, 11, 6, 7, 14, 15);
  z[0] = QX_MESCOLA(b0, b4, 0, 1, 2, 3, 8, 9, 10, 11);
  z[1] = QX_MESCOLA(b1, b5, 0, 1, 2, 3, 8, 9, 10, 11);
  z[2] = QX_MESCOLA(b2, b6, 0, 1, 2, 3, 8, 9, 10, 11);
  z[3] = QX_MESCOLA(b3, b7, 0, 1, 2, 3, 8, 9, 10, 11);
  z[4] = QX_MESCOLA(b0, b4, 4, 5, 6, 7, 12, 13, 14, 15);
  z[5] = QX_MESCOLA(b1, b5, 4, 5, 6, 7, 12, 13, 14, 15);
  z[6] = QX_MESCOLA(b2, b6, 4, 5, 6, 7, 12, 13, 14, 15);
  z[7] = QX_MESCOLA(b3, b7, 4, 5, 6, 7, 12, 13, 14, 15);
}

#undef QX_MESCOLA

// The rotations of window F on the eight indices i..i + 7 of a full square: the terms u[i] of
// row j and of the partners' rows (each rotated pair in order), then the same terms of the
// partners into the columns of the rows i below j (Copie). Pieno: a complete window and every
// lane an index outside the window, other than j and below n. Otherwise the lanes outside
// `validi` and the pairs that are not rotated are selected unchanged, keeping their bits, and
// righe[c] gives the partners' rows (a row of zeros for a column without a partner).
template <bool Pieno, bool Copie>
[[gnu::always_inline]] inline void OttoIndici(double* u, double* const* righe, double* r0,
                                              const Quadrato& Z, const Finestra& F, int i,
                                              const Maschera& validi, int j) {
  double* const base = Z.d;
  const std::ptrdiff_t passo = Z.passo;
  Otto x, z[8];
  Carica(x, u + i);
#pragma GCC unroll 8
  for (int c = 0; c < 8; ++c) Carica(z[c], (Pieno ? r0 + c * passo : righe[c]) + i);
#pragma GCC unroll 8
  for (int c = 0; c < 8; ++c) {
    const Otto t = x;
    if constexpr (Pieno) {
      x = t + F.gamma[c] * z[c];
      z[c] = z[c] + F.alfa[c] * t;
    } else {
      const Maschera m = validi & F.ruota[c];
      x = m ? t + F.gamma[c] * z[c] : t;
      z[c] = m ? z[c] + F.alfa[c] * t : z[c];
    }
  }
  Salva(u + i, x);
#pragma GCC unroll 8
  for (int c = 0; c < 8; ++c) {
    if constexpr (Pieno)
      Salva(r0 + c * passo + i, z[c]);
    else if (c >= F.da && c < F.a)
      Salva(righe[c] + i, z[c]);
  }
  if constexpr (!Copie) return;
  Trasponi(z);
  double* colonne = base + i * passo + F.k0;
  Maschera partner{};
  if constexpr (!Pieno) {
    for (int c = F.da; c < F.a; ++c) partner[c] = -1;
  }
#pragma GCC unroll 8
  for (int l = 0; l < 8; ++l) {
    if constexpr (Pieno) {
      Salva(colonne + l * passo, z[l]);
    } else if (validi[l] && i + l > j) {
      Otto prima;
      Carica(prima, colonne + l * passo);
      Salva(colonne + l * passo, partner ? z[l] : prima);
    }
  }
}

// The rotations of window F on every index outside the window and other than j of a full
// square: their terms in the rows j and k, then their copies in the columns k of the rows
// below j. Eight indices at a time with the instructions of 512-bit vectors.
QX_AVX512 void RuotaQuadratoOtto(const Quadrato& Z, int n, int j, const Finestra& F, double* zeri) {
  double* righe[kFinestra];
  for (int c = 0; c < kFinestra; ++c) righe[c] = c >= F.da && c < F.a ? Z.Riga(F.k0 + c) : zeri;
  const bool completa = F.Completa();
  double* u = Z.Riga(j);
  double* r0 = Z.Riga(F.k0);
  for (int i = 0; i < n; i += 8) {
    if (completa && i == F.k0) continue;  // every index of the block is a partner
    const bool fuori = i + 8 <= n && (j < i || j >= i + 8) && i != F.k0;
    if (fuori && completa) {
      if (i > j)
        OttoIndici<true, true>(u, righe, r0, Z, F, i, Maschera{}, j);
      else
        OttoIndici<true, false>(u, righe, r0, Z, F, i, Maschera{}, j);
    } else {
      Maschera validi;
      for (int l = 0; l < 8; ++l) {
        const int q = i + l;
        validi[l] = q < n && q != j && (q < F.k0 + F.da || q >= F.k0 + F.a) ? -1 : 0;
      }
      if (i + 8 > j)
        OttoIndici<false, true>(u, righe, r0, Z, F, i, validi, j);
      else
        OttoIndici<false, false>(u, righe, r0, Z, F, i, validi, j);
    }
  }
}
#endif  // QX_AVX512

// The same on other processors: the rotations over the rows' runs of indices, then the copies
// one term at a time.
void RuotaQuadratoRighe(const Quadrato& Z, int n, int j, const Finestra& F) {
  double* righe[kFinestra];
  for (int r = 0; r < F.ruotate; ++r) righe[r] = Z.Riga(F.k[r]);
  double* u = Z.Riga(j);
  const int tratti[3][2] = {{0, j}, {j + 1, F.k0 + F.da}, {F.k0 + F.a, n}};
  for (const auto& t : tratti) {
    RuotaRighe(u, righe, F.alfaR, F.gammaR, F.ruotate, t[0], t[1]);
    for (int i = std::max(t[0], j + 1); i < t[1]; ++i) {
      double* zi = Z.Riga(i);
      for (int r = 0; r < F.ruotate; ++r) zi[F.k[r]] = righe[r][i];
    }
  }
}

void RuotaQuadrato(const Quadrato& Z, int n, int j, const Finestra& F, double* zeri) {
#ifdef QX_AVX512
  // The 512-bit kernel pays only for a window whose eight pairs are all rotated: on one with
  // fewer it would carry the pairs left alone through every index, where the runs of the rows
  // of the rotated pairs do only their work.
  static const bool avx512 = __builtin_cpu_supports("avx512f");
  if (avx512 && F.Completa()) return RuotaQuadratoOtto(Z, n, j, F, zeri);
#else
  (void)zeri;
#endif
  RuotaQuadratoRighe(Z, n, j, F);
}

// The rotation of the pair (j, k) on the terms between k and the other partners of window F,
// both copies of each.
void RuotaFinestra(const Quadrato& Z, double* u, int k, const Finestra& F, double alfa,
                   double gamma) {
  double* zk = Z.Riga(k);
  for (int i = F.k0 + F.da; i < F.k0 + F.a; ++i) {
    if (i == k) continue;
    const double x = u[i], z = zk[i];
    u[i] = x + gamma * z;
    zk[i] = z + alfa * x;
    Z.Riga(i)[k] = zk[i];
  }
}

// The rotation of the pair (j, k) on Z(j, j), Z(k, k) and Z(j, k), with u the row of j and zk
// the row of k.
void RuotaDiagonale(double* u, double* zk, int j, int k, double alfa, double gamma) {
  const double zjj = u[j], zkk = zk[k], zjk = u[k];
  zk[k] = zkk + 2 * alfa * zjk + alfa * alfa * zjj;
  u[j] = zjj + 2 * gamma * zjk + gamma * gamma * zkk;
  u[k] = 0;
}

// The rotation's alfa and gamma from the current terms of the pair; false when the pair's
// couplings are both below the threshold t (no rotation).
// The terms of a pair (j, k) in one of the two matrices.
struct TerminiCoppia {
  double jj, kk, jk;
};

bool Parametri(const TerminiCoppia& K, const TerminiCoppia& M, double t, double& alfa,
               double& gamma) {
  const double kjj = K.jj, kkk = K.kk, kjk = K.jk, mjj = M.jj, mkk = M.kk, mjk = M.jk;
  if (kjj == 0 || kkk == 0 || mjj == 0 || mkk == 0) NonDefinitePositive();
  const double rK = kjk * kjk / (kjj * kkk);
  const double rM = mjk * mjk / (mjj * mkk);
  if (rK < t && rM < t) return false;
  const double cK = kkk * mjk - mkk * kjk;
  const double cJ = kjj * mjk - mjj * kjk;
  const double cD = kjj * mkk - kkk * mjj;
  const double disc = cD * cD / 4 + cK * cJ;
  if (disc < 0) NonDefinitePositive();
  const double radice = std::sqrt(disc);
  const double d1 = cD / 2 + radice;
  const double d2 = cD / 2 - radice;
  const double den = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
  if (den == 0) {
    alfa = 0;
    gamma = -kjk / kkk;
  } else {
    alfa = cK / den;
    gamma = -cJ / den;
  }
  // A rotation that is not finite makes Z(k, k) or Z(j, j) of the stiffness infinite or not a
  // number (their squares multiply a diagonal term that is not 0), which no later rotation
  // makes finite again and the check after the sweep refuses: the pair is not positive
  // definite.
  if (!std::isfinite(alfa) || !std::isfinite(gamma)) NonDefinitePositive();
  return true;
}

// The pairs of window F one after the other: each found above the threshold is rotated at
// once on the diagonal and on the terms between the window's partners, and recorded in F.
void PassaFinestra(LavoroJacobi& w, int j, double t, Finestra& F) {
  double* const kj = w.K.Riga(j);
  double* const mj = w.MassaDiagonale ? nullptr : w.M.Riga(j);
  F.ruotate = 0;
  for (int c = 0; c < kFinestra; ++c) {
    F.ruota[c] = 0;
    F.alfa[c] = F.gamma[c] = 0;
  }
  for (int c = F.da; c < F.a; ++c) {
    const int k = F.k0 + c;
    double* const kk = w.K.Riga(k);
    double alfa, gamma;
    if (w.MassaDiagonale) {
      double& mjj = w.Md[static_cast<std::size_t>(j)];
      double& mkk = w.Md[static_cast<std::size_t>(k)];
      const double mjk = 0.0;
      if (!Parametri({kj[j], kk[k], kj[k]}, {mjj, mkk, mjk}, t, alfa, gamma)) continue;
      const double vjj = mjj, vkk = mkk;
      mkk = vkk + 2 * alfa * mjk + alfa * alfa * vjj;
      mjj = vjj + 2 * gamma * mjk + gamma * gamma * vkk;
    } else {
      double* const mk = w.M.Riga(k);
      if (!Parametri({kj[j], kk[k], kj[k]}, {mj[j], mk[k], mj[k]}, t, alfa, gamma)) continue;
      RuotaFinestra(w.M, mj, k, F, alfa, gamma);
      RuotaDiagonale(mj, mk, j, k, alfa, gamma);
    }
    RuotaFinestra(w.K, kj, k, F, alfa, gamma);
    RuotaDiagonale(kj, kk, j, k, alfa, gamma);
    F.ruota[c] = -1;
    F.alfa[c] = alfa;
    F.gamma[c] = gamma;
    F.k[F.ruotate] = k;
    F.alfaR[F.ruotate] = alfa;
    F.gammaR[F.ruotate] = gamma;
    ++F.ruotate;
  }
}

// Column j of a full square from its row j, in the rows below j.
void SpecchiaRiga(const Quadrato& Z, int n, int j) {
  const double* zj = Z.Riga(j);
  for (int i = j + 1; i < n; ++i) Z.Riga(i)[j] = zj[i];
}

// The upper triangle of a full square from the lower one.
void SpecchiaTriangolo(const Quadrato& Z, int n) {
  for (int i = 1; i < n; ++i) {
    const double* zi = Z.Riga(i);
    for (int k = 0; k < i; ++k) Z.Riga(k)[i] = zi[k];
  }
}

}  // namespace

LavoroJacobi::LavoroJacobi(Matrice& Ka, Matrice& Mb, int N) : n(N) {
  MassaDiagonale = SoloDiagonale(Mb, N);
  if (MassaDiagonale) {
    Md.resize(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i) Md[static_cast<std::size_t>(i - 1)] = Mb(i, i);
    Mb = Matrice();
  }
  K = Simmetrica(Ka, N);
  if (!MassaDiagonale) M = Simmetrica(Mb, N);
  Fi = Quadrato(N);
  for (int i = 0; i < N; ++i) Fi.Riga(i)[i] = 1;
  Zeri.assign(static_cast<std::size_t>(K.passo), 0.0);
}

void Spazzata(LavoroJacobi& w, double t) {
  const int n = w.n;
  double* righeFi[kFinestra];
  Finestra F;
  for (int j = 0; j < n - 1; ++j) {
    for (F.k0 = (j + 1) / kFinestra * kFinestra; F.k0 < n; F.k0 += kFinestra) {
      F.da = std::max(j + 1 - F.k0, 0);
      F.a = std::min(n - F.k0, kFinestra);
      PassaFinestra(w, j, t, F);
      if (F.ruotate == 0) continue;
      RuotaQuadrato(w.K, n, j, F, w.Zeri.data());
      if (!w.MassaDiagonale) RuotaQuadrato(w.M, n, j, F, w.Zeri.data());
      for (int r = 0; r < F.ruotate; ++r) righeFi[r] = w.Fi.Riga(F.k[r]);
      RuotaRighe(w.Fi.Riga(j), righeFi, F.alfaR, F.gammaR, F.ruotate, 0,
                 static_cast<int>(w.Fi.passo));
    }
    SpecchiaRiga(w.K, n, j);
    if (!w.MassaDiagonale) SpecchiaRiga(w.M, n, j);
  }
  SpecchiaTriangolo(w.K, n);
  if (!w.MassaDiagonale) SpecchiaTriangolo(w.M, n);
}

}  // namespace qx::dettaglio
