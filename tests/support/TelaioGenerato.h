// The data file of the benchmark frames: a generic plane frame of S storeys x B bays, 3 m
// storeys, 5 m bays, fixed feet, one traverso per floor, a horizontal load of 10 kN on the
// first node of every floor and a uniform load of -30 kN/m on every beam; with modes > 0 the
// scheme first asks for that many modes with 10 t per floor and an EC8 spectrum. The same
// frames as bench/genera_telaio.py writes.
#pragma once

#include <cstdio>
#include <string>

namespace qx::prova {

inline std::string TelaioGenerato(int piani, int campate, int modi = 0) {
  std::string t;
  char b[128];
  const int n = campate + 1, colonne = n * piani, travi = campate * piani;
  auto riga = [&](const char* fmt, auto... v) {
    std::snprintf(b, sizeof b, fmt, v...);
    t += b;
    t += '\n';
  };
  riga("DUVARU, Telaio di %d piani e %d campate", piani, campate);
  riga("%d, %d, %d, 2", n * (piani + 1), colonne + travi, piani);
  for (int f = 0; f <= piani; ++f)
    for (int c = 0; c < n; ++c) riga("%d, %d, %s", 5 * c, 3 * f, f == 0 ? "111" : "000");
  for (int f = 1; f <= piani; ++f) {
    for (int c = 0; c < n; ++c) t += std::to_string(f * n + c + 1) + ", ";
    t += "0\n";
  }
  t += "SISTINT\n30000\nR, 0.3, 0.5\nR, 0.3, 0.6\n";
  for (int f = 0; f < piani; ++f)
    for (int c = 0; c < n; ++c) riga("T, %d, %d, 1", f * n + c + 1, (f + 1) * n + c + 1);
  for (int f = 1; f <= piani; ++f)
    for (int c = 0; c < campate; ++c) riga("T, %d, %d, 2", f * n + c + 1, f * n + c + 2);
  if (modi > 0) t += "M=" + std::to_string(modi) + ", ";
  riga("%d, %d", piani, travi);
  for (int f = 1; f <= piani; ++f) riga("%d, 10, 0, 0", f * n + 1);
  for (int m = colonne + 1; m <= colonne + travi; ++m) riga("%d, 0, -30", m);
  if (modi > 0) {
    for (int f = 1; f <= piani; ++f) t += "10\n";
    t += "3, 0.25, 3.5, B\n";
  }
  return t;
}

}  // namespace qx::prova
