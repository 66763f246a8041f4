// The arithmetic kernels on the benchmark frames (100 and 200 storeys x 20 bays, 10 t per
// floor), in GFLOP/s against their flop counts and against what one core of this machine
// allows:
// - the machine: multiplications and subtractions (no fused multiply-add) on registers, the
//   same on an array in the second-level cache, and reading an array from memory;
// - TriangK2 phase 1 (the condensation), its flops counted from the couplings it eliminated;
// - RisolveK2 phase 0 (one load scheme), phase 2 (one mode) and phase 2 of ten modes together;
// - the Jacobi rotations on the condensed stiffness, today's implementation (kept in the
//   tests as the oracle) and the library's side by side, with identical results checked.
// Best of several runs of each, interleaved.
//
//   build/bench/bench_nuclei [repetitions]
#include <algorithm>

#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "library/base/Cloni.h"
#include "library/base/Messaggi.h"
#include "library/modale/Jacobi.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/NumeraGdl.h"
#include "plane_generic/StatoGen.h"
#include "tests/support/JacobiRiferimento.h"
#include "tests/support/TelaioGenerato.h"

using namespace qx;
using Orologio = std::chrono::steady_clock;

namespace {

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

typedef double Otto __attribute__((vector_size(64)));

// 16 independent chains of x = x - a * x on 8 doubles each, `giri` times: 256 flops a turn,
// half multiplications and half subtractions.
QX_CLONI double Registri(long giri) {
  Otto x[16], a;
  for (int l = 0; l < 8; ++l) a[l] = 1e-12 * (l + 1);
  for (int c = 0; c < 16; ++c)
    for (int l = 0; l < 8; ++l) x[c][l] = c + l + 1;
  for (long g = 0; g < giri; ++g) {
#pragma GCC unroll 16
    for (int c = 0; c < 16; ++c) x[c] = x[c] - a * x[c];
  }
  double s = 0;
  for (int c = 0; c < 16; ++c)
    for (int l = 0; l < 8; ++l) s += x[c][l];
  return s;
}

// y = y - r * t over n doubles, `giri` times: 2 n flops a turn.
QX_CLONI void Scia(double* y, const double* r, double t, int n, int giri) {
  for (int g = 0; g < giri; ++g) {
    for (int i = 0; i < n; ++i) y[i] = y[i] - r[i] * t;
    __asm__ volatile("" : : "r"(y) : "memory");
  }
}

QX_CLONI double Somma(const double* a, std::size_t n) {
  Otto s[4] = {};
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32)
    for (int c = 0; c < 4; ++c) {
      Otto v;
      std::memcpy(&v, a + i + 8 * c, sizeof v);
      s[c] += v;
    }
  double t = 0;
  for (int c = 0; c < 4; ++c)
    for (int l = 0; l < 8; ++l) t += s[c][l];
  return t;
}

template <class F>
double Migliore(int ripetizioni, F f) {
  double m = 1e30;
  for (int r = 0; r < ripetizioni; ++r) {
    const auto t0 = Orologio::now();
    f();
    m = std::min(m, Secondi(t0, Orologio::now()));
  }
  return m;
}

void Macchina(int ripetizioni) {
  const long giri = 20000000;
  double s = 0;
  const double tr = Migliore(ripetizioni, [&] { s += Registri(giri); });
  std::vector<double> y(16384, 1.0), r(16384, 1e-9);  // 256 KiB, in the second level
  const int turni = 2000;
  const double tl = Migliore(ripetizioni, [&] { Scia(y.data(), r.data(), 0.5, 16384, turni); });
  std::vector<double> grande(std::size_t{1} << 25, 1.0);  // 256 MiB
  const double tm = Migliore(ripetizioni, [&] { s += Somma(grande.data(), grande.size()); });
  std::printf("machine, one core, multiply and subtract (no FMA):\n");
  std::printf("  on registers             %7.1f GFLOP/s\n", 256.0 * giri / tr / 1e9);
  std::printf("  y -= r t on 256 KiB (L2) %7.1f GFLOP/s  (%.0f GB/s)\n",
              2.0 * 16384 * turni / tl / 1e9, 24.0 * 16384 * turni / tl / 1e9);
  std::printf("  reading 256 MiB          %7.1f GB/s  (checksum %.3g)\n",
              8.0 * static_cast<double>(grande.size()) / tm / 1e9, s + y[7]);
}

