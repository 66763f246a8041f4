/*
 * Turns the values that one quantity takes in each mode into a single magnitude. FileModi owns one
 * temporary file per mode, and LettureModi puts one reader on each and advances them all together.
 * Values must therefore be asked for in the order each mode wrote them.
 */
#include "space/CombinaModi.h"

#include <cmath>

namespace qx {

void CoeffCQC(int NModi, const Vettore& Omega, double Xi, Matrice& Rho) {
  const double xi2 = Xi * Xi;
  for (int i = 1; i <= NModi; ++i) {
    for (int j = 1; j <= NModi; ++j) {
      const double r = Omega(i) / Omega(j);
      // On the diagonal r = 1 and the term is 16 Xi^2 / 16 Xi^2 = 1, so Xi must not be zero, nor
      // any Omega.
      Rho(i, j) = 8 * xi2 * (1 + r) * std::pow(r, 1.5) /
                  (std::pow(1 - r * r, 2.0) + 4 * xi2 * r * std::pow(1 + r, 2.0));
    }
  }
}

// Signs count only with SovrCQC: 3 and -4 give 5 by SRSS, but 1 if every rho is 1.
double CombinaValori(bool SovrCQC, int NModi, const Matrice& Rho, const Vettore& x) {
  double somma = 0;
  if (!SovrCQC) {
    for (int k = 1; k <= NModi; ++k) somma = somma + x(k) * x(k);
  } else {
    for (int i = 1; i <= NModi; ++i)
      for (int j = 1; j <= NModi; ++j) somma = somma + x(i) * Rho(i, j) * x(j);
  }
  // The quadratic form is never negative; rounding must not make a root of a negative number.
  return somma > 0 ? std::sqrt(somma) : 0.0;
}

void FileModi::Apri(const ArchivioTemp& Cartella, int NModi) {
  file_.clear();
  for (int k = 1; k <= NModi; ++k) {
    file_.push_back(std::make_unique<FileTempRiusato>());
    file_.back()->Apri(Cartella, NomeFileModo(k));
  }
}

void FileModi::Cancella(const ArchivioTemp& Cartella) {
  // The count comes from file_, so it is taken before the clear.
  const int n = NModi();
  file_.clear();
  for (int k = 1; k <= n; ++k) Cartella.Cancella(NomeFileModo(k));
}

void LettureModi::Apri(FileModi& Modi) {
  file_.clear();
  for (int k = 1; k <= Modi.NModi(); ++k) {
    file_.push_back(std::make_unique<LetturaTemp>());
    file_.back()->Apri(Modi.File(k));
  }
  x_.Ridimensiona(0, Modi.NModi());
}

double LettureModi::CombinaModi(bool SovrCQC, const Matrice& Rho) {
  const int n = static_cast<int>(file_.size());
  for (int k = 1; k <= n; ++k) x_(k) = file_[static_cast<std::size_t>(k - 1)]->Valore();
  return CombinaValori(SovrCQC, n, Rho, x_);
}

void LettureModi::Chiudi() {
  // Emptied first, so file_ holds no readers even if a Finito throws.
  std::vector<std::unique_ptr<LetturaTemp>> aperti;
  aperti.swap(file_);
  for (auto& f : aperti) f->Finito();
}

}  // namespace qx
