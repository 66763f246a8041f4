// Forming one member's global stiffness, by member form: time per member and heap
// allocations per member, with the caller's work arrays (LavoroAsta) as the frame programs
// use them.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/ContaAllocazioni.h"
#include "library/aste/LavoroAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Matrice.h"

int main() {
  using Orologio = std::chrono::steady_clock;
  // Shared by all the cases and created before any count starts. An allocation made only on a
  // first call is spread over 200000 turns and prints as 0.00.
  qx::LavoroAsta lav;
  qx::Matrice R(0, 6, 0, 6), K(0, 6, 0, 6);
  struct Caso {
    const char* tipo;
    bool taglio;
  };
  const int giri = 200000;
  double controllo = 0;
  for (Caso c : {Caso{"T", false},
                 {"T", true},
                 {"TR", false},
                 {"TR", true},
                 {"C1", false},
                 {"P", true},
                 {"W", false},
                 {"WR", false}}) {
    double L, s, co;
    qx::TipoAsta tipo = qx::TipoAsta::T;
    qx::TipoAstaDaCodice(c.tipo, tipo);
    const long prima = bench::allocazioni.load();
    const auto t0 = Orologio::now();
    for (int g = 0; g < giri; ++g) {
      // Cycles through seven lengths, 5 to 5.000006, so that successive calls differ in input
      // while the work stays the same.
      const double x2 = 5 + 1e-6 * (g % 7);
      qx::RigidezzaTipoAsta(
          {tipo, c.taglio, x2, 3, 0.18, 0.15, 0.0054, 3000, 0.8, 0.3, 0.2, 3e7, 1.35e7}, L, s, co,
          R, K, lav);
      // Summed and printed at the end, so that the results count as used and the loop can't be
      // optimised away.
      controllo += K(2, 2);
    }
    const double ns = std::chrono::duration<double, std::nano>(Orologio::now() - t0).count() / giri;
    const double alloc = double(bench::allocazioni.load() - prima) / giri;
    std::printf("%-3s %-12s %8.1f ns/asta  %5.2f allocazioni/asta\n", c.tipo,
                c.taglio ? "con taglio" : "senza taglio", ns, alloc);
  }
  std::printf("(controllo %g)\n", controllo);
  return 0;
}
