/*
 * Computes the CQC coefficients and replaces a frame's values in place by the combination of their
 * modes. The modes are first written to one file each; LettureModi then reads these files side by
 * side, so values must be handed over in the order they were written. Their addresses wait until a
 * block is full, and Chiudi must be called to finish a partial one.
 */
#include "space/CombinaModi.h"

#include <cmath>

#include "library/base/Asserzioni.h"

namespace qx {

void CoeffCQC(int NModi, const Vettore& Omega, double Xi, Matrice& Rho) {
  const double xi2 = Xi * Xi;
  for (int i = 1; i <= NModi; ++i) {
    for (int j = 1; j <= NModi; ++j) {
      // For i = j, r is 1 and the coefficient is 16 Xi^2 / (16 Xi^2) = 1. Omega(j) must not be
      // zero.
      const double r = Omega(i) / Omega(j);
      Rho(i, j) = 8 * xi2 * (1 + r) * std::pow(r, 1.5) /
                  (std::pow(1 - r * r, 2.0) + 4 * xi2 * r * std::pow(1 + r, 2.0));
    }
  }
}

void FileModi::Apri(const ArchivioTemp& Cartella, int NModi) {
  file_.clear();
  for (int k = 1; k <= NModi; ++k) {
    file_.push_back(std::make_unique<FileTempRiusato>());
    file_.back()->Apri(Cartella, NomeFileModo(k));
  }
}

void FileModi::Cancella(const ArchivioTemp& Cartella) {
  // Taken first, since NModi() is the size of the vector cleared next.
  const int n = NModi();
  file_.clear();
  for (int k = 1; k <= n; ++k) Cartella.Cancella(NomeFileModo(k));
}

LettureModi::LettureModi(bool SovrCQC, const Matrice& Rho, int NModi)
    : SovrCQC_(SovrCQC), NModi_(NModi), x_(static_cast<std::size_t>(NModi) * kValoriCombinati) {
  if (!SovrCQC) return;
  rho_.reserve(static_cast<std::size_t>(NModi) * static_cast<std::size_t>(NModi));
  for (int i = 1; i <= NModi; ++i)
    for (int j = 1; j <= NModi; ++j) rho_.push_back(Rho(i, j));
}

void LettureModi::Apri(FileModi& Modi) {
  Assert(Modi.NModi() == NModi_, "per-mode files of another case");
  file_.resize(static_cast<std::size_t>(NModi_));
  for (int k = 1; k <= NModi_; ++k) {
    auto& f = file_[static_cast<std::size_t>(k - 1)];
    if (!f) f = std::make_unique<LetturaTemp>();
    f->Apri(Modi.File(k));
  }
  n_ = 0;
}

void LettureModi::CombinaBlocco() {
  double* x = x_.data();
  for (auto& f : file_) {
    f->Valori(x, static_cast<std::size_t>(n_));
    // CombinaValori gets whole blocks, so a short last one is filled up with zeros.
    for (int b = n_; b < kValoriCombinati; ++b) x[b] = 0;
    x += kValoriCombinati;
  }
  double r[kValoriCombinati];
  CombinaValori(SovrCQC_, NModi_, rho_.data(), x_.data(), r);
  for (int b = 0; b < n_; ++b) *attesa_[b] = r[b];
  n_ = 0;
}

void LettureModi::Chiudi() {
  if (n_ > 0) CombinaBlocco();
  for (auto& f : file_) {
    f->Finito();
    f->Chiudi();
  }
}

}  // namespace qx
