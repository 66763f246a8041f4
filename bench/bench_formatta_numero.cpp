// Speed of the picture formatter on the pictures the reports use most, today's implementation
// (kept in the tests as the oracle) and the library's side by side in one run, with snprintf
// as a yardstick. Prints calls per second of each, the ratio, and the heap allocations made
// while formatting (none are allowed).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/ContaAllocazioni.h"
#include "library/formato/FormattaNumero.h"
#include "tests/support/FormattaNumeroRiferimento.h"

namespace {

using Orologio = std::chrono::steady_clock;

// Best of five timings of `giri` passes over the values.
template <class F>
double ChiamateAlSecondo(const std::vector<double>& valori, int giri, F f) {
  double migliore = 1e30;
  for (int prova = 0; prova < 5; ++prova) {
    const auto t0 = Orologio::now();
    for (int g = 0; g < giri; ++g)
      for (double v : valori) f(v);
    migliore = std::min(migliore, std::chrono::duration<double>(Orologio::now() - t0).count());
  }
  return static_cast<double>(valori.size()) * giri / migliore;
}

struct Caso {
  const char* nome;
  const char* modello;
  std::vector<double> valori;
};

}  // namespace

int main() {
  std::mt19937_64 gen(42);
  std::normal_distribution<double> spostamenti(0, 30), forze(0, 300);
  std::uniform_int_distribution<int> numeri(1, 9999);
  std::uniform_real_distribution<double> mant(-1, 1);
  std::uniform_int_distribution<int> esp(-30, 30);
  std::vector<Caso> casi = {
      {"displacements", "#####.###   ", {}}, {"forces", " #######.##", {}},
      {"forces (t)", " ######.###", {}},     {"numbers", "###   ", {}},
      {"exponent", " ##.####^^^^", {}},
  };
  for (int i = 0; i < 4096; ++i) {
    casi[0].valori.push_back(spostamenti(gen));
    casi[1].valori.push_back(forze(gen));
    casi[2].valori.push_back(forze(gen) / 10);
    casi[3].valori.push_back(numeri(gen) % 1000);
    double v = std::ldexp(mant(gen), esp(gen));
    casi[4].valori.push_back(v == 0 ? 1 : v);
  }
  const int giri = 500;
  std::size_t controllo = 0;
  std::string riga;
  riga.reserve(64);
  std::printf("%-14s %-16s %10s %10s %7s %12s %7s %12s %7s\n", "picture", "", "today M/s",
              "now M/s", "ratio", "parsed M/s", "ratio", "snprintf M/s", "allocs");
  for (const Caso& c : casi) {
    const double oggi = ChiamateAlSecondo(c.valori, giri, [&](double v) {
      riga.clear();
      qx::prova::FormattaNumeroRiferimento(riga, c.modello, v);
      controllo += static_cast<unsigned char>(riga[3]);
    });
    const long prima = bench::allocazioni;
    const double ora = ChiamateAlSecondo(c.valori, giri, [&](double v) {
      riga.clear();
      qx::FormattaNumero(riga, c.modello, v);
      controllo += static_cast<unsigned char>(riga[3]);
    });
    const qx::ModelloNumero modello(c.modello);
    const double scomposto = ChiamateAlSecondo(c.valori, giri, [&](double v) {
      riga.clear();
      qx::FormattaNumero(riga, modello, v);
      controllo += static_cast<unsigned char>(riga[3]);
    });
    const long allocazioni = bench::allocazioni - prima;
    char buf[64];
    const double printf = ChiamateAlSecondo(c.valori, giri / 4, [&](double v) {
      std::snprintf(buf, sizeof buf, "%12.3f", v);
      controllo += static_cast<unsigned char>(buf[3]);
    });
    std::printf("%-14s %-16s %10.1f %10.1f %7.2f %12.1f %7.2f %12.1f %7ld\n", c.nome,
                ("\"" + std::string(c.modello) + "\"").c_str(), oggi / 1e6, ora / 1e6, ora / oggi,
                scomposto / 1e6, scomposto / oggi, printf / 1e6, allocazioni);
  }
  std::printf("(checksum %zu)\n", controllo);
  return 0;
}
