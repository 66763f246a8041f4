// Timing and peak memory of the generic plane frame program on frames of S storeys x B bays
// (3 m storeys, 5 m bays, fixed feet, one traverso per floor, a horizontal load per floor, a
// uniform load on every beam), optionally with a modal scheme (10 t per floor) before the
// static loads. Each case runs in a child process so that its peak memory is its own.
//
//   build/bench/bench_telaio_generico            every case
//   build/bench/bench_telaio_generico S B [modi]  one case
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/CorsaGenCronometrata.h"
#include "bench/CorsaInFiglio.h"
#include "library/base/Messaggi.h"
#include "library/telaio/DatiModali.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StatoGen.h"
#include "tests/support/TelaioGenerato.h"

using namespace qx;
using Orologio = std::chrono::steady_clock;

namespace {

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

struct Misura {
  double totale = 0, dati = 0, modello = 0, schemi = 0, jacobi = 0, stampa = 0;
  int NGdl = 0, NGdlT = 0, Banda = 0;
  long righe = 0;
};

// One run through the driver's steps, timed step by step; then the share of the
// eigen-solution and of one results printout, timed again on the run's final state.
Misura UnaCorsa(const std::string& fi, const std::string& fo, int modi) {
  Misura r;
  OpzioniCalcolo opz;
  MessaggiRegistrati msg;
  StatoGen st(opz, msg, '.');
  const bench::TempiGen t = bench::CorsaGenCronometrata(st, msg, fi, fo);
  r.dati = t.dati;
  r.modello = t.modello;
  r.schemi = t.schemi;
  r.totale = t.totale;
  const TelaioGenerico& T = st.Telaio;
  const ModelloTelaio& M = st.Modello;
  r.NGdl = M.NGdl;
  r.NGdlT = M.NGdlT;
  r.Banda = M.Banda;
  if (modi > 0) {
    const auto a = Orologio::now();
    CalcolaModi(st.Modi, M.KCond, T.NTraversi, modi);
    r.jacobi = Secondi(a, Orologio::now());
  }
  FileUscita nulla;
  nulla.Apri("/dev/null");
  CampiTraboccati campi;
  const auto a = Orologio::now();
  StampaRisultatiGen(nulla, campi, opz.SistInt, 0, T, M, {st.Spost, st.Forze, st.Azioni});
  r.stampa = Secondi(a, Orologio::now());
  std::ifstream f(fo);
  r.righe = std::count(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>(), '\n');
  return r;
}

void Caso(int piani, int campate, int modi) {
  const std::string base = "/tmp/qx_bench_gen_" + std::to_string(::getpid());
  const std::string fi = base + ".dat", fo = base + ".out";
  std::ofstream(fi, std::ios::binary) << prova::TelaioGenerato(piani, campate, modi);
  Misura m;
  double picco = 0;
  const bool ok = bench::CorsaInFiglio([&] { return UnaCorsa(fi, fo, modi); }, m, picco);
  std::remove(fi.c_str());
  std::remove(fo.c_str());
  if (!ok) {
    std::printf("%4d x %-3d modi %3d: failed\n", piani, campate, modi);
    return;
  }
  // Static results printouts: one per static part, plus per mode and the envelope.
  const int stampe = 1 + (modi > 0 ? modi + 1 : 0);
  const double hb = m.Banda;
  std::printf(
      "%4d x %-3d modi %3d | %7.4f s | %6.1f MB | eq %6d  NT %4d  banda %3d  eq*banda^2 %9.3g | "
      "dati %.4f  modello %.4f  schemi %.4f | Jacobi %.4f (%4.1f%%) | stampa risultati ~%.4f "
      "(%4.1f%%) | %ld righe\n",
      piani, campate, modi, m.totale, picco, m.NGdl, m.NGdlT, m.Banda, m.NGdl * hb * hb, m.dati,
      m.modello, m.schemi, m.jacobi, 100 * m.jacobi / m.totale, stampe * m.stampa,
      100 * stampe * m.stampa / m.totale, m.righe);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3) {
    Caso(std::atoi(argv[1]), std::atoi(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 0);
    return 0;
  }
  std::printf("static scheme (targets for 100 x 20: 0.06 s, 50 MB)\n");
  for (auto [s, b] : std::vector<std::pair<int, int>>{{50, 10}, {100, 20}, {200, 20}, {100, 50}})
    Caso(s, b, 0);
  std::printf("modal scheme, then static (targets for 100 x 20, 10 modes: 0.12 s, 60 MB)\n");
  Caso(100, 20, 10);
  Caso(200, 20, 10);
  Caso(200, 20, 200);
  return 0;
}
