// Forming and assembling the members of a tall plane frame against solving it.
//
// 100 storeys of 3 m, 20 bays of 5 m: 2121 nodes, 4100 members, one traverso per floor,
// fixed feet. Times the numbering, the forming and assembly of every member into KTT, KTA,
// KAA, and the solution by static condensation (TriangK2, then RisolveK2 on one load
// vector). Heap allocations inside the assembly loop are counted.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/ContaAllocazioni.h"
#include "library/base/Matrice.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"
#include "library/telaio/Assemblaggio.h"
#include "library/telaio/FormaCarichi.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/SollecitazioniAste.h"
#include "library/telaio/TelaioGenerico.h"

namespace {

using namespace qx;
using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// Takes the times by value, so sorting leaves the caller's vector in run order. The list must not
// be empty. With the 7 repetitions of main it returns t[3], the true middle; an even count would
// give the upper of the two middle values.
double Mediana(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

// The frame built into the library's frame tables; the model holds its numbering.
struct Telaio {
  static constexpr int kPiani = 100, kCampate = 20, kFile = kCampate + 1;
  TelaioGenerico T;
  ModelloTelaio M;
  Matrice CarAste, CarNodi;

  // Nodes count from 1, floor by floor from the feet: Nodo(0, 0) = 1, Nodo(1, 0) = 22, Nodo(100,
  // 20) = 2121. No node gets 0, which closes each list in GruppiTraversi.
  static int Nodo(int piano, int fila) { return piano * kFile + fila + 1; }

  Telaio() {
    const int nNodi = kFile * (kPiani + 1), nAste = kFile * kPiani + kCampate * kPiani;
    T.Dimensiona(nNodi, nAste, kPiani, 2);
    for (int p = 0; p <= kPiani; ++p)
      for (int f = 0; f < kFile; ++f) {
        const int n = Nodo(p, f);
        T.Nodi(n).X = 5.0 * f;
        T.Nodi(n).Y = 3.0 * p;
        T.Nodi(n).CodVincolo = p == 0 ? "111" : "000";
      }
    SezioniTelaio& S = T.Sez;
    // Columns are 0.4 x 0.4 and beams 0.3 x 0.6 (A = 0.18, I = 0.0054); AChi is the area over 1.2,
    // 0.15 for the beams.
    S(1).A = 0.16, S(1).AChi = 0.16 / 1.2, S(1).I = 0.4 * 0.4 * 0.4 * 0.4 / 12;  // columns
    S(2).A = 0.18, S(2).AChi = 0.18 / 1.2, S(2).I = 0.3 * 0.6 * 0.6 * 0.6 / 12;  // beams
    CarAste.Ridimensiona(0, nAste, 0, 2);
    // m runs on through all floors: 21 columns, then 20 beams, so floor 1 takes members 1 to 41
    // and floor 2 starts at 42. The last beam is 4100, equal to nAste.
    int m = 0;
    for (int p = 1; p <= kPiani; ++p) {
      for (int f = 0; f < kFile; ++f) Asta(++m, Nodo(p - 1, f), Nodo(p, f), 1);
      for (int f = 0; f < kCampate; ++f) {
        Asta(++m, Nodo(p, f), Nodo(p, f + 1), 2);
        CarAste(m, 2) = -30;
      }
    }
    T.ImpostaModuli(3e7, 0.45 * 3e7);
    // Each floor takes 22 entries, its 21 nodes and a closing 0, hence 2200 in all.
    int q = 0;
    for (int p = 1; p <= kPiani; ++p) {
      for (int f = 0; f < kFile; ++f) T.GruppiTraversi(++q) = Nodo(p, f);
      T.GruppiTraversi(++q) = 0;
    }
    CarNodi.Ridimensiona(0, nNodi, 0, 3);
    // One force of 10 per floor, on its first node: 1000 in total, the figure main prints beside
    // the base shear.
    for (int p = 1; p <= kPiani; ++p) CarNodi(Nodo(p, 0), 1) = 10;
  }
  void Asta(int m, int i, int j, int s) {
    T.Aste(m).Tipo = TipoAsta::T;
    T.Aste(m).Estremi[1] = i;
    T.Aste(m).Estremi[2] = j;
    T.Aste(m).SezAsta = s;
  }
  // Called before each assembly, so that a repetition doesn't add its members onto the previous
  // one's sums. It stays outside the timed spans.
  void Azzera() {
    M.KTT.Riempi(0);
    M.KTA.Riempi(0);
    M.KAA.Riempi(0);
  }
};

}  // namespace

int main() {
  const int ripetizioni = 7;
  Telaio t;

  std::vector<double> tNum;
  // The numbering left in t.M by the last repetition serves everything below, starting with the
  // sizes of the blocks.
  for (int r = 0; r < ripetizioni; ++r) {
    const auto a = Orologio::now();
    NumeraGdl(t.T, t.M);
    tNum.push_back(Secondi(a, Orologio::now()));
  }
  const ModelloTelaio& M = t.M;
  std::printf("telaio: %d nodi, %d aste, NGdlT = %d, NGdl = %d, Banda = %d\n", t.T.NNodi, t.T.NAste,
              M.NGdlT, M.NGdl, M.Banda);
  std::printf("NumeraGdl:                     %9.3f ms\n", 1e3 * Mediana(tNum));

  DimensionaBlocchi(t.M);
  for (bool DefTag : {false, true}) {
    std::vector<double> tAss;
    long nuove = 0;
    for (int r = 0; r < ripetizioni; ++r) {
      t.Azzera();
      const long prima = bench::allocazioni.load();
      const auto a = Orologio::now();
      AssemblaTelaio(t.T, DefTag, t.M);
      tAss.push_back(Secondi(a, Orologio::now()));
      // Overwritten each time, so the last repetition's count is printed. The push_back above
      // falls inside the counted span: where vector capacity doubles, the seventh value fits in
      // room for 8 and adds nothing, whereas a fifth or ninth would allocate.
      nuove = bench::allocazioni.load() - prima;
    }
    std::printf("%-31s%9.3f ms  (%ld allocazioni nel ciclo delle aste)\n",
                DefTag ? "forma e assembla, con taglio:" : "forma e assembla, senza taglio:",
                1e3 * Mediana(tAss), nuove);
  }

  // Assembly alone, one member matrix reused, to separate it from the forming.
  {
    std::vector<double> tSolo;
    // What the assembly with shear just left in the work area. Every member adds these same
    // numbers, so the blocks filled here serve for timing only.
    const Matrice K = t.M.Lavoro.KGlobAsta;
    Array<int> nodi(0, 2);
    for (int r = 0; r < ripetizioni; ++r) {
      t.Azzera();
      const auto a = Orologio::now();
      for (int m = 1; m <= t.T.NAste; ++m) {
        nodi(1) = t.T.Aste(m).Estremi[1];
        nodi(2) = t.T.Aste(m).Estremi[2];
        AssemblaRigidezza(2, nodi, M.Gdl, K, {M.NGdlT, M.Banda, t.M.KTT, t.M.KTA, t.M.KAA});
      }
      tSolo.push_back(Secondi(a, Orologio::now()));
    }
    std::printf("solo AssemblaRigidezza:        %9.3f ms\n", 1e3 * Mediana(tSolo));
  }

  // The blocks still hold the sums of the repeated K, so the real stiffness is assembled again,
  // without shear, as SollecitazioniAste is told below.
  t.Azzera();
  AssemblaTelaio(t.T, false, t.M);
  Vettore carichi(0, M.NGdl);
  FormaCarichi(t.T, t.M, t.CarAste, t.CarNodi, carichi);
  std::vector<double> tTri, tRis;
  Vettore B;
  for (int r = 0; r < ripetizioni; ++r) {
    // TriangK2 overwrites the blocks with its factors, so each repetition factorises a new copy,
    // made before the clock starts. RisolveK2 then needs those same factors.
    ModelloTelaio f = t.M;
    auto a = Orologio::now();
    TriangK2(f.KTT, f.KTA, f.KAA, f.Banda, 0);
    tTri.push_back(Secondi(a, Orologio::now()));
    // RisolveK2 turns the loads in B into the solution. The last repetition's B goes on to
    // SollecitazioniAste.
    B = carichi;
    a = Orologio::now();
    RisolveK2(f.KTT, f.KTA, f.KAA, f.Banda, 0, B);
    tRis.push_back(Secondi(a, Orologio::now()));
  }
  std::printf("TriangK2 (Fase 0):             %9.3f ms\n", 1e3 * Mediana(tTri));
  std::printf("RisolveK2 (Fase 0):            %9.3f ms\n", 1e3 * Mediana(tRis));

  // Check of the solution: the residuals at free components vanish.
  ForzeEstremita F;
  F.Dimensiona(t.T.NAste);
  // Starts as the nodal loads; SollecitazioniAste brings in the member forces, leaving the
  // imbalance at each node.
  Matrice residui = t.CarNodi;
  const long primaSoll = bench::allocazioni.load();
  const auto a = Orologio::now();
  SollecitazioniAste(false, t.T, t.M, t.CarAste, residui, B, F);
  const double tSoll = Secondi(a, Orologio::now());
  const long allocSoll = bench::allocazioni.load() - primaSoll;
  double massimo = 0, taglioBase = 0;
  // Component 1 is left out because a floor's nodes move together horizontally: equilibrium there
  // holds for the whole traverso, not node by node. Components numbered 0 are restrained and carry
  // reactions.
  for (int n = 1; n <= t.T.NNodi; ++n)
    for (int k = 2; k <= 3; ++k)
      if (M.Gdl(n, k) != 0) massimo = std::max(massimo, std::fabs(residui(n, k)));
  // The horizontal reactions of the 21 feet must balance the floor forces, 10 * 100 = 1000 in
  // size.
  for (int f = 0; f < Telaio::kFile; ++f) taglioBase += residui(Telaio::Nodo(0, f), 1);
  std::printf("SollecitazioniAste:            %9.3f ms  (%ld allocazioni in tutto)\n", 1e3 * tSoll,
              allocSoll);
  std::printf("residuo massimo ai gdl liberi: %.3g; taglio alla base %.6g (carichi %.6g)\n",
              massimo, taglioBase, 10.0 * Telaio::kPiani);
  return 0;
}
