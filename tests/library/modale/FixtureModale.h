// Helpers of the modal tests: a report file of its own (the reading state over a data text is
// the data tests' Lettura), small matrix builders and an independent symmetric
// eigen-solution.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "tests/support/AiutiProva.h"
#include "tests/support/Lettura.h"
#include "tests/support/Report.h"

namespace qx::test {

// A report file of its own, for the printouts.
struct Report {
  Report() : percorso(PercorsoReport("qx_modale_")) { EXPECT_TRUE(out.Apri(percorso)); }
  ~Report() { std::remove(percorso.c_str()); }
  std::vector<std::string> Righe() {
    out.Chiudi();
    return prova::LeggiRighe(percorso);
  }
  std::string percorso;
  FileUscita out;
};

using prova::MatriceDa;
using prova::VettoreDa;

// Dense helpers on plain row-major n x n storage, index from 0.
using Denso = std::vector<double>;

// Lower Cholesky factor of a symmetric positive definite matrix.
inline Denso Cholesky(const Denso& A, int n) {
  Denso L(static_cast<std::size_t>(n * n), 0.0);
  for (int j = 0; j < n; ++j) {
    double s = A[j * n + j];
    for (int k = 0; k < j; ++k) s -= L[j * n + k] * L[j * n + k];
    L[j * n + j] = std::sqrt(s);
    for (int i = j + 1; i < n; ++i) {
      double t = A[i * n + j];
      for (int k = 0; k < j; ++k) t -= L[i * n + k] * L[j * n + k];
      L[i * n + j] = t / L[j * n + j];
    }
  }
  return L;
}

// Classical cyclic Jacobi for a symmetric matrix A (overwritten): eigenvalues into lam,
// orthonormal eigenvectors as the columns of V.
inline void JacobiSimmetrico(Denso& A, int n, std::vector<double>& lam, Denso& V) {
  V.assign(static_cast<std::size_t>(n * n), 0.0);
  for (int i = 0; i < n; ++i) V[i * n + i] = 1;
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0, diag = 0;
    for (int p = 0; p < n; ++p) {
      diag += A[p * n + p] * A[p * n + p];
      for (int q = p + 1; q < n; ++q) off += A[p * n + q] * A[p * n + q];
    }
    if (off <= 1e-34 * diag) break;
    for (int p = 0; p < n - 1; ++p) {
      for (int q = p + 1; q < n; ++q) {
        const double apq = A[p * n + q];
        if (apq == 0) continue;
        const double theta = (A[q * n + q] - A[p * n + p]) / (2 * apq);
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < n; ++k) {
          const double akp = A[k * n + p], akq = A[k * n + q];
          A[k * n + p] = c * akp - s * akq;
          A[k * n + q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = A[p * n + k], aqk = A[q * n + k];
          A[p * n + k] = c * apk - s * aqk;
          A[q * n + k] = s * apk + c * aqk;
        }
        for (int k = 0; k < n; ++k) {
          const double vkp = V[k * n + p], vkq = V[k * n + q];
          V[k * n + p] = c * vkp - s * vkq;
          V[k * n + q] = s * vkp + c * vkq;
        }
      }
    }
  }
  lam.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) lam[i] = A[i * n + i];
}

// Reference solution of K x = lam M x: Cholesky M = L L', symmetric Jacobi of
// L^-1 K L^-T, x = L^-T y. Eigenvalues ascending, vectors M-normalised (columns of X).
inline void AutosoluzioneRiferimento(const Denso& K, const Denso& M, int n,
                                     std::vector<double>& lam, Denso& X) {
  const Denso L = Cholesky(M, n);
  // B = L^-1 K (forward substitution column by column), then A = B L^-T = L^-1 B'.
  Denso B(K);
  for (int c = 0; c < n; ++c) {
    for (int i = 0; i < n; ++i) {
      double s = B[i * n + c];
      for (int k = 0; k < i; ++k) s -= L[i * n + k] * B[k * n + c];
      B[i * n + c] = s / L[i * n + i];
    }
  }
  Denso A(static_cast<std::size_t>(n * n));
  for (int r = 0; r < n; ++r) {
    // Row r of A = L^-1 applied to row r of B (as a column).
    for (int i = 0; i < n; ++i) {
      double s = B[r * n + i];
      for (int k = 0; k < i; ++k) s -= L[i * n + k] * A[r * n + k];
      A[r * n + i] = s / L[i * n + i];
    }
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      A[i * n + j] = A[j * n + i] = 0.5 * (A[i * n + j] + A[j * n + i]);
  Denso Y;
  JacobiSimmetrico(A, n, lam, Y);
  // Sort ascending.
  std::vector<int> ordine(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ordine[i] = i;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (lam[ordine[j]] < lam[ordine[i]]) std::swap(ordine[i], ordine[j]);
  std::vector<double> lamOrd(static_cast<std::size_t>(n));
  X.assign(static_cast<std::size_t>(n * n), 0.0);
  for (int c = 0; c < n; ++c) {
    lamOrd[c] = lam[ordine[c]];
    // x = L^-T y: back substitution.
    for (int i = n - 1; i >= 0; --i) {
      double s = Y[i * n + ordine[c]];
      for (int k = i + 1; k < n; ++k) s -= L[k * n + i] * X[k * n + c];
      X[i * n + c] = s / L[i * n + i];
    }
  }
  lam = lamOrd;
}

}  // namespace qx::test
