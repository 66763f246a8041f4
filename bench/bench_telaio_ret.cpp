// The rectangular-mesh program against the generic one on the same frame: S storeys x B bays
// (3 m storeys, 5 m bays, fixed feet, sections 30x50 and 30x60), one static scheme (-30 kN/m
// on every beam, 10 kN per floor) and one modal scheme of N modes (10 t per floor, EC8
// spectrum), storey stiffness on; the generic data file lists the same nodes, members and
// loads. Each run goes in a child process so that its peak memory is its own; best of three.
//
//   build/bench/bench_telaio_ret            100 x 20, 10 modes
//   build/bench/bench_telaio_ret S B N      one case
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/CorsaGenCronometrata.h"
#include "bench/CorsaInFiglio.h"
#include "library/base/Messaggi.h"
#include "library/telaio/DatiModali.h"
#include "plane_generic/StatoGen.h"
#include "plane_rect/FormaSchemaRet.h"
#include "plane_rect/StatoRet.h"

using namespace qx;
using Orologio = std::chrono::steady_clock;

namespace {

double Secondi(Orologio::time_point a, Orologio::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

std::string Ripeti(const std::string& v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ", " : "") + v;
  return s + "\n";
}

std::string TelaioRet(int piani, int campate, int modi) {
  const int n = campate + 1;
  std::string t = "RUVEDE, Telaio di " + std::to_string(piani) + " piani\n";
  t += std::to_string(n) + ", " + std::to_string(piani) + ", 2, 0\n";
  for (int c = 1; c <= n; ++c) t += std::to_string(c) + (c < n ? ", " : "\n");
  t += Ripeti("3", piani) + Ripeti("5", campate) + "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\n";
  for (int f = 0; f < piani; ++f) t += Ripeti("2", campate);
  for (int f = 0; f < piani; ++f) t += Ripeti("1", n);
  t += "1, 0, 0, 1\n";
  for (int f = 0; f < piani; ++f) t += Ripeti("-30", campate);
  t += Ripeti("10", piani);
  t += "0, 0, 0, " + std::to_string(modi) + "\n" + Ripeti("10", piani) + "3, 0.25, 3.5, B\n";
  return t;
}

// Nodes floor by floor from the feet, line by line; the traverso lists from the right, so that
// the floor force lands on the same node as in the rectangular-mesh frame.
std::string TelaioGen(int piani, int campate, int modi) {
  const int n = campate + 1, colonne = n * piani, travi = campate * piani;
  std::string t = "DUVARU, Telaio di " + std::to_string(piani) + " piani\n";
  t += std::to_string(n * (piani + 1)) + ", " + std::to_string(colonne + travi) + ", " +
       std::to_string(piani) + ", 2\n";
  for (int f = 0; f <= piani; ++f)
    for (int c = 0; c < n; ++c)
      t += std::to_string(5 * c) + ", " + std::to_string(3 * f) + (f ? ", 000\n" : ", 111\n");
  for (int f = 1; f <= piani; ++f) {
    for (int c = n - 1; c >= 0; --c) t += std::to_string(f * n + c + 1) + ", ";
    t += "0\n";
  }
  t += "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\n";
  for (int f = 1; f <= piani; ++f)
    for (int c = 0; c < campate; ++c)
      t += "T, " + std::to_string(f * n + c + 1) + ", " + std::to_string(f * n + c + 2) + ", 2\n";
  for (int f = 0; f < piani; ++f)
    for (int c = 0; c < n; ++c)
      t += "T, " + std::to_string(f * n + c + 1) + ", " + std::to_string((f + 1) * n + c + 1) +
           ", 1\n";
  t += std::to_string(piani) + ", " + std::to_string(travi) + "\n";
  for (int f = 1; f <= piani; ++f) t += std::to_string(f * n + n) + ", 10, 0, 0\n";
  for (int m = 1; m <= travi; ++m) t += std::to_string(m) + ", 0, -30\n";
  t += "M=" + std::to_string(modi) + ", 0, 0\n" + Ripeti("10", piani) + "3, 0.25, 3.5, B\n";
  return t;
}

struct Misura {
  double totale = 0, dati = 0, costruzione = 0, fattorizzazione = 0, schemi = 0, modi = 0;
};

Misura CorsaRet(const std::string& fi, const std::string& fo, int nModi) {
  Misura r;
  OpzioniCalcolo opz;
  MessaggiRegistrati msg;
  StatoRet st(opz, msg, '.');
  const auto t0 = Orologio::now();
  auto t1 = t0, t2 = t0;
  bool ok = ApriFileRet(st, fi, fo);
  try {
    if (ok) {
      LeggiTelaioRet(st);
      StampaDatiRet(st, fi);
      t1 = Orologio::now();
      FormaModelloRet(st);
      t2 = Orologio::now();
      AnalizzaSchemiRet(st);
    }
  } catch (const DatiRifiutati& e) {
    MostraRifiuto(st.S, e);
    ok = false;
  }
  ok = ok && ScriviTabelleRet(st, fi, fo);
  const auto t3 = Orologio::now();
  if (!ok) {
    std::fprintf(stderr, "run failed: %s\n", msg.voci.empty() ? "" : msg.voci[0].testo.c_str());
    std::exit(1);
  }
  r.dati = Secondi(t0, t1);
  r.schemi = Secondi(t2, t3);
  r.totale = Secondi(t0, t3);
  // The model step again, split: the builder alone on a fresh frame model, the rest being
  // numbering, assembly, condensation and factorisation.
  TelaioGenerico g;
  g.Sez = st.Telaio.Sez;
  const auto a = Orologio::now();
  FormaSchemaRet(st.T, opz.DefEst, g);
  r.costruzione = Secondi(a, Orologio::now());
  r.fattorizzazione = Secondi(t1, t2) - r.costruzione;
  const auto b = Orologio::now();
  CalcolaModi(st.Modi, st.Modello.KCond, st.Telaio.NTraversi, nModi);
  r.modi = Secondi(b, Orologio::now());
  return r;
}

Misura CorsaGen(const std::string& fi, const std::string& fo, int nModi) {
  Misura r;
  OpzioniCalcolo opz;
  MessaggiRegistrati msg;
  StatoGen st(opz, msg, '.');
  const bench::TempiGen t = bench::CorsaGenCronometrata(st, msg, fi, fo);
  r.dati = t.dati;
  r.fattorizzazione = t.modello;
  r.schemi = t.schemi;
  r.totale = t.totale;
  const auto b = Orologio::now();
  CalcolaModi(st.Modi, st.Modello.KCond, st.Telaio.NTraversi, nModi);
  r.modi = Secondi(b, Orologio::now());
  return r;
}

// Best of three runs in a child process (bench::CorsaInFiglio), in a private current folder
// where the result tables go; the peak resident memory of that process in MB.
template <typename F>
Misura InFiglio(F corsa, const std::string& dati, double& mb) {
  const std::string base = "/tmp/qx_bench_ret_" + std::to_string(::getpid());
  const std::string fi = base + ".dat", fo = base + ".out", cartella = base + "_dir";
  std::ofstream(fi, std::ios::binary) << dati;
  std::filesystem::create_directories(cartella);
  Misura m;
  const bool ok = bench::CorsaInFiglio(
      [&] {
        if (::chdir(cartella.c_str()) != 0) ::_exit(1);
        return corsa(fi, fo);
      },
      m, mb);
  std::error_code ec;
  std::filesystem::remove_all(cartella, ec);
  std::remove(fi.c_str());
  std::remove(fo.c_str());
  if (!ok) std::exit(1);
  return m;
}

void Caso(int piani, int campate, int modi) {
  double mbRet = 0, mbGen = 0;
  const Misura r = InFiglio([&](auto& fi, auto& fo) { return CorsaRet(fi, fo, modi); },
                            TelaioRet(piani, campate, modi), mbRet);
  const Misura g = InFiglio([&](auto& fi, auto& fo) { return CorsaGen(fi, fo, modi); },
                            TelaioGen(piani, campate, modi), mbGen);
  std::printf("%d storeys x %d bays, one static scheme and one of %d modes\n", piani, campate,
              modi);
  std::printf(
      "  rectangular-mesh %8.4f s %7.1f MB | data %.4f  builder %.4f  model %.4f  "
      "schemes %.4f (of which modes %.4f)\n",
      r.totale, mbRet, r.dati, r.costruzione, r.fattorizzazione, r.schemi, r.modi);
  std::printf(
      "  generic          %8.4f s %7.1f MB | data %.4f  model %.4f  schemes %.4f (of "
      "which modes %.4f)\n",
      g.totale, mbGen, g.dati, g.fattorizzazione, g.schemi, g.modi);
  std::printf("  ratio            %8.2fx   %7.2fx\n", r.totale / g.totale, mbRet / mbGen);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4) {
    Caso(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
    return 0;
  }
  Caso(100, 20, 10);
  return 0;
}
