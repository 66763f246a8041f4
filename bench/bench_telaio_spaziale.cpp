// Timing and peak memory of the space frame program on generated buildings: F rectangular-
// mesh frames of S storeys and B bays (3 m storeys, 5 m bays, fixed feet), half of them along
// X and half along Y, with one static case (floor forces and a uniform load on every beam) and
// one modal case of M modes combined by CQC, full output. Each case runs in a child process so
// that its peak memory is its own; the time spent in the system calls of the temporary files
// and their bytes come from the run's own account of them.
//
//   build/bench/bench_telaio_spaziale              6, 12 and 24 frames of 20 x 10, 30 modes
//   build/bench/bench_telaio_spaziale F [S B M]     one case
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/CorsaInFiglio.h"
#include "library/base/Messaggi.h"
#include "space/StatoSpa.h"

using namespace qx;
using Orologio = std::chrono::steady_clock;

namespace {

std::string GeneraEdificio(int telai, int piani, int campate, int modi) {
  std::string t;
  char b[160];
  auto riga = [&](const char* fmt, auto... v) {
    std::snprintf(b, sizeof b, fmt, v...);
    t += b;
    t += '\n';
  };
  auto elenco = [&](int n, const char* valore) {
    for (int k = 0; k < n; ++k) t += std::string(valore) + (k + 1 < n ? ", " : "\n");
  };
  const double lato = 5.0 * campate;
  riga("DIVEDA, Edificio di %d telai di %d piani e %d campate", telai, piani, campate);
  riga("%d, %d, 3, R", telai, piani);
  for (int i = 0; i < telai; ++i) {
    const bool x = i % 2 == 0;
    const double p = lato * (i / 2) / (telai / 2 > 1 ? telai / 2 - 1 : 1);
    riga("%s%g, %g, %s", i == 0 ? "" : "R, ", x ? 0.0 : p, x ? p : 0.0, x ? "X" : "Y");
  }
  t += "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\nR, 0.4, 0.6\n";
  for (int i = 0; i < telai; ++i) {
    riga("%d, %d, 0", campate + 1, piani);
    for (int c = 1; c <= campate + 1; ++c)
      t += std::to_string(100 * (i + 1) + c) + (c <= campate ? ", " : "\n");
    elenco(piani, "3");
    elenco(campate, "5");
    for (int f = 0; f < piani; ++f) elenco(campate, "2");
    for (int f = 0; f < piani; ++f) elenco(campate + 1, f < piani / 2 ? "1" : "3");
    for (int f = 1; f <= piani; ++f) t += std::to_string(f) + (f < piani ? ", " : "\n");
  }
  riga("1, 1");
  for (int f = piani; f >= 1; --f) riga("%g, %g, 50, 30, 0", lato / 2, lato / 2);
  for (int i = 0; i < telai; ++i) {
    riga("1, 0, 0, 0");
    for (int f = 0; f < piani; ++f) elenco(campate, "-30");
  }
  riga("%d, 0", modi);
  for (int f = piani; f >= 1; --f) riga("%g, %g, 100, %g", lato / 2, lato / 2, lato / 3);
  t += "30\n1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08\n";
  return t;
}

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

struct Misura {
  double totale = 0, telai = 0, casi = 0, temporanei = 0;
  double scritti = 0, letti = 0;  // MB
  long righe = 0;
};

// One run through the driver's steps: the frame loop and the load cases timed apart.
Misura UnaCorsa(const std::string& fi, const std::string& fo, const std::string& dir) {
  OpzioniCalcolo opz;
  opz.SovrCQC = true;
  MessaggiRegistrati msg;
  StatoSpa st(opz, msg, '.');
  Misura r;
  const auto t0 = Orologio::now();
  auto t1 = t0, t2 = t0;
  st.Temp.Apri(dir, msg);
  bool ok = ApriFileSpa(st, fi, fo);
  try {
    if (ok) {
      LeggiDatiSpa(st);
      StampaDatiSpa(st, fi);
      t1 = Orologio::now();
      ElaboraTelai(st);
      FattorizzaSpa(st.K, st.Graticcio);
      t2 = Orologio::now();
      AnalizzaCasiSpa(st);
      CancellaFileTemp(st);
    }
  } catch (const DatiRifiutati& e) {
    MostraRifiuto(st.S, e);
    ok = false;
  }
  ok = ok && ChiudiFileSpa(st, fi, fo);
  const auto t3 = Orologio::now();
  if (!ok) {
    std::fprintf(stderr, "run failed: %s\n", msg.voci.empty() ? "" : msg.voci[0].testo.c_str());
    std::exit(1);
  }
  r.totale = Secondi(t0, t3);
  r.telai = Secondi(t1, t2);
  r.casi = Secondi(t2, t3);
  r.temporanei = st.Temp.Uso().Secondi;
  r.scritti = st.Temp.Uso().Scritti / 1e6;
  r.letti = st.Temp.Uso().Letti / 1e6;
  std::ifstream f(fo);
  r.righe = std::count(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>(), '\n');
  return r;
}

void Caso(int telai, int piani, int campate, int modi) {
  const std::string base = "/tmp/qx_bench_spa_" + std::to_string(::getpid());
  const std::string fi = base + ".dat", fo = base + ".out", dir = base + ".tmp";
  std::ofstream(fi, std::ios::binary) << GeneraEdificio(telai, piani, campate, modi);
  std::filesystem::create_directory(dir);
  Misura m;
  double picco = 0;
  const bool ok = bench::CorsaInFiglio(
      [&] {
        // The result tables go to the current folder: the run's own.
        if (::chdir(dir.c_str()) != 0) std::exit(1);
        return UnaCorsa(fi, fo, dir);
      },
      m, picco);
  std::remove(fi.c_str());
  std::remove(fo.c_str());
  std::filesystem::remove_all(dir);
  if (!ok) {
    std::printf("%3d telai %3d x %-3d modi %3d: failed\n", telai, piani, campate, modi);
    return;
  }
  std::printf(
      "%3d telai %3d x %-3d modi %3d | %7.3f s  (%.4f s/telaio) | %6.1f MB | telai %.3f  casi "
      "%.3f | file temporanei %.3f s (%4.1f%%), %.1f MB scritti, %.1f MB letti | %ld righe\n",
      telai, piani, campate, modi, m.totale, m.totale / telai, picco, m.telai, m.casi, m.temporanei,
      100 * m.temporanei / m.totale, m.scritti, m.letti, m.righe);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    Caso(std::atoi(argv[1]), argc >= 3 ? std::atoi(argv[2]) : 20,
         argc >= 4 ? std::atoi(argv[3]) : 10, argc >= 5 ? std::atoi(argv[4]) : 30);
    return 0;
  }
  std::printf(
      "static case and 30-mode CQC case, full output (targets: time linear in the frames, "
      "temporary files at most 20%%, peak memory nearly flat)\n");
  for (int telai : {6, 12, 24}) Caso(telai, 20, 10, 30);
  return 0;
}
