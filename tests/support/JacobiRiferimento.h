// The generalized Jacobi eigen-solution as the library first computed it, kept as the oracle
// of the restructured one: every result of the library's Jacobi must have exactly these bits.
// Square work matrices in row-major order, the three rotations one after the other, the
// eigenvectors one mode per column.
#pragma once

#include <cmath>
#include <cstddef>

#include "library/base/FineAnticipata.h"
#include "library/base/Matrice.h"
#include "library/matrici/UtilitaArray.h"
#include "library/modale/Jacobi.h"

namespace qx::prova {

namespace riferimento {

[[noreturn]] inline void NonDefinitePositive() {
  throw ErroreFatale(kMatriciNonDefinitePositive);
}

// A diagonal term a positive definite pair can have: greater than 0 and finite (a NaN or an
// infinite term is refused like a zero one).
inline bool DiagonaleAmmessa(double x) {
  return x > 0 && x < HUGE_VAL;
}

// Row-major N x N work matrix with indices from 1, for the inner loops of the rotations.
struct Lavoro {
  double* d;
  int n;
  double& operator()(int i, int j) const {
    return d[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n) +
             static_cast<std::size_t>(j - 1)];
  }
};

// One rotation of the pair (j, k) on the upper triangle and diagonal of Z.
inline void Ruota(const Lavoro& Z, int N, int j, int k, double alfa, double gamma) {
  for (int i = 1; i <= j - 1; ++i) {
    const double zij = Z(i, j), zik = Z(i, k);
    Z(i, j) = zij + gamma * zik;
    Z(i, k) = zik + alfa * zij;
  }
  for (int i = k + 1; i <= N; ++i) {
    const double zji = Z(j, i), zki = Z(k, i);
    Z(j, i) = zji + gamma * zki;
    Z(k, i) = zki + alfa * zji;
  }
  for (int i = j + 1; i <= k - 1; ++i) {
    const double zji = Z(j, i), zik = Z(i, k);
    Z(j, i) = zji + gamma * zik;
    Z(i, k) = zik + alfa * zji;
  }
  const double zjj = Z(j, j), zkk = Z(k, k), zjk = Z(j, k);
  Z(k, k) = zkk + 2 * alfa * zjk + alfa * alfa * zjj;
  Z(j, j) = zjj + 2 * gamma * zjk + gamma * gamma * zkk;
  Z(j, k) = 0;
}

// Squared couplings of the pair (j, k) relative to the diagonal.
inline double Rapporto(const Lavoro& Z, int j, int k) {
  return Z(j, k) * Z(j, k) / (Z(j, j) * Z(k, k));
}

// One sweep over the pairs in row-cyclic order with threshold t.
// Returns the number of pairs rotated.
inline long Spazzata(const Lavoro& Ka, const Lavoro& Mb, const Lavoro& Fi, int N, double t) {
  long ruotate = 0;
  for (int j = 1; j <= N - 1; ++j) {
    for (int k = j + 1; k <= N; ++k) {
      if (Ka(j, j) == 0 || Ka(k, k) == 0 || Mb(j, j) == 0 || Mb(k, k) == 0) NonDefinitePositive();
      const double rK = Rapporto(Ka, j, k);
      const double rM = Rapporto(Mb, j, k);
      if (rK < t && rM < t) continue;

      const double kjj = Ka(j, j), kkk = Ka(k, k), kjk = Ka(j, k);
      const double mjj = Mb(j, j), mkk = Mb(k, k), mjk = Mb(j, k);
      const double cK = kkk * mjk - mkk * kjk;
      const double cJ = kjj * mjk - mjj * kjk;
      const double cD = kjj * mkk - kkk * mjj;
      const double disc = cD * cD / 4 + cK * cJ;
      if (disc < 0) NonDefinitePositive();
      const double radice = std::sqrt(disc);
      const double d1 = cD / 2 + radice;
      const double d2 = cD / 2 - radice;
      const double den = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
      double alfa, gamma;
      if (den == 0) {
        alfa = 0;
        gamma = -kjk / kkk;
      } else {
        alfa = cK / den;
        gamma = -cJ / den;
      }

      ++ruotate;
      Ruota(Ka, N, j, k, alfa, gamma);
      Ruota(Mb, N, j, k, alfa, gamma);
      for (int i = 1; i <= N; ++i) {
        const double xj = Fi(i, j), xk = Fi(i, k);
        Fi(i, j) = xj + gamma * xk;
        Fi(i, k) = xk + alfa * xj;
      }
    }
  }
  return ruotate;
}

inline bool Convergenza(const Lavoro& Ka, const Lavoro& Mb, const Vettore& Lam,
                        const Vettore& LamPrec, int N, double RTOL) {
  for (int i = 1; i <= N; ++i) {
    if (!(std::fabs(Lam(i) - LamPrec(i)) <= RTOL * LamPrec(i))) return false;
  }
  const double soglia = RTOL * RTOL;
  for (int j = 1; j <= N - 1; ++j) {
    for (int k = j + 1; k <= N; ++k) {
      if (!(Rapporto(Ka, j, k) < soglia && Rapporto(Mb, j, k) < soglia)) return false;
    }
  }
  return true;
}

// The even exponent e of a power of two 2^e at or just below the largest diagonal term of Z.
// Scaling Z by 2^-e is exact and changes no rotation, ratio or comparison of the iteration
// (the square root of a power of four is exact too), but keeps its products of four terms
// inside the range of a double whatever the scale of K and M.
inline int EsponenteScala(const Lavoro& Z, int N) {
  double massimo = 0;
  for (int i = 1; i <= N; ++i) {
    if (Z(i, i) > massimo) massimo = Z(i, i);
  }
  int e = 0;
  std::frexp(massimo, &e);  // massimo in [2^(e-1), 2^e)
  e = e - 1;
  return e % 2 == 0 ? e : e - 1;
}

inline void Scala(const Lavoro& Z, int N, int esponente) {
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) Z(i, j) = std::ldexp(Z(i, j), -esponente);
  }
}

