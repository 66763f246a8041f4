// One member of a frame of the generic kind, as its record is read (or a builder makes it).
#pragma once

#include <array>

#include "library/base/TipoAsta.h"

namespace qx {

struct Asta {
  TipoAsta Tipo = TipoAsta::T;
  std::array<int, 9> Estremi{};    // end nodes from index 1: two, eight for Q8
  int SezAsta = 0;                 // section type
  double Bw = 0, Kw = 0;           // W, WR: width of the soil (m), its constant as read
  std::array<double, 3> Tratti{};  // TR, WR: rigid end lengths from index 1 (m)
  double E = 0, G = 0;             // the moduli in calculation units (force per m2)

  // The Winkler constant in calculation units (force per m3): Kw is read in N/cm3 or
  // kg/cm3, 1000 times kN/m3 or t/m3.
  double KwCalcolo() const { return 1000 * Kw; }
};

}  // namespace qx