// The frame's model up to the assembled blocks (no condensation yet).
struct Frame {
  std::filesystem::path cartella;
  OpzioniCalcolo opz;
  MessaggiRegistrati msg;
  StatoGen st{opz, msg, '.'};
  explicit Frame(int piani) {
    cartella = std::filesystem::temp_directory_path() /
               ("qx_bench_nuclei_" + std::to_string(::getpid()) + "_" + std::to_string(piani));
    std::filesystem::create_directories(cartella);
    std::ofstream(cartella / "telaio.dat", std::ios::binary)
        << prova::TelaioGenerato(piani, 20, 10);
    bool letto =
        ApriFileGen(st, (cartella / "telaio.dat").string(), (cartella / "telaio.out").string());
    try {
      if (letto) LeggiDatiGen(st);
    } catch (const DatiRifiutati&) {
      letto = false;
    }
    if (!letto) {
      std::fprintf(stderr, "frame %d not read\n", piani);
      std::exit(1);
    }
    NumeraGdl(st.Telaio, st.Modello);
    DimensionaBlocchi(st.Modello);
    AssemblaTelaio(st.Telaio, false, st.Modello);
  }
  ~Frame() {
    ChiudiFileGen(st);
    std::filesystem::remove_all(cartella);
  }
};

// Flops of phase 1 from the multipliers it left: each nonzero band coupling i of variable k
// costs 2 NT (its share of KTA) and 2 (i - s + 1) (the band triangle), each nonzero retained
// coupling i costs 2 i (KTT), each multiplier one division.
double FlopFase1(const Matrice& KTA, const Matrice& KAA, int Banda, int NT, int NA) {
  double f = 0;
  for (int k = NA; k >= 1; --k) {
    const int s = k - std::min(k, Banda) + 1;
    for (int i = s; i < k; ++i)
      if (KAA(i, k - i + 1) != 0) f += 1 + 2.0 * NT + 2.0 * (i - s + 1);
    for (int i = 1; i <= NT; ++i)
      if (KTA(i, k) != 0) f += 1 + 2.0 * i;
  }
  return f;
}

double FlopBandaRisolve(int Banda, int NA) {
  double f = 0;
  for (int k = 1; k <= NA; ++k) f += 2.0 * (std::min(NA - k + 1, Banda) - 1);
  return f;
}

bool StessiBit(const Array<double>& a, const Array<double>& b) {
  return a.Size() == b.Size() && std::memcmp(a.Dati(), b.Dati(), a.Size() * sizeof(double)) == 0;
}

