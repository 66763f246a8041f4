// Speed of the picture formatter on the pictures the reports use most, today's implementation
// (kept in the tests as the oracle) and the library's side by side in one run: the picture as
// text, and taken apart once (ModelloNumero, as the result tables use it); snprintf as a
// yardstick. Prints millions of calls per second of each, the ratios to today's, and the
// heap allocations made while formatting (none are allowed).
#include <algorithm>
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

// Seconds of `giri` passes over the values.
template <class F>
double Secondi(const std::vector<double>& valori, int giri, F f) {
  const auto t0 = Orologio::now();
  for (int g = 0; g < giri; ++g)
    for (double v : valori) f(v);
  return std::chrono::duration<double>(Orologio::now() - t0).count();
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
  const int giri = 100;
  std::size_t controllo = 0;
  std::string riga;
  riga.reserve(64);
  std::printf("%-14s %-16s %10s %10s %7s %12s %7s %12s %7s\n", "picture", "", "today M/s",
              "now M/s", "ratio", "parsed M/s", "ratio", "snprintf M/s", "allocs");
  for (const Caso& c : casi) {
    const qx::ModelloNumero modello(c.modello);
    auto oggi = [&](double v) {
      riga.clear();
      qx::prova::FormattaNumeroRiferimento(riga, c.modello, v);
      controllo += static_cast<unsigned char>(riga[3]);
    };
    auto ora = [&](double v) {
      riga.clear();
      qx::FormattaNumero(riga, c.modello, v);
      controllo += static_cast<unsigned char>(riga[3]);
    };
    auto scomposto = [&](double v) {
      riga.clear();
      qx::FormattaNumero(riga, modello, v);
      controllo += static_cast<unsigned char>(riga[3]);
    };
    char buf[64];
    auto stampa = [&](double v) {
      std::snprintf(buf, sizeof buf, "%12.3f", v);
      controllo += static_cast<unsigned char>(buf[3]);
    };
    // Rounds of the four side by side, so that a busy machine slows them alike; the best
    // round of each.
    double t[4] = {1e30, 1e30, 1e30, 1e30};
    long allocazioni = 0;
    for (int giro = 0; giro < 9; ++giro) {
      t[0] = std::min(t[0], Secondi(c.valori, giri, oggi));
      const long prima = bench::allocazioni;
      t[1] = std::min(t[1], Secondi(c.valori, giri, ora));
      t[2] = std::min(t[2], Secondi(c.valori, giri, scomposto));
      allocazioni += bench::allocazioni - prima;
      t[3] = std::min(t[3], Secondi(c.valori, giri / 4, stampa) * 4);
    }
    const double n = static_cast<double>(c.valori.size()) * giri / 1e6;
    std::printf("%-14s %-16s %10.1f %10.1f %7.2f %12.1f %7.2f %12.1f %7ld\n", c.nome,
                ("\"" + std::string(c.modello) + "\"").c_str(), n / t[0], n / t[1], t[0] / t[1],
                n / t[2], t[0] / t[2], n / t[3], allocazioni);
  }
  std::printf("(checksum %zu)\n", controllo);
  return 0;
}
