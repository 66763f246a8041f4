// Modal combination of the space frame: the CQC correlation coefficients and the
// combination of one value from its modes, read one value at a time from the per-mode files.
#pragma once

#include <memory>
#include <vector>

#include "library/base/Matrice.h"
#include "space/ArchivioTemp.h"

namespace qx {

// The damping ratio of the CQC coefficients, fixed whatever the spectrum says.
inline constexpr double kSmorzamentoCQC = 0.05;

// rho(i, j) for i, j = 1..NModi from the circular frequencies Omega(1..NModi) and the
// damping ratio Xi: with r = Omega(i) / Omega(j),
// 8 Xi^2 (1 + r) r^1.5 / ((1 - r^2)^2 + 4 Xi^2 r (1 + r)^2).
void CoeffCQC(int NModi, const Vettore& Omega, double Xi, Matrice& Rho);

// The combination of the values x(1..NModi) of one quantity: sqrt(sum x(k)^2) (SRSS), or with
// SovrCQC sqrt(sum_i sum_j x(i) rho(i, j) x(j)). A magnitude, without sign.
double CombinaValori(bool SovrCQC, int NModi, const Matrice& Rho, const Vettore& x);

// The per-mode files of one modal case, file k holding the values of mode k for the frame at
// hand: each mode of a frame writes its own (Scrivi), its envelope reads them all back.
class FileModi {
 public:
  // Makes the files of modes 1..NModi in the folder.
  void Apri(const ArchivioTemp& Cartella, int NModi);
  int NModi() const { return static_cast<int>(file_.size()); }
  // The file of mode k, emptied for the frame's values.
  void Scrivi(int k, ScritturaTemp& Scrittura) {
    Scrittura.Apri(*file_[static_cast<std::size_t>(k - 1)]);
  }
  FileTempRiusato& File(int k) { return *file_[static_cast<std::size_t>(k - 1)]; }
  // Closes and removes them.
  void Cancella(const ArchivioTemp& Cartella);

 private:
  std::vector<std::unique_ptr<FileTempRiusato>> file_;
};

// The per-mode files of one frame open for its envelope: CombinaModi reads the next value of
// each file, mode 1 first, and combines them.
class LettureModi {
 public:
  // Reads the per-mode files from their start.
  void Apri(FileModi& Modi);
  double CombinaModi(bool SovrCQC, const Matrice& Rho);
  // Every file must be read to its end: a file with more records than its envelope read
  // does not belong to the frame.
  void Chiudi();

 private:
  std::vector<std::unique_ptr<LetturaTemp>> file_;
  Vettore x_;
};

}  // namespace qx
