// TriangK2 (phase 0) plus one RisolveK2 (phase 0) on the hot-path size: 20000 banded
// equations, Banda 66, 100 retained equations; beside it LAPACK on the same work (band
// Cholesky of the banded block, its solve for the coupling columns, the condensed block
// formed with one dgemm, Cholesky of that, and the one right-hand side).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "library/base/Matrice.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"

#ifdef QX_HAVE_LAPACK
extern "C" {
// Fortran entry points: each argument goes by address, even the scalars, and matrices are
// column-major, which is why main copies the blocks before calling them.
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
             double* b, const int* ldb, int* info);
void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc);
void dgemv_(const char* t, const int* m, const int* n, const double* alpha, const double* a,
            const int* lda, const double* x, const int* incx, const double* beta, double* y,
            const int* incy);
}
#endif

namespace {

using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// A symmetric system split in retained unknowns (NT) and banded ones (NA). Indices run from 1. KTT
// is filled only on and above the diagonal, KAA(i, d) holds the element of row i and column i + d
// - 1, so d = 1 is the diagonal, and B lists the retained equations first.
struct Blocchi {
  int NT, NA, Banda;
  qx::Matrice KTT, KTA, KAA;
  qx::Vettore B;
};

// Dense band, dense coupling; the diagonal dominates, so the matrix is positive definite.
Blocchi Genera(int NT, int NA, int Banda) {
  Blocchi s{NT, NA, Banda, {}, {}, {}, {}};
  s.KTT.Ridimensiona(0, NT, 0, NT);
  s.KTA.Ridimensiona(0, NT, 0, NA);
  s.KAA.Ridimensiona(0, NA, 0, Banda);
  s.B.Ridimensiona(0, NT + NA);
  // The fixed seed gives the same system at each run, so timings of different runs compare the
  // same work.
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> v(-1.0, 1.0);
  const int n = NT + NA;
  // Sum of the absolute off-diagonal terms of each equation, the banded ones shifted by NT. One
  // stored element stands for two symmetric ones, so it is added to both its row and its column.
  std::vector<double> somma(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= NT; ++i) {
    for (int j = i + 1; j <= NT; ++j) {
      s.KTT(i, j) = v(gen);
      somma[i] += std::fabs(s.KTT(i, j));
      somma[j] += std::fabs(s.KTT(i, j));
    }
    for (int k = 1; k <= NA; ++k) {
      s.KTA(i, k) = 0.01 * v(gen);
      somma[i] += std::fabs(s.KTA(i, k));
      somma[NT + k] += std::fabs(s.KTA(i, k));
    }
  }
  for (int i = 1; i <= NA; ++i)
    for (int d = 2; d <= Banda && i + d - 1 <= NA; ++d) {
      // The loop bound cuts the band at the last column: with NA = 20000, row 19990 stops at d =
      // 11, column 20000.
      s.KAA(i, d) = v(gen);
      somma[NT + i] += std::fabs(s.KAA(i, d));
      somma[NT + i + d - 1] += std::fabs(s.KAA(i, d));
    }
  // The diagonals come last because they need the finished sums; the added 1 keeps the dominance
  // strict.
  for (int i = 1; i <= NT; ++i) s.KTT(i, i) = somma[i] + 1.0;
  for (int i = 1; i <= NA; ++i) s.KAA(i, 1) = somma[NT + i] + 1.0;
  for (int i = 1; i <= n; ++i) s.B(i) = v(gen);
  return s;
}

// Prints the BLAS and LAPACK files mapped into the process, since the timing depends on which
// implementation the loader picked.
void LibrerieCaricate() {
  std::ifstream maps("/proc/self/maps");
  std::string riga, ultima;
  while (std::getline(maps, riga)) {
    const auto pos = riga.find('/');
    if (pos == std::string::npos) continue;
    const std::string percorso = riga.substr(pos);
    if ((percorso.find("lapack") != std::string::npos ||
         percorso.find("blas") != std::string::npos) &&
        percorso != ultima) {
      std::printf("  loaded: %s\n", percorso.c_str());
      ultima = percorso;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int NT = 100, NA = 20000, Banda = 66;
  // atoi gives 0 for text that is no number, and max turns that into one repetition, so the
  // results below are always filled.
  const int ripetizioni = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const Blocchi base = Genera(NT, NA, Banda);
  std::printf("TriangK2 + RisolveK2, NT = %d, NA = %d, Banda = %d, best of %d\n", NT, NA, Banda,
              ripetizioni);

  double tQx = 1e30, tQxF = 0, tQxS = 0;
  qx::Vettore xQx;
  for (int r = 0; r < ripetizioni; ++r) {
    // The solver works in place, so each repetition starts from a fresh copy, made before the
    // clock starts.
    Blocchi s = base;
    const auto t0 = Orologio::now();
    qx::TriangK2(s.KTT, s.KTA, s.KAA, Banda, 0);
    const auto t1 = Orologio::now();
    qx::RisolveK2(s.KTT, s.KTA, s.KAA, Banda, 0, s.B);
    const auto t2 = Orologio::now();
    // The two partial times are taken from the same repetition as the best total, so they add up
    // to it.
    if (Secondi(t0, t2) < tQx) {
      tQx = Secondi(t0, t2);
      tQxF = Secondi(t0, t1);
      tQxS = Secondi(t1, t2);
    }
    xQx = s.B;
  }
  std::printf("qendrix  TriangK2 %.4f s  RisolveK2 %.4f s  total %.4f s\n", tQxF, tQxS, tQx);

#ifdef QX_HAVE_LAPACK
  const int kd = Banda - 1, ldab = Banda;
  double tLa = 1e30;
  std::vector<double> xLa;
  for (int r = 0; r < ripetizioni; ++r) {
    // Column-major copies: band in upper storage, C^T (NA x NT), C (NT x NA), T full.
    std::vector<double> ab(static_cast<std::size_t>(ldab) * NA, 0.0);
    for (int i = 1; i <= NA; ++i)
      for (int d = 1; d <= Banda && i + d - 1 <= NA; ++d) {
        const int j = i + d - 1;
        // In upper band storage the diagonal lies on the last row, kd = 65: element (1, 1) goes to
        // row 65 of column 1, element (1, 66) to row 0 of column 66.
        ab[static_cast<std::size_t>(j - 1) * ldab + (kd + i - j)] = base.KAA(i, d);
      }
    std::vector<double> ct(static_cast<std::size_t>(NA) * NT), c(static_cast<std::size_t>(NT) * NA);
    for (int i = 1; i <= NT; ++i)
      for (int k = 1; k <= NA; ++k) {
        ct[static_cast<std::size_t>(i - 1) * NA + (k - 1)] = base.KTA(i, k);
        c[static_cast<std::size_t>(k - 1) * NT + (i - 1)] = base.KTA(i, k);
      }
    // Both triangles are filled because dgemm updates the whole square.
    std::vector<double> t(static_cast<std::size_t>(NT) * NT);
    for (int i = 1; i <= NT; ++i)
      for (int j = 1; j <= NT; ++j)
        t[static_cast<std::size_t>(j - 1) * NT + (i - 1)] =
            i <= j ? base.KTT(i, j) : base.KTT(j, i);
    std::vector<double> b(static_cast<std::size_t>(NT + NA));
    for (int i = 1; i <= NT + NA; ++i) b[i - 1] = base.B(i);
    double* bt = b.data();
    double* ba = b.data() + NT;

    int info = 0;
    const int uno = 1;
    const double piu = 1.0, meno = -1.0;
    const auto t0 = Orologio::now();
    dpbtrf_("U", &NA, &kd, ab.data(), &ldab, &info);
    // The solution overwrites ct, while c keeps the original coupling for the two dgemv calls.
    dpbtrs_("U", &NA, &kd, &NT, ab.data(), &ldab, ct.data(), &NA, &info);  // A^-1 C^T
    // T becomes T - C A^-1 C^T, the condensed block.
    dgemm_("N", "N", &NT, &NT, &NA, &meno, c.data(), &NT, ct.data(), &NA, &piu, t.data(), &NT);
    dpotrf_("U", &NT, t.data(), &NT, &info);
    // One right-hand side: condense, solve the retained block, back-substitute.
    std::vector<double> y(ba, ba + NA);
    // Solved on a copy, because ba must still hold the original right-hand side for the
    // back-substitution.
    dpbtrs_("U", &NA, &kd, &uno, ab.data(), &ldab, y.data(), &NA, &info);
    dgemv_("N", &NT, &NA, &meno, c.data(), &NT, y.data(), &uno, &piu, bt, &uno);
    dpotrs_("U", &NT, &uno, t.data(), &NT, bt, &NT, &info);
    // With bt now the retained solution, ba becomes ba - C^T bt, and the last band solve turns it
    // into the banded unknowns.
    dgemv_("T", &NT, &NA, &meno, c.data(), &NT, bt, &uno, &piu, ba, &uno);
    dpbtrs_("U", &NA, &kd, &uno, ab.data(), &ldab, ba, &NA, &info);
    const auto t1 = Orologio::now();
    if (info != 0) std::printf("LAPACK info %d\n", info);
    tLa = std::min(tLa, Secondi(t0, t1));
    xLa = b;
  }
  double diff = 0.0, norma = 0.0;
  for (int i = 1; i <= NT + NA; ++i) {
    // Both solutions list the retained unknowns first; only the base index differs, 1 against 0.
    diff = std::max(diff, std::fabs(xQx(i) - xLa[i - 1]));
    norma = std::max(norma, std::fabs(xLa[i - 1]));
  }
  std::printf("LAPACK   dpbtrf+dpbtrs(%d)+dgemm+dpotrf+solve  total %.4f s\n", NT, tLa);
  // A ratio above 1 means that LAPACK took less time; 2.00 is twice as long for qendrix.
  std::printf("ratio qendrix / LAPACK = %.2f   max |x_qx - x_lapack| / max |x| = %.2e\n", tQx / tLa,
              diff / norma);
  LibrerieCaricate();
#else
  std::printf("built without LAPACK: no comparison\n");
#endif
  return 0;
}
