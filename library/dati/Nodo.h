// One node of a frame of the generic kind, as its record is read (or a builder makes it).
#pragma once

#include <array>
#include <string>

namespace qx {

struct Nodo {
  double X = 0, Y = 0;  // m
  // x, y, rotation: "1" restrained, "0" free, "C" elastic spring of the constant below.
  std::string CodVincolo;
  std::array<double, 4> CostElastiche{};  // from index 1, one per component (0: none)
};

}  // namespace qx
