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
#include "library/aste/FormaCarichi.h"
#include "library/aste/LavoroAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Matrice.h"
#include "library/solutori/CondensazioneStatica.h"
#include "library/telaio/Assemblaggio.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/SollecitazioniAste.h"

namespace {

using namespace qx;
using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

double Mediana(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

struct Telaio {
  static constexpr int kPiani = 100, kCampate = 20, kFile = kCampate + 1;
  int NNodi = kFile * (kPiani + 1);
  int NAste = kFile * kPiani + kCampate * kPiani;
  Vettore X, Y, A, AChi, I, EAsta, GAsta, Kw, Bw;
  Array<std::string> TipoAsta, CodVincolo;
  Array<int> Estremi, SezAsta, GruppiTraversi, Gdl;
  Matrice Tratti, CarAste, CarNodi;
  Array<PiedeTelaio> Piedi{0, 0};
  int NGdlT = 0, NGdl = 0, Banda = 0, NGdlTE = 0;

  static int Nodo(int piano, int fila) { return piano * kFile + fila + 1; }

  Telaio() {
    X.Ridimensiona(0, NNodi);
    Y.Ridimensiona(0, NNodi);
    CodVincolo.Ridimensiona(0, NNodi);
    for (int p = 0; p <= kPiani; ++p)
      for (int f = 0; f < kFile; ++f) {
        const int n = Nodo(p, f);
        X(n) = 5.0 * f;
        Y(n) = 3.0 * p;
        CodVincolo(n) = p == 0 ? "111" : "000";
      }
    A.Ridimensiona(0, 2);
    AChi.Ridimensiona(0, 2);
    I.Ridimensiona(0, 2);
    A(1) = 0.16, AChi(1) = 0.16 / 1.2, I(1) = 0.4 * 0.4 * 0.4 * 0.4 / 12;  // columns
    A(2) = 0.18, AChi(2) = 0.18 / 1.2, I(2) = 0.3 * 0.6 * 0.6 * 0.6 / 12;  // beams
    for (Vettore* v : {&EAsta, &GAsta, &Kw, &Bw}) v->Ridimensiona(0, NAste);
    TipoAsta.Ridimensiona(0, NAste);
    Estremi.Ridimensiona(0, NAste, 0, 2);
    SezAsta.Ridimensiona(0, NAste);
    Tratti.Ridimensiona(0, NAste, 0, 2);
    CarAste.Ridimensiona(0, NAste, 0, 2);
    int m = 0;
    for (int p = 1; p <= kPiani; ++p) {
      for (int f = 0; f < kFile; ++f) Asta(++m, Nodo(p - 1, f), Nodo(p, f), 1);
      for (int f = 0; f < kCampate; ++f) {
        Asta(++m, Nodo(p, f), Nodo(p, f + 1), 2);
        CarAste(m, 2) = -30;
      }
    }
    GruppiTraversi.Ridimensiona(0, kPiani * (kFile + 1));
    int q = 0;
    for (int p = 1; p <= kPiani; ++p) {
      for (int f = 0; f < kFile; ++f) GruppiTraversi(++q) = Nodo(p, f);
      GruppiTraversi(++q) = 0;
    }
    CarNodi.Ridimensiona(0, NNodi, 0, 3);
    for (int p = 1; p <= kPiani; ++p) CarNodi(Nodo(p, 0), 1) = 10;
    Gdl.Ridimensiona(0, NNodi, 0, 3);
  }
  void Asta(int m, int i, int j, int s) {
    TipoAsta(m) = "T";
    Estremi(m, 1) = i;
    Estremi(m, 2) = j;
    SezAsta(m) = s;
    EAsta(m) = 3e7;
    GAsta(m) = 0.45 * 3e7;
  }
  void Numera() {
    NumeraGdl(NNodi, NAste, kPiani, TipoAsta, Estremi, CodVincolo, GruppiTraversi, Gdl, NGdlT, NGdl,
              Banda, Piedi, false, 0, NGdlTE);
  }
};

struct Blocchi {
  Matrice KTT, KTA, KAA;
  Blocchi(int nr, int ngdl, int banda)
      : KTT(0, nr, 0, nr), KTA(0, nr, 0, ngdl - nr), KAA(0, ngdl - nr, 0, banda) {}
  void Azzera() {
    KTT.Riempi(0);
    KTA.Riempi(0);
    KAA.Riempi(0);
  }
};

// Forms every member (RigidezzaTipoAsta) and adds it into the blocks.
void FormaEAssembla(const Telaio& t, bool DefTag, Blocchi& b, Matrice& Rot, Matrice& K,
                    Array<int>& nodi, LavoroAsta& lav) {
  double L, sn, cs;
  for (int m = 1; m <= t.NAste; ++m) {
    const int i = t.Estremi(m, 1), j = t.Estremi(m, 2), s = t.SezAsta(m);
    RigidezzaTipoAsta(t.TipoAsta(m), DefTag, t.X(i), t.X(j), t.Y(i), t.Y(j), t.A(s), t.AChi(s),
                      t.I(s), 1000 * t.Kw(m), t.Bw(m), 0, 0, t.EAsta(m), t.GAsta(m), L, sn, cs, Rot,
                      K, lav);
    nodi(1) = i;
    nodi(2) = j;
    AssemblaRigidezza(2, nodi, t.Gdl, K, t.NGdlT, t.Banda, b.KTT, b.KTA, b.KAA);
  }
}

}  // namespace

int main() {
  const int ripetizioni = 7;
  Telaio t;

  std::vector<double> tNum;
  for (int r = 0; r < ripetizioni; ++r) {
    const auto a = Orologio::now();
    t.Numera();
    tNum.push_back(Secondi(a, Orologio::now()));
  }
  std::printf("telaio: %d nodi, %d aste, NGdlT = %d, NGdl = %d, Banda = %d\n", t.NNodi, t.NAste,
              t.NGdlT, t.NGdl, t.Banda);
  std::printf("NumeraGdl:                     %9.3f ms\n", 1e3 * Mediana(tNum));

  Blocchi b(t.NGdlT, t.NGdl, t.Banda);
  Matrice Rot(0, 6, 0, 6), K(0, 6, 0, 6);
  Array<int> nodi(0, 2);
  LavoroAsta lav;
  for (bool DefTag : {false, true}) {
    std::vector<double> tAss;
    long nuove = 0;
    for (int r = 0; r < ripetizioni; ++r) {
      b.Azzera();
      const long prima = bench::allocazioni.load();
      const auto a = Orologio::now();
      FormaEAssembla(t, DefTag, b, Rot, K, nodi, lav);
      tAss.push_back(Secondi(a, Orologio::now()));
      nuove = bench::allocazioni.load() - prima;
    }
    std::printf("%-31s%9.3f ms  (%ld allocazioni nel ciclo delle aste)\n",
                DefTag ? "forma e assembla, con taglio:" : "forma e assembla, senza taglio:",
                1e3 * Mediana(tAss), nuove);
  }

  // Assembly alone, one member matrix reused, to separate it from the forming.
  {
    std::vector<double> tSolo;
    for (int r = 0; r < ripetizioni; ++r) {
      b.Azzera();
      const auto a = Orologio::now();
      for (int m = 1; m <= t.NAste; ++m) {
        nodi(1) = t.Estremi(m, 1);
        nodi(2) = t.Estremi(m, 2);
        AssemblaRigidezza(2, nodi, t.Gdl, K, t.NGdlT, t.Banda, b.KTT, b.KTA, b.KAA);
      }
      tSolo.push_back(Secondi(a, Orologio::now()));
    }
    std::printf("solo AssemblaRigidezza:        %9.3f ms\n", 1e3 * Mediana(tSolo));
  }

  b.Azzera();
  FormaEAssembla(t, false, b, Rot, K, nodi, lav);
  Vettore carichi(0, t.NGdl);
  FormaCarichi(0, t.NNodi, t.NAste, t.X, t.Y, t.A, t.I, 3e7, t.TipoAsta, t.Estremi, t.SezAsta, t.Kw,
               t.Bw, t.Tratti, t.Gdl, t.CarAste, t.CarNodi, carichi);
  std::vector<double> tTri, tRis;
  Vettore B;
  for (int r = 0; r < ripetizioni; ++r) {
    Blocchi f = b;
    auto a = Orologio::now();
    TriangK2(f.KTT, f.KTA, f.KAA, t.Banda, 0);
    tTri.push_back(Secondi(a, Orologio::now()));
    B = carichi;
    a = Orologio::now();
    RisolveK2(f.KTT, f.KTA, f.KAA, t.Banda, 0, B);
    tRis.push_back(Secondi(a, Orologio::now()));
  }
  std::printf("TriangK2 (Fase 0):             %9.3f ms\n", 1e3 * Mediana(tTri));
  std::printf("RisolveK2 (Fase 0):            %9.3f ms\n", 1e3 * Mediana(tRis));

  // Check of the solution: the residuals at free components vanish.
  Vettore N1(0, t.NAste), V1(0, t.NAste), M1(0, t.NAste), N2(0, t.NAste), V2(0, t.NAste),
      M2(0, t.NAste);
  Matrice residui = t.CarNodi;
  const long primaSoll = bench::allocazioni.load();
  const auto a = Orologio::now();
  SollecitazioniAste(false, 0, t.NAste, t.X, t.Y, t.A, t.AChi, t.I, t.EAsta, t.GAsta, t.TipoAsta,
                     t.Estremi, t.SezAsta, t.Kw, t.Bw, t.Tratti, t.Gdl, t.CarAste, residui, B, N1,
                     V1, M1, N2, V2, M2);
  const double tSoll = Secondi(a, Orologio::now());
  const long allocSoll = bench::allocazioni.load() - primaSoll;
  double massimo = 0, taglioBase = 0;
  for (int n = 1; n <= t.NNodi; ++n)
    for (int k = 2; k <= 3; ++k)
      if (t.Gdl(n, k) != 0) massimo = std::max(massimo, std::fabs(residui(n, k)));
  for (int f = 0; f < Telaio::kFile; ++f) taglioBase += residui(Telaio::Nodo(0, f), 1);
  std::printf("SollecitazioniAste:            %9.3f ms  (%ld allocazioni in tutto)\n", 1e3 * tSoll,
              allocSoll);
  std::printf("residuo massimo ai gdl liberi: %.3g; taglio alla base %.6g (carichi %.6g)\n",
              massimo, taglioBase, 10.0 * Telaio::kPiani);
  return 0;
}
