// Speed of the picture formatter on a typical report picture, against snprintf("%10.3f").
// Prints calls per second of each and their ratio.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "library/formato/FormattaNumero.h"

namespace {

using Orologio = std::chrono::steady_clock;

template <class F>
double ChiamateAlSecondo(const std::vector<double>& valori, int giri, F f) {
  const auto t0 = Orologio::now();
  for (int g = 0; g < giri; ++g)
    for (double v : valori) f(v);
  const double s = std::chrono::duration<double>(Orologio::now() - t0).count();
  return static_cast<double>(valori.size()) * giri / s;
}

}  // namespace

int main() {
  // A spread of report values: forces, displacements, small and large, a few too wide.
  std::mt19937_64 gen(42);
  std::uniform_real_distribution<double> mant(-1.0, 1.0);
  std::uniform_int_distribution<int> esp(-12, 22);
  std::vector<double> valori(4096);
  for (double& v : valori) v = std::ldexp(mant(gen), esp(gen));
  for (std::size_t i = 0; i < valori.size(); i += 64) valori[i] = 1.5e12;

  const char* modello = "  ######.###";
  const int giri = 2000;
  std::size_t controllo = 0;

  std::string riga;
  riga.reserve(64);
  const double veloce = ChiamateAlSecondo(valori, giri, [&](double v) {
    riga.clear();
    qx::FormattaNumero(riga, modello, v);
    controllo += static_cast<unsigned char>(riga[9]);
  });
  const double comodo = ChiamateAlSecondo(valori, giri / 4, [&](double v) {
    controllo += static_cast<unsigned char>(qx::FormattaNumero(modello, v)[9]);
  });
  char buf[64];
  const double printf = ChiamateAlSecondo(valori, giri / 4, [&](double v) {
    std::snprintf(buf, sizeof buf, "  %10.3f", v);
    controllo += static_cast<unsigned char>(buf[9]);
  });

  std::printf("FormattaNumero(uscita, \"%s\", v): %.1f million calls/s\n", modello, veloce / 1e6);
  std::printf("FormattaNumero(\"%s\", v) -> std::string: %.1f million calls/s\n", modello,
              comodo / 1e6);
  std::printf("snprintf(\"  %%10.3f\"): %.1f million calls/s\n", printf / 1e6);
  std::printf("ratio FormattaNumero / snprintf: %.2f\n", veloce / printf);
  std::printf("target of 10 million calls/s: %s (checksum %zu)\n",
              veloce >= 10e6 ? "met" : "NOT met", controllo);
  return 0;
}