void Telaio(int piani, int ripetizioni) {
  Frame f(piani);
  const ModelloTelaio& M = f.st.Modello;
  const int NT = M.NGdlTE, NA = M.NGdl - NT, B = M.Banda;
  std::printf("\n%d storeys x 20 bays: %d equations, %d retained, band %d\n", piani, M.NGdl, NT, B);

  // Phase 1 on copies of the assembled blocks.
  Matrice T, C, A;
  double t1 = 1e30;
  for (int r = 0; r < ripetizioni; ++r) {
    T = M.KTT;
    C = M.KTA;
    A = M.KAA;
    const auto a = Orologio::now();
    TriangK2(T, C, A, B, 1);
    t1 = std::min(t1, Secondi(a, Orologio::now()));
  }
  const double f1 = FlopFase1(C, A, B, NT, NA);
  std::printf("  TriangK2 phase 1      %8.4f s  %7.3g flop  %6.2f GFLOP/s\n", t1, f1,
              f1 / t1 / 1e9);

  Matrice KCond(0, NT, 0, NT);
  for (int j = 1; j <= NT; ++j)
    for (int i = 1; i <= j; ++i) KCond(i, j) = KCond(j, i) = T(i, j);
  TriangK2(T, C, A, B, 2);
  Vettore b0(0, M.NGdl);
  for (int i = 1; i <= M.NGdl; ++i) b0(i) = 1.0 / i;
  Vettore b = b0;
  const double t0 = Migliore(ripetizioni, [&] {
    b = b0;
    RisolveK2(T, C, A, B, 0, b);
  });
  const double fband = FlopBandaRisolve(B, NA);
  const double f0 = 2 * fband + NA + 4.0 * NT * NA + 2.0 * NT * NT + NT;
  const double t2 = Migliore(ripetizioni, [&] {
    b = b0;
    RisolveK2(KCond, C, A, B, 2, b);
  });
  const double f2 = fband + 2.0 * NT * NA;
  std::printf(
      "  RisolveK2 phase 0     %8.4f s  %7.3g flop  %6.2f GFLOP/s  (KTA read twice: %.1f GB/s)\n",
      t0, f0, f0 / t0 / 1e9, 16.0 * NT * NA / t0 / 1e9);
  std::printf(
      "  RisolveK2 phase 2     %8.4f s  %7.3g flop  %6.2f GFLOP/s  (KTA read once: %.1f GB/s)\n",
      t2, f2, f2 / t2 / 1e9, 8.0 * NT * NA / t2 / 1e9);
  // Ten modes' phase 2 together, as the modal scheme takes them (RisolveK2Insieme).
  constexpr int kModi = 10;
  std::vector<Vettore> bm(kModi, b0);
  Vettore* pm[kModi];
  for (int j = 0; j < kModi; ++j) pm[j] = &bm[static_cast<std::size_t>(j)];
  const double t2m = Migliore(ripetizioni, [&] {
    for (Vettore& v : bm) v = b0;
    RisolveK2Insieme(KCond, C, A, B, pm, kModi);
  });
  std::printf(
      "  RisolveK2 phase 2 x%d %8.4f s  %7.3g flop  %6.2f GFLOP/s  (%.2f of %d single calls)\n",
      kModi, t2m, kModi * f2, kModi * f2 / t2m / 1e9, t2m / (kModi * t2), kModi);

  // The rotations on the condensed stiffness and the traverso masses.
  Vettore masse(0, NT);
  masse.Riempi(10);
  Matrice phi(0, NT, 0, NT), phiR(0, NT, 0, NT);
  Vettore w2(0, NT), w2R(0, NT);
  long rotazioni = 0;
  double tJ = 1e30, tR = 1e30;
  for (int r = 0; r < ripetizioni; ++r) {
    double rtol = 0, rtolR = 0;
    int nsmax = 0, nsmaxR = 0;
    rotazioni = 0;
    auto a = Orologio::now();
    prova::JacobiRiferimento(KCond, masse, NT, rtolR, nsmaxR, phiR, w2R, &rotazioni);
    tR = std::min(tR, Secondi(a, Orologio::now()));
    a = Orologio::now();
    Jacobi(KCond, masse, NT, rtol, nsmax, phi, w2);
    tJ = std::min(tJ, Secondi(a, Orologio::now()));
  }
  // Per rotation: two rows of K (4 (N - 2) flops and about 20 on the diagonal), the mass
  // diagonal (about 10), two rows of the modes (4 N); today's also updates the mass's rows.
  const double fRot = 4.0 * (NT - 2) + 30 + 4.0 * NT;
  std::printf(
      "  Jacobi, %ld rotations: today %8.4f s  %6.2f GFLOP/s | now %8.4f s  %6.2f GFLOP/s  "
      "(%.2fx)  results %s\n",
      rotazioni, tR, rotazioni * (fRot + 4.0 * (NT - 2)) / tR / 1e9, tJ,
      rotazioni * fRot / tJ / 1e9, tR / tJ,
      StessiBit(phi, phiR) && StessiBit(w2, w2R) ? "identical" : "DIFFERENT");
}

}  // namespace

int main(int argc, char** argv) {
  const int ripetizioni = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  Macchina(ripetizioni);
  Telaio(100, ripetizioni);
  Telaio(200, ripetizioni);
  return 0;
}
