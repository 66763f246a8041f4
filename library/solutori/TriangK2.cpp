// Factorisation of the three-block stiffness: condensation of the banded block onto the
// retained variables (phase 1), then the factorisation of the condensed block (phase 2).
//
// Eliminating a variable updates each entry it couples to exactly once, with operands that
// the same elimination does not change: the couplings of the eliminated variable are read
// before any of them becomes a multiplier. The updates of one elimination are therefore done
// row by row over contiguous storage, with the very same operations, and zero couplings are
// skipped without any update.
#include <algorithm>
#include <string>
#include <vector>

#include "library/solutori/Blocco.h"
#include "library/solutori/CondensazioneStatica.h"
#include "library/solutori/ControlliK2.h"
#include "library/solutori/NucleoBanda.h"
#include "library/solutori/PivotNullo.h"

namespace qx {

using namespace dettaglio;

namespace {

// Runs [a, b) of indices with a nonzero coupling.
struct Tratto {
  int a, b;
};

struct LavoroK2 {
  std::vector<double> col;  // couplings of the eliminated variable, as they stand
  std::vector<double> r;    // their multipliers (0 where the coupling is 0)
  std::vector<Tratto> tratti;
  explicit LavoroK2(int n)
      : col(static_cast<std::size_t>(n) + 1), r(static_cast<std::size_t>(n) + 1) {
    tratti.reserve(static_cast<std::size_t>(n) / 2 + 2);
  }
};

// Multipliers r[i - da] = col[i - da] / p for i in [da, a), and the runs of nonzero ones.
void Moltiplicatori(LavoroK2& w, int da, int a, double p) {
  w.tratti.clear();
  int inizio = -1;
  for (int i = da; i < a; ++i) {
    const double c = w.col[i - da];
    if (c != 0.0) {
      w.r[i - da] = c / p;
      if (inizio < 0) inizio = i;
    } else {
      w.r[i - da] = 0.0;
      if (inizio >= 0) {
        w.tratti.push_back({inizio, i});
        inizio = -1;
      }
    }
  }
  if (inizio >= 0) w.tratti.push_back({inizio, a});
}

// Upper-triangle update of the variables [da, a): for every row m and every i >= m with a
// nonzero multiplier, entry (m, i) -= r_i * col_m. riga(m, i) is the address of entry (m, i),
// contiguous in i.
template <typename Indirizzo>
void AggiornaTriangolo(const LavoroK2& w, int da, int a, Indirizzo riga) {
  if (w.tratti.empty()) return;
  for (int m = da; m < a; ++m) {
    const double t = w.col[m - da];
    for (const Tratto& tr : w.tratti) {
      const int i0 = std::max(tr.a, m);
      if (i0 < tr.b) SottraiProdotto(riga(m, i0), &w.r[i0 - da], t, tr.b - i0);
    }
  }
}

// One elimination over the variables [da, a) with pivot p: their couplings *colonna(i) are
// gathered, their multipliers formed, their upper triangle riga(m, i) updated, and the nonzero
// multipliers written over the couplings. w.r and w.tratti keep the multipliers for the caller.
template <typename Colonna, typename Riga>
void Elimina(LavoroK2& w, int da, int a, double p, Colonna colonna, Riga riga) {
  for (int i = da; i < a; ++i) w.col[i - da] = *colonna(i);
  Moltiplicatori(w, da, a, p);
  AggiornaTriangolo(w, da, a, riga);
  for (const Tratto& tr : w.tratti)
    for (int i = tr.a; i < tr.b; ++i) *colonna(i) = w.r[i - da];
}

[[noreturn]] void PivotZero(int numero, const char* blocco, int equazione) {
  throw ErrorePivotNullo("ERRORE " + std::to_string(numero) +
                             " in TriangK2 - valore 0 nella diagonale principale di " + blocco,
                         equazione);
}

// Phase 1: other variables NA down to 1 eliminated into KAA, KTA and KTT.
void Condensa(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int NT, int NA) {
  const BloccoDi<double> T = Blocco(KTT), C = Blocco(KTA), A = Blocco(KAA);
  LavoroK2 wa(Banda), wt(NT);
  std::vector<double> iniziale(static_cast<std::size_t>(NA) + 1);
  for (int k = 1; k <= NA; ++k) iniziale[k] = *A.At(k, 1);
  for (int k = NA; k >= 1; --k) {
    const double p = *A.At(k, 1);
    if (PivotNullo(p, iniziale[k])) PivotZero(5, "KAA", NT + k);
    const int s = k - std::min(k, Banda) + 1;

    // Couplings with the other variables s..k - 1, within the band; then their share of the
    // couplings with the retained variables.
    Elimina(
        wa, s, k, p, [&](int i) { return A.At(i, k - i + 1); },
        [&](int m, int i) { return A.At(m, i - m + 1); });
    if (!wa.tratti.empty()) {
      for (int j = 1; j <= NT; ++j) {
        const double t = *C.At(j, k);
        for (const Tratto& tr : wa.tratti)
          SottraiProdotto(C.At(j, tr.a), &wa.r[tr.a - s], t, tr.b - tr.a);
      }
    }

    // Couplings with the retained variables.
    Elimina(
        wt, 1, NT + 1, p, [&](int i) { return C.At(i, k); },
        [&](int m, int i) { return T.At(m, i); });
  }
}

void RegistraDiagonale(const Matrice& KTT, int NT, DiagonaleK2& d) {
  const BloccoDi<const double> T = Blocco(KTT);
  d.KTT.resize(static_cast<std::size_t>(NT));
  for (int k = 1; k <= NT; ++k) d.KTT[k - 1] = *T.At(k, k);
}

// Phase 2: retained variables NT down to 1 eliminated within KTT.
void FattorizzaKTT(Matrice& KTT, int NT, DiagonaleK2& d) {
  const BloccoDi<double> T = Blocco(KTT);
  if (d.KTT.size() != static_cast<std::size_t>(NT)) RegistraDiagonale(KTT, NT, d);
  LavoroK2 w(NT);
  for (int k = NT; k >= 1; --k) {
    const double p = *T.At(k, k);
    if (PivotNullo(p, d.KTT[k - 1])) PivotZero(6, "KTT", k);
    Elimina(
        w, 1, k, p, [&](int i) { return T.At(i, k); }, [&](int m, int i) { return T.At(m, i); });
  }
}

}  // namespace

void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase,
              DiagonaleK2& Diagonale) {
  int NT = 0, NA = 0;
  ControllaBlocchi("TriangK2", KTT, KTA, KAA, Banda, NT, NA);
  if (Fase != 2) {
    RegistraDiagonale(KTT, NT, Diagonale);
    Condensa(KTT, KTA, KAA, Banda, NT, NA);
  }
  if (Fase != 1) FattorizzaKTT(KTT, NT, Diagonale);
}

void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase) {
  DiagonaleK2 d;
  TriangK2(KTT, KTA, KAA, Banda, Fase, d);
}

}  // namespace qx
