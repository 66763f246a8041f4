// Factorisation of the three-block stiffness: condensation of the banded block onto the
// retained variables (phase 1), then the factorisation of the condensed block (phase 2).
//
// Eliminating a variable updates each entry it couples to exactly once, with operands that
// the same elimination does not change: the couplings of the eliminated variable are read
// before any of them becomes a multiplier. The updates of one elimination are therefore done
// row by row over contiguous storage, with the very same operations, and zero couplings are
// skipped without any update.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "library/solutori/Blocco.h"
#include "library/solutori/ControlliK2.h"
#include "library/solutori/NucleoBanda.h"
#include "library/solutori/PivotNullo.h"
#include "library/solutori/TriangK2.h"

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
  std::vector<int> estremi;  // the runs' ends as pairs relative to the first variable
  explicit LavoroK2(int n)
      : col(static_cast<std::size_t>(n) + 1), r(static_cast<std::size_t>(n) + 1) {
    tratti.reserve(static_cast<std::size_t>(n) / 2 + 2);
    estremi.reserve(static_cast<std::size_t>(n) + 4);
  }
};

// The runs [a, b) of indices i in [da, a) with c[i - da] != 0.
void TrattiNonNulli(const double* c, int da, int a, std::vector<Tratto>& tratti) {
  tratti.clear();
  int inizio = -1;
  for (int i = da; i < a; ++i) {
    if (c[i - da] != 0.0) {
      if (inizio < 0) inizio = i;
    } else if (inizio >= 0) {
      tratti.push_back({inizio, i});
      inizio = -1;
    }
  }
  if (inizio >= 0) tratti.push_back({inizio, a});
}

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
// contiguous in i, and the rows' addresses are evenly spaced.
template <typename Indirizzo>
void AggiornaTriangolo(LavoroK2& w, int da, int a, Indirizzo riga) {
  if (w.tratti.empty() || a <= da) return;
  w.estremi.clear();
  for (const Tratto& tr : w.tratti) {
    w.estremi.push_back(tr.a - da);
    w.estremi.push_back(tr.b - da);
  }
  double* y0 = riga(da, da);
  const long passo = a - da > 1 ? static_cast<long>(riga(da + 1, da) - y0) : 0;
  dettaglio::AggiornaTriangolo(y0, passo, w.col.data(), w.r.data(), w.estremi.data(),
                               static_cast<int>(w.tratti.size()), a - da);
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

// The columns of KTA that the eliminations of phase 1 are updating, each held as a contiguous
// row of NT terms (KTA is stored by rows, NT x NA): a ring of `posti` columns, column i in
// slot i mod posti. A column comes in when it first enters the band of an elimination and goes
// back into KTA when it has been eliminated.
//
// Each column notes whether it came in without a -0. The eliminations change it only by
// differences y - r t, and a difference is -0 only when y is: such a column never holds one.
//
// With `ultima` (the last column each row couples to, as TriangK2 is told), a column takes
// from KTA, and gives back, only the rows that reach it; the others hold +0 in both.
class Pannello {
 public:
  Pannello(int NT, int posti, const int* ultima)
      : nt_(NT),
        posti_(posti),
        ultima_(ultima),
        dati_(static_cast<std::size_t>(NT) * posti),
        senzaMenoZero_(static_cast<std::size_t>(posti)) {}
  double* Colonna(int i) { return dati_.data() + static_cast<std::size_t>(i % posti_) * nt_; }
  bool SenzaMenoZero(int i) const { return senzaMenoZero_[static_cast<std::size_t>(i % posti_)]; }
  // Column i from KTA; the rows' next line to the left is asked for ahead of its turn.
  void Carica(const BloccoDi<double>& C, int i) {
    double* d = Colonna(i);
    const double* c = C.At(1, i);
    const bool avanti = i > 8;
    for (int j = 0; j < nt_; ++j, c += C.s) {
      if (!Raggiunge(j, i)) {
        d[j] = 0.0;
        continue;
      }
      if (avanti) __builtin_prefetch(c - 8);
      d[j] = *c;
    }
    Esamina(i);
  }
  // Columns i..i + 7 from KTA at once, run by run of the rows that reach them.
  void CaricaOtto(const BloccoDi<double>& C, int i) {
    for (int j0 = 0, j1 = 0; j0 < nt_; j0 = j1) {
      const bool legge = Raggiunge(j0, i);
      for (j1 = j0 + 1; j1 < nt_ && Raggiunge(j1, i) == legge;) ++j1;
      if (legge) {
        double* colonne[8];
        for (int c = 0; c < 8; ++c) colonne[c] = Colonna(i + c) + j0;
        PrendiColonne(C.At(1 + j0, i), C.s, j1 - j0, colonne);
      } else {
        for (int c = 0; c < 8; ++c) std::fill(Colonna(i + c) + j0, Colonna(i + c) + j1, 0.0);
      }
    }
    for (int c = 0; c < 8; ++c) Esamina(i + c);
  }
  // Back into KTA: the multiplier r[j] where the coupling d[j] is not 0, else the coupling;
  // a term that keeps its bits is not written (KTA's pages of zeros stay untouched).
  void Restituisci(const BloccoDi<double>& C, int i, const double* r) {
    const double* d = Colonna(i);
    double* c = C.At(1, i);
    for (int j = 0; j < nt_; ++j, c += C.s) {
      if (!Raggiunge(j, i)) continue;
      const double v = d[j] != 0.0 ? r[j] : d[j];
      if (std::memcmp(&v, c, sizeof v) != 0) *c = v;
    }
  }
  // The same for columns i..i + 7, with the multipliers r[c] of column i + c.
  void RestituisciOtto(const BloccoDi<double>& C, int i, const double* const* r) {
    for (int j0 = 0, j1 = 0; j0 < nt_; j0 = j1) {
      const bool scrive = Raggiunge(j0, i);
      for (j1 = j0 + 1; j1 < nt_ && Raggiunge(j1, i) == scrive;) ++j1;
      if (!scrive) continue;
      const double* d[8];
      const double* rr[8];
      for (int c = 0; c < 8; ++c) {
        d[c] = Colonna(i + c) + j0;
        rr[c] = r[c] + j0;
      }
      RendiColonne(C.At(1 + j0, i), C.s, j1 - j0, d, rr);
    }
  }

 private:
  // Whether row j (from 0) reaches column i: else its terms there are +0 and stay so.
  bool Raggiunge(int j, int i) const { return ultima_ == nullptr || ultima_[j] >= i; }
  void Esamina(int i) {
    senzaMenoZero_[static_cast<std::size_t>(i % posti_)] = !ZeroNegativo(Colonna(i), nt_);
  }

  int nt_, posti_;
  const int* ultima_;
  std::vector<double> dati_;
  std::vector<char> senzaMenoZero_;
};

// Phase 1: other variables NA down to 1 eliminated into KAA, KTA and KTT, a block of
// kCoppieProdotti consecutive variables k0, k0 - 1, ... at a time. First the band of each
// variable, one after the other (its pivot and couplings as the previous eliminations left
// them). Then their shares of KTA, on the columns of the band held contiguous: the columns of
// the block's own variables, each taking the eliminations before it in order, then every
// other column taking all of the block's eliminations in order. Last, the couplings with the
// retained variables, now final, give their multipliers, and KTT is updated by the whole block
// in one pass, each entry taking the eliminations in order. Every entry thus gets the same
// updates, with the same operands and in the same order, as eliminating one variable after the
// other: KTT and the columns of KTA that become multipliers are read by no elimination of the
// block.
void Condensa(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int NT, int NA,
              const int* ultima) {
  const BloccoDi<double> T = Blocco(KTT), C = Blocco(KTA), A = Blocco(KAA);
  constexpr int kB = kCoppieProdotti;
  std::vector<LavoroK2> wa(kB, LavoroK2(Banda)), wt(kB, LavoroK2(NT));
  Pannello P(NT, NT > 0 ? Banda + kB : 1, ultima);
  int s[kB], termini_[kB];
  double p[kB], t[kB];
  const double* x[kB];
  const double* r[kB];
  const double* c[kB];
  // The diagonal of the other variables as assembled, which their pivots are judged against:
  // a variable's is kept when it first enters a band, in a ring of as many places as the
  // variables from then to its own elimination.
  const int posti = Banda + kB;
  std::vector<double> iniziale(static_cast<std::size_t>(posti));
  // KTT without a -0 never gets one either (see Pannello).
  bool kttSenzaMenoZero = true;
  for (int m = 1; m <= NT; ++m) kttSenzaMenoZero &= !ZeroNegativo(T.At(m, m), NT - m + 1);
  int registrate = NA + 1;  // the diagonal terms from here on are kept or done
  int caricate = NA + 1;    // the columns from here on are in the panel or done
  for (int k0 = NA; k0 >= 1; k0 -= kB) {
    const int nb = std::min(kB, k0);
    const int primo = std::max(k0 - nb + 1 - (Banda - 1), 1);  // first row any of them changes
    for (; registrate > primo; --registrate)
      iniziale[static_cast<std::size_t>((registrate - 1) % posti)] = *A.At(registrate - 1, 1);
    for (int q = 0; q < nb; ++q) {
      const int k = k0 - q;
      p[q] = *A.At(k, 1);
      if (PivotNullo(p[q], iniziale[static_cast<std::size_t>(k % posti)]))
        PivotZero(5, "KAA", NT + k);
      s[q] = k - std::min(k, Banda) + 1;
      // Couplings with the other variables s..k - 1, within the band.
      Elimina(
          wa[q], s[q], k, p[q], [&](int i) { return A.At(i, k - i + 1); },
          [&](int m, int i) { return A.At(m, i - m + 1); });
    }
    if (NT == 0) continue;

    while (caricate > s[nb - 1]) {
      if (caricate - 8 >= s[nb - 1]) {
        caricate -= 8;
        P.CaricaOtto(C, caricate);
      } else {
        P.Carica(C, --caricate);
      }
    }
    // The band's multiplier of elimination q for column i (0 outside the band or where the
    // coupling is 0: no update).
    auto moltiplicatore = [&](int q, int i, double& rq) {
      if (i < s[q] || i >= k0 - q || wa[q].col[i - s[q]] == 0.0) return false;
      rq = wa[q].r[i - s[q]];
      return true;
    };
    for (int q = 1; q < nb; ++q) {
      for (int e = 0; e < q; ++e) {
        double re;
        if (moltiplicatore(e, k0 - q, re))
          SottraiProdotto(P.Colonna(k0 - q), P.Colonna(k0 - e), re, NT);
      }
    }
    // The eliminations with a nonzero coupling; the retained variables [da, a) hold all of
    // them, and from `pieni` on each of these eliminations has one run of them up to a.
    int termini = 0, da = NT + 1, pieni = 1, a = 1;
    for (int q = 0; q < nb; ++q) {
      const double* col = P.Colonna(k0 - q);
      Dividi(col, p[q], wt[q].r.data(), NT);
      TrattiNonNulli(col, 1, NT + 1, wt[q].tratti);
      if (wt[q].tratti.empty()) continue;
      termini_[termini++] = q;
      da = std::min(da, wt[q].tratti.front().a);
      pieni = std::max(pieni, wt[q].tratti.back().a);
      a = std::max(a, wt[q].tratti.back().b);
    }
    for (int e = 0; e < termini; ++e) {
      const LavoroK2& w = wt[termini_[e]];
      if (w.tratti.back().b != a) pieni = a;  // a run ending before a: masks all along
    }

    // The other columns of the band. Above row da every coupling of the block's variables is
    // 0, so each term there takes a zero off: it changes no bit of a column without -0 when
    // the multipliers are finite, and then those rows are left as they are.
    for (int i = s[nb - 1]; i < k0 - nb + 1; ++i) {
      int usati = 0;
      for (int q = 0; q < nb; ++q) {
        if (!moltiplicatore(q, i, t[usati])) continue;
        x[usati++] = P.Colonna(k0 - q);
      }
      if (usati == 0) continue;
      double* y = P.Colonna(i);
      const int salto = P.SenzaMenoZero(i) && TuttiFiniti(t, usati) ? da - 1 : 0;
      for (int e = 0; e < usati; ++e) x[e] += salto;
      SottraiProdotti(y + salto, x, t, usati, NT - salto);
    }

    // KTT: rows 1..da - 1 take only zero terms (their couplings are 0), which change no bit
    // of a KTT without -0 when the multipliers of [da, a) are finite: then they are left.
    bool saltaRighe = kttSenzaMenoZero;
    for (int e = 0; e < termini && saltaRighe; ++e)
      saltaRighe = TuttiFiniti(&wt[termini_[e]].r[da - 1], a - da);
    for (int m = saltaRighe ? da : 1; m < a; ++m) {
      const int i0 = std::max(m, da), i1 = std::max(m, pieni);
      for (int e = 0; e < termini; ++e) {
        const double* col = P.Colonna(k0 - termini_[e]);
        t[e] = col[m - 1];
        r[e] = &wt[termini_[e]].r[i0 - 1];
        c[e] = &col[i0 - 1];
      }
      SottraiProdottiMascherati(T.At(m, i0), r, c, t, termini, i1 - i0);
      for (int e = 0; e < termini; ++e) r[e] += i1 - i0;
      SottraiProdotti(T.At(m, i1), r, t, termini, a - i1);
    }
    if (nb == 8) {
      const double* moltiplicatori[8];
      for (int q = 0; q < 8; ++q) moltiplicatori[q] = wt[7 - q].r.data();  // column k0 - 7 + q
      P.RestituisciOtto(C, k0 - 7, moltiplicatori);
    } else {
      for (int q = 0; q < nb; ++q) P.Restituisci(C, k0 - q, wt[q].r.data());
    }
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

void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase, DiagonaleK2& Diagonale,
              const int* UltimaColonna) {
  int NT = 0, NA = 0;
  ControllaBlocchi("TriangK2", KTT, KTA, KAA, Banda, NT, NA);
  if (Fase != 2) {
    RegistraDiagonale(KTT, NT, Diagonale);
    Condensa(KTT, KTA, KAA, Banda, NT, NA, UltimaColonna);
  }
  if (Fase != 1) FattorizzaKTT(KTT, NT, Diagonale);
}

void TriangK2(Matrice& KTT, Matrice& KTA, Matrice& KAA, int Banda, int Fase) {
  DiagonaleK2 d;
  TriangK2(KTT, KTA, KAA, Banda, Fase, d);
}

}  // namespace qx
