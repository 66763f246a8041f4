// Solution with the factors of TriangK2: reduction over the other variables (A) and over the
// retained ones (B), back-substitution over the retained variables (C) and the others (D).
#include "library/solutori/RisolveK2.h"

#include <algorithm>
#include <cmath>

#include "library/solutori/Blocco.h"
#include "library/solutori/ControlliK2.h"
#include "library/solutori/NucleoBanda.h"

namespace qx {

using namespace dettaglio;

namespace {

using Cost = BloccoDi<const double>;

// b points at B(1): B(i) is b[i - 1]. The other variables go in stretches of kTratto, from
// the last: the recursion over a stretch, keeping each x, then the retained part's terms of
// the stretch, row by row of KTA (contiguous), eight rows side by side. Each B(i) thus takes
// the terms of k = NA down to 1 in that order.
// Told where KTA's rows end (ultima), eight rows leave out the columns of a stretch beyond
// the last any of them reaches when the stretch's x are finite and their B(i) finite and none
// -0: those terms come first in each B(i)'s order, and a zero term (x times a zero of either
// sign, itself a zero) then changes no bit of it; nor can a difference make a -0 out of a
// value that is not one. The pages of KTA that nothing ever wrote are thus not even read.
void PassoA(const Cost& C, const Cost& A, int Banda, int NT, int NA, double* b, const int* ultima) {
  double* bt = b;       // retained part: B(i) = bt[i - 1]
  double* ba = b + NT;  // other part: B(NT + i) = ba[i - 1]
  constexpr int kTratto = 2048, kRighe = 8;
  double xs[kTratto];
  for (int fine = NA; fine >= 1; fine -= kTratto) {
    const int inizio = std::max(fine - kTratto + 1, 1);  // the stretch is k = fine..inizio
    for (int k = fine; k >= inizio; --k) {
      const double x = ba[k - 1];
      xs[k - inizio] = x;
      ba[k - 1] = x / *A.At(k, 1);
      const int s = k - std::min(k, Banda) + 1;
      for (int i = k - 1; i >= s; --i) ba[i - 1] = ba[i - 1] - x * *A.At(i, k - i + 1);
    }
    const int n = fine - inizio + 1;
    const bool corte = ultima != nullptr && TuttiFiniti(xs, n);
    int i = 1;
    for (; i + kRighe - 1 <= NT; i += kRighe) {
      int m = n;
      if (corte && TuttiFiniti(bt + i - 1, kRighe) && !ZeroNegativo(bt + i - 1, kRighe)) {
        int u = 0;  // the last column the eight rows reach
        for (int l = 0; l < kRighe; ++l) u = std::max(u, ultima[i + l - 1]);
        m = std::clamp(u - inizio + 1, 0, n);
      }
      if (m > 0) SottraiRighe(C.At(i, inizio), C.s, xs, m, bt + i - 1);
    }
    for (; i <= NT; ++i) {
      double acc = bt[i - 1];
      int m = n;
      if (corte && std::isfinite(acc) && !(acc == 0.0 && std::signbit(acc)))
        m = std::clamp(ultima[i - 1] - inizio + 1, 0, n);
      const double* riga = C.At(i, inizio);
      for (int q = m - 1; q >= 0; --q) acc = acc - xs[q] * riga[q];
      bt[i - 1] = acc;
    }
  }
}

void PassoB(const Cost& T, int NT, double* b) {
  for (int k = NT; k >= 1; --k) {
    const double x = b[k - 1];
    b[k - 1] = x / *T.At(k, k);
    const double* c = T.At(1, k);
    for (int i = 1; i < k; ++i, c += T.s) b[i - 1] = b[i - 1] - x * *c;
  }
}

void PassoC(const Cost& T, int NT, double* b) {
  for (int k = 1; k <= NT; ++k) {
    const double* riga = T.At(k, 1);
    const double bk = b[k - 1];
    for (int i = k + 1; i <= NT; ++i) b[i - 1] = b[i - 1] - riga[i - 1] * bk;
  }
}

// Phase 2 of m vectors (b[j] points at B_j(1)): each takes exactly the terms of a phase 2 of
// its own, in the same order, B_j(NT + i) those of k = 1..NT, eight rows of KTA in one pass,
// then the band's. The eight rows go a stretch of columns at a time through every vector, and
// each row of KAA through every vector, so that KTA and KAA are read once for all of them.
// Past the last column the rows reach, every term takes a +0 coupling off: with finite
// retained values and no -0 in B's other part (which these differences never make) it changes
// no bit, and those columns are left for such a vector.
void PassoD(const Cost& C, const Cost& A, int Banda, int NT, int NA, double* const* b, int m,
            const int* ultima) {
  if (NA == 0) return;
  constexpr int kColonne = 512;  // eight rows of 512: 32 KiB of KTA
  bool salta[kVettoriInsieme];
  bool tutte = false;  // some vector takes every column
  for (int j = 0; j < m; ++j) {
    salta[j] = ultima != nullptr && TuttiFiniti(b[j], NT) && !ZeroNegativo(b[j] + NT, NA);
    tutte = tutte || !salta[j];
  }
  const double* righe[kCoppieProdotti];
  const double* pezzi[kCoppieProdotti];
  for (int k = 1; k <= NT; k += kCoppieProdotti) {
    const int n = std::min(kCoppieProdotti, NT - k + 1);
    int fine = 0;  // the last column the n rows reach
    for (int q = 0; q < n; ++q) {
      righe[q] = C.At(k + q, 1);
      if (ultima != nullptr) fine = std::max(fine, std::min(ultima[k + q - 1], NA));
    }
    const int fineMax = tutte ? NA : fine;
    const int passo = m == 1 ? std::max(fineMax, 1) : kColonne;
    for (int c0 = 0; c0 < fineMax; c0 += passo) {
      for (int q = 0; q < n; ++q) pezzi[q] = righe[q] + c0;
      for (int j = 0; j < m; ++j) {
        const int len = std::min(passo, (salta[j] ? fine : NA) - c0);
        if (len > 0) SottraiProdotti(b[j] + NT + c0, pezzi, b[j] + k - 1, n, len);
      }
    }
  }
  for (int k = 1; k <= NA; ++k) {
    const int h = std::min(NA - k + 1, Banda);
    if (h > 1)
      for (int j = 0; j < m; ++j) {
        double* ba = b[j] + NT;
        SottraiProdotto(ba + k, A.At(k, 2), ba[k - 1], h - 1);
      }
  }
}

}  // namespace

void RisolveK2(const Matrice& KTT, const Matrice& KTA, const Matrice& KAA, int Banda, int Fase,
               Vettore& B, const int* UltimaColonna) {
  int NT = 0, NA = 0;
  ControllaBlocchi("RisolveK2", KTT, KTA, KAA, Banda, NT, NA);
  if (B.Lo1() > 1) Errore(5, "RisolveK2", "limiti inferiori di B maggiori di 1");
  if (B.Hi1() < NT + NA) Errore(6, "RisolveK2", "array B insufficiente");
  Assert(B.NDim() == 1, "B must be a vector");
  if (Fase != 0 && Fase != 1 && Fase != 2) return;
  if (NT + NA == 0) return;

  double* b = B.Dati() + (1 - B.Lo1());
  const Cost T = Blocco(KTT), C = Blocco(KTA), A = Blocco(KAA);
  if (Fase == 0 || Fase == 1) PassoA(C, A, Banda, NT, NA, b, UltimaColonna);
  if (Fase == 0) {
    PassoB(T, NT, b);
    PassoC(T, NT, b);
  }
  if (Fase == 0 || Fase == 2) PassoD(C, A, Banda, NT, NA, &b, 1, UltimaColonna);
}

void RisolveK2Insieme(const Matrice& KTT, const Matrice& KTA, const Matrice& KAA, int Banda,
                      Vettore* const* B, int m, const int* UltimaColonna) {
  int NT = 0, NA = 0;
  ControllaBlocchi("RisolveK2", KTT, KTA, KAA, Banda, NT, NA);
  Assert(m >= 0 && m <= kVettoriInsieme, "RisolveK2Insieme: too many vectors");
  double* b[kVettoriInsieme];
  for (int j = 0; j < m; ++j) {
    if (B[j]->Lo1() > 1) Errore(5, "RisolveK2", "limiti inferiori di B maggiori di 1");
    if (B[j]->Hi1() < NT + NA) Errore(6, "RisolveK2", "array B insufficiente");
    Assert(B[j]->NDim() == 1, "B must be a vector");
    b[j] = B[j]->Dati() + (1 - B[j]->Lo1());
  }
  if (NT + NA == 0 || m == 0) return;
  PassoD(Blocco(KTA), Blocco(KAA), Banda, NT, NA, b, m, UltimaColonna);
}

}  // namespace qx
