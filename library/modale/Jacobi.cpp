#include "library/modale/Jacobi.h"

#include <cmath>

#include "library/base/FineAnticipata.h"
#include "library/matrici/UtilitaArray.h"
#include "library/modale/SpazzataJacobi.h"

namespace qx {

namespace {

[[noreturn]] void NonDefinitePositive() {
  throw ErroreFatale(kMatriciNonDefinitePositive);
}

// A diagonal term a positive definite pair can have: greater than 0 and finite (a NaN or an
// infinite term is refused like a zero one).
bool DiagonaleAmmessa(double x) {
  return x > 0 && x < HUGE_VAL;
}

using dettaglio::LavoroJacobi;

// Squared coupling of the pair (j, k) relative to the diagonal.
double Rapporto(double zjk, double zjj, double zkk) {
  return zjk * zjk / (zjj * zkk);
}

bool Convergenza(const LavoroJacobi& w, const Vettore& Lam, const Vettore& LamPrec, double RTOL) {
  const int N = w.n;
  for (int i = 1; i <= N; ++i) {
    if (!(std::fabs(Lam(i) - LamPrec(i)) <= RTOL * LamPrec(i))) return false;
  }
  const double soglia = RTOL * RTOL;
  for (int j = 0; j < N - 1; ++j) {
    const double* kj = w.K.Riga(j);
    for (int k = j + 1; k < N; ++k) {
      const double rK = Rapporto(kj[k], kj[j], w.Kii(k));
      const double rM = Rapporto(w.Mjk(j, k), w.Mii(j), w.Mii(k));
      if (!(rK < soglia && rM < soglia)) return false;
    }
  }
  return true;
}

// The even exponent e of a power of two 2^e at or just below the largest diagonal term.
// Scaling the pair by 2^-e is exact and changes no rotation, ratio or comparison of the
// iteration (the square root of a power of four is exact too), but keeps its products of four
// terms inside the range of a double whatever the scale of K and M.
template <typename Diagonale>
int EsponenteScala(int n, Diagonale diagonale) {
  double massimo = 0;
  for (int i = 0; i < n; ++i) {
    if (diagonale(i) > massimo) massimo = diagonale(i);
  }
  int e = 0;
  std::frexp(massimo, &e);  // massimo in [2^(e-1), 2^e)
  e = e - 1;
  return e % 2 == 0 ? e : e - 1;
}

// Every term of the n rows of Z (spare terms included) times 2^-esponente.
void Scala(const dettaglio::Quadrato& Z, int n, int esponente) {
  for (int i = 0; i < n; ++i) {
    double* riga = Z.Riga(i);
    for (std::ptrdiff_t j = 0; j < Z.passo; ++j) riga[j] = std::ldexp(riga[j], -esponente);
  }
}

// Selection sort by ascending omega², exchanging whole mode columns.
void OrdinaModi(int N, Matrice& Autovettori, Vettore& Omega2) {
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

}  // namespace

void CopiaDiagonale(const Vettore& M, int N, Matrice& Mb) {
  for (int i = 1; i <= N; ++i) Mb(i, i) = M(i);
}

void CopiaMatrice(const Matrice& M, int N, Matrice& Mb) {
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) Mb(i, j) = M(i, j);
  }
}

void PreparaJacobi(const Matrice& K, const Array<double>& M, int N, Matrice& Ka, Matrice& Mb) {
  int NDim, LB1, LB2, UB1, UB2;
  LimitiMat(M, NDim, LB1, LB2, UB1, UB2);
  if (NDim == 1)
    CopiaDiagonale(M, N, Mb);
  else
    CopiaMatrice(M, N, Mb);
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) Ka(i, j) = K(i, j);
    if (!DiagonaleAmmessa(Ka(i, i)) || !DiagonaleAmmessa(Mb(i, i))) NonDefinitePositive();
  }
}

void Jacobi(const Matrice& K, const Array<double>& M, int N, double& RTOL, int& NSMAX,
            Matrice& Autovettori, Vettore& Omega2) {
  Assert(N >= 1, "Jacobi needs at least one degree of freedom");
  if (NSMAX == 0) NSMAX = 15;
  if (RTOL == 0) RTOL = 1E-12;

  Vettore LamPrec(1, N), Lam(1, N);
  Matrice Ka(1, N, 1, N), Mb(1, N, 1, N);
  PreparaJacobi(K, M, N, Ka, Mb);
  LavoroJacobi w(Ka, Mb, N);

  const int eK = EsponenteScala(N, [&](int i) { return w.Kii(i); });
  const int eM = EsponenteScala(N, [&](int i) { return w.Mii(i); });
  Scala(w.K, N, eK);
  if (w.MassaDiagonale) {
    for (double& m : w.Md) m = std::ldexp(m, -eM);
  } else {
    Scala(w.M, N, eM);
  }
  // omega² and the mode shapes of the scaled pair go back to the pair as given by these
  // powers of two.
  const int eOmega2 = eK - eM, eModi = -eM / 2;

  for (int i = 1; i <= N; ++i) {
    LamPrec(i) = w.Kii(i - 1) / w.Mii(i - 1);
    Lam(i) = LamPrec(i);
  }
  if (N == 1) {
    Omega2(1) = std::ldexp(Lam(1), eOmega2);
    if (!DiagonaleAmmessa(Omega2(1))) NonDefinitePositive();
    Autovettori(1, 1) = 1;
    return;
  }

  for (int s = 1;; ++s) {
    dettaglio::Spazzata(w, std::pow(0.01, 2 * s));
    for (int i = 1; i <= N; ++i) {
      const double kii = w.Kii(i - 1), mii = w.Mii(i - 1);
      if (!DiagonaleAmmessa(kii) || !DiagonaleAmmessa(mii)) NonDefinitePositive();
      Lam(i) = kii / mii;
    }
    const bool convergenza = Convergenza(w, Lam, LamPrec, RTOL);
    if (!convergenza) {
      for (int i = 1; i <= N; ++i) LamPrec(i) = Lam(i);
    }
    if (convergenza || s > NSMAX) break;
  }

  for (int j = 0; j < N; ++j) {
    const double radice = std::sqrt(w.Mii(j));
    double* modo = w.Fi.Riga(j);
    for (int i = 0; i < N; ++i) modo[i] = modo[i] / radice;
  }
  // A pair whose modes lie beyond the range of a double has no usable result.
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      Autovettori(i, j) = std::ldexp(w.Fi.Riga(j - 1)[i - 1], eModi);
      if (!std::isfinite(Autovettori(i, j))) NonDefinitePositive();
    }
    Omega2(i) = std::ldexp(Lam(i), eOmega2);
    if (!DiagonaleAmmessa(Omega2(i))) NonDefinitePositive();
  }
  OrdinaModi(N, Autovettori, Omega2);
}

}  // namespace qx