// Selection sort by ascending omega², exchanging whole mode columns.
inline void OrdinaModi(int N, Matrice& Autovettori, Vettore& Omega2) {
  for (int i = 1; i <= N - 1; ++i) {
    int m = i;
    for (int j = i + 1; j <= N; ++j) {
      if (Omega2(j) < Omega2(m)) m = j;
    }
    if (m != i) {
      Scambia(Omega2(i), Omega2(m));
      for (int r = 1; r <= N; ++r) Scambia(Autovettori(r, i), Autovettori(r, m));
    }
  }
}

inline void CopiaDiagonaleRif(const Vettore& M, int N, Matrice& Mb) {
  for (int i = 1; i <= N; ++i) Mb(i, i) = M(i);
}

inline void CopiaMatriceRif(const Matrice& M, int N, Matrice& Mb) {
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) Mb(i, j) = M(i, j);
  }
}

inline void PreparaJacobiRif(const Matrice& K, const Array<double>& M, int N, Matrice& Ka,
                             Matrice& Mb) {
  int NDim, LB1, LB2, UB1, UB2;
  LimitiMat(M, NDim, LB1, LB2, UB1, UB2);
  if (NDim == 1)
    CopiaDiagonaleRif(M, N, Mb);
  else
    CopiaMatriceRif(M, N, Mb);
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) Ka(i, j) = K(i, j);
    if (!DiagonaleAmmessa(Ka(i, i)) || !DiagonaleAmmessa(Mb(i, i))) NonDefinitePositive();
  }
}

}  // namespace riferimento

// Today's Jacobi, with the library's interface; the pairs rotated in all sweeps are counted
// into *rotazioni when given.
inline void JacobiRiferimento(const Matrice& K, const Array<double>& M, int N, double& RTOL,
                              int& NSMAX, Matrice& Autovettori, Vettore& Omega2,
                              long* rotazioni = nullptr) {
  using namespace riferimento;
  Assert(N >= 1, "Jacobi needs at least one degree of freedom");
  if (NSMAX == 0) NSMAX = 15;
  if (RTOL == 0) RTOL = 1E-12;

  Matrice Ka(1, N, 1, N), Mb(1, N, 1, N), Fi(1, N, 1, N);
  Vettore LamPrec(1, N), Lam(1, N);
  PreparaJacobiRif(K, M, N, Ka, Mb);
  const Lavoro ka{Ka.Dati(), N}, mb{Mb.Dati(), N}, fi{Fi.Dati(), N};

  const int eK = EsponenteScala(ka, N), eM = EsponenteScala(mb, N);
  Scala(ka, N, eK);
  Scala(mb, N, eM);
  // omega² and the mode shapes of the scaled pair go back to the pair as given by these
  // powers of two.
  const int eOmega2 = eK - eM, eModi = -eM / 2;

  for (int i = 1; i <= N; ++i) {
    LamPrec(i) = ka(i, i) / mb(i, i);
    Lam(i) = LamPrec(i);
    fi(i, i) = 1;
  }
  if (N == 1) {
    Omega2(1) = std::ldexp(Lam(1), eOmega2);
    if (!DiagonaleAmmessa(Omega2(1))) NonDefinitePositive();
    Autovettori(1, 1) = 1;
    return;
  }

  for (int s = 1;; ++s) {
    const long r = Spazzata(ka, mb, fi, N, std::pow(0.01, 2 * s));
    if (rotazioni) *rotazioni += r;
    for (int i = 1; i <= N; ++i) {
      if (!DiagonaleAmmessa(ka(i, i)) || !DiagonaleAmmessa(mb(i, i))) NonDefinitePositive();
      Lam(i) = ka(i, i) / mb(i, i);
    }
    const bool convergenza = Convergenza(ka, mb, Lam, LamPrec, N, RTOL);
    if (!convergenza) {
      for (int i = 1; i <= N; ++i) LamPrec(i) = Lam(i);
    }
    if (convergenza || s > NSMAX) break;
  }

  for (int j = 1; j <= N; ++j) {
    const double radice = std::sqrt(mb(j, j));
    for (int i = 1; i <= N; ++i) fi(i, j) = fi(i, j) / radice;
  }
  // A pair whose modes lie beyond the range of a double has no usable result.
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      Autovettori(i, j) = std::ldexp(fi(i, j), eModi);
      if (!std::isfinite(Autovettori(i, j))) NonDefinitePositive();
    }
    Omega2(i) = std::ldexp(Lam(i), eOmega2);
    if (!DiagonaleAmmessa(Omega2(i))) NonDefinitePositive();
  }
  OrdinaModi(N, Autovettori, Omega2);
}

}  // namespace qx::prova
