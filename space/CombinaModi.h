// Modal combination of the space frame: the CQC correlation coefficients and the
// combination of each value from its modes, read back from the per-mode files.
#pragma once

#include <memory>
#include <vector>

#include "library/base/Matrice.h"
#include "library/modale/CombinazioneModale.h"
#include "space/ArchivioTemp.h"

namespace qx {

// The damping ratio of the CQC coefficients, fixed whatever the spectrum says.
inline constexpr double kSmorzamentoCQC = 0.05;

// rho(i, j) for i, j = 1..NModi from the circular frequencies Omega(1..NModi) and the
// damping ratio Xi: with r = Omega(i) / Omega(j),
// 8 Xi^2 (1 + r) r^1.5 / ((1 - r^2)^2 + 4 Xi^2 r (1 + r)^2).
void CoeffCQC(int NModi, const Vettore& Omega, double Xi, Matrice& Rho);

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

// The envelopes of one modal case, each frame's read back from its per-mode files: every
// value of the frame, in the order the modes wrote them, is replaced by the combination of
// the next value of each file, mode 1 first. The values are read and combined a block at a
// time (kValoriCombinati), so a value handed to Combina takes its combination when its block
// is full, or at Chiudi.
class LettureModi {
 public:
  // SRSS, or with SovrCQC the CQC of the coefficients Rho(1..NModi, 1..NModi).
  LettureModi(bool SovrCQC, const Matrice& Rho, int NModi);
  // Reads the per-mode files of a frame from their start.
  void Apri(FileModi& Modi);
  // x, which must stay in place until its block is combined, becomes its combination.
  void Combina(double& x) {
    attesa_[n_++] = &x;
    if (n_ == kValoriCombinati) CombinaBlocco();
  }
  // Combines the values still waiting. Every file must be read to its end: a file with more
  // records than its envelope read does not belong to the frame.
  void Chiudi();

 private:
  void CombinaBlocco();
  bool SovrCQC_;
  int NModi_;
  std::vector<double> rho_;  // rho(i, j) at (i - 1) * NModi + j - 1
  std::vector<double> x_;    // value b of mode k at (k - 1) * kValoriCombinati + b
  std::vector<std::unique_ptr<LetturaTemp>> file_;
  double* attesa_[kValoriCombinati] = {};
  int n_ = 0;
};

}  // namespace qx
