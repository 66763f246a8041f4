// Factorisation of the floor system, once per run, and the solutions that use its factors.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "library/matrici/Matrici.h"
#include "library/solutori/FattorizzazioneLU.h"
#include "library/solutori/PivotNullo.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"
#include "space/LabileSpa.h"
#include "space/SistemaSpa.h"

namespace qx {

namespace {

// The grid block, full and symmetric as assembled, put in band form in place: row i keeps the
// terms (i, i..g3) of its upper triangle from column 1 on, and zeros after them (a term that is
// +0 already is not written, so that memory no member filled is never touched).
void InFormaDiBanda(Matrice& KG, int g3) {
  for (int i = 1; i <= g3; ++i) {
    double* riga = &KG(i, 1);
    if (i > 1)
      for (int j = 1; j <= g3 + 1 - i; ++j) riga[j - 1] = riga[i + j - 2];
    for (int j = g3 + 2 - i; j <= g3; ++j)
      if (std::bit_cast<std::uint64_t>(riga[j - 1]) != 0) riga[j - 1] = 0.0;
  }
}

void Fattorizza(SistemaSpa& K) {
  if (!K.Griglia()) {
    DuplicaMat(K.KImpalcati, K.KCondSpa);
    Triang(K.KImpalcati, K.IPVT);
    return;
  }
  const int n3 = 3 * K.NImpalcati, g3 = 3 * K.NNodiGraticcio;
  InFormaDiBanda(K.KGraticcio, g3);
  // The grid condensed out of the floor block once: its elimination works on a copy of the grid
  // block, which becomes the factors, so that a zero pivot of the grid leaves the block as it
  // was assembled for the line that names the motion. Then the condensed floor block, kept for
  // the modes (made symmetric), is factorised, its pivots judged against its diagonal as
  // assembled.
  Matrice fattori(1, g3, 1, g3);
  for (int i = 1; i <= g3; ++i)
    std::copy_n(&K.KGraticcio(i, 1), g3 + 1 - i, &fattori(i, 1));  // the band, the rest +0
  DiagonaleK2 diagonale;
  TriangK2(K.KImpalcati, K.KImpalcatiGraticcio, fattori, g3, 1, diagonale);
  K.KGraticcio = std::move(fattori);
  for (int i = 1; i <= n3; ++i)
    for (int j = 1; j <= n3; ++j)
      K.KCondSpa(i, j) = i <= j ? K.KImpalcati(i, j) : K.KImpalcati(j, i);
  TriangK2(K.KImpalcati, K.KImpalcatiGraticcio, K.KGraticcio, g3, 2, diagonale);
}

}  // namespace

void FattorizzaSpa(SistemaSpa& K, const TabellaGraticcio& Tab) {
  // A zero pivot ends the program as the solver says, and a line names where.
  try {
    Fattorizza(K);
  } catch (const ErrorePivotNullo& e) {
    throw ErroreFatale(e.Testo() + "\n" + TestoLabileSpa(K, Tab, e.Equazione()));
  }
}

void RisolveSistemaSpa(const SistemaSpa& K, Vettore& SpostSpa) {
  if (K.Griglia())
    RisolveK2(K.KImpalcati, K.KImpalcatiGraticcio, K.KGraticcio, 3 * K.NNodiGraticcio, 0, SpostSpa);
  else
    Risolve(K.KImpalcati, SpostSpa, K.IPVT);
}

void SpostamentiGraticcio(const SistemaSpa& K, Vettore& SpostSpa) {
  if (!K.Griglia()) return;
  const int n3 = 3 * K.NImpalcati, g3 = 3 * K.NNodiGraticcio;
  for (int d = 1; d <= g3; ++d) SpostSpa(n3 + d) = 0;
  RisolveK2(K.KImpalcati, K.KImpalcatiGraticcio, K.KGraticcio, g3, 2, SpostSpa);
}

}  // namespace qx
