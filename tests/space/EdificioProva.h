// Space frame data files written from their parts, for the end-to-end tests (which run them
// with EseguiSpa).
#pragma once

#include <string>
#include <vector>

namespace qx::prova {

// A frame of the frame list: its kind and place, its records up to its members, the floors
// of its traversi and, for a generic frame on the grid, its foot pairs (node, column).
struct TelaioProva {
  std::string tipo = "G";
  double x = 0, y = 0;
  std::string direzione = "X";
  std::string dati;
  std::string impalcati;
  std::string piedi;
};

struct EdificioProva {
  int impalcati = 1;
  // The fourth count: "" when the frame list starts with frame 1's type (no grid), else the
  // number of grid nodes.
  std::string graticcio;
  std::vector<std::string> sezioni = {"R, 0.3, 0.5"};
  std::string modulo = "SISTINT\n30000";
  std::vector<TelaioProva> telai;
  std::string casi;
  std::string Testo() const;
};

// A generic frame of `piani` storeys of height h, two columns `luce` apart on fixed feet:
// nodes 1 and 2 at the base, 2f + 1 (left) and 2f + 2 (right) at floor f; per storey the left
// column, the right column and the beam; traverso f the two nodes of floor f, the left one
// first; traverso f on floor f. `colonne` and `trave` are section types.
TelaioProva Portale(int piani, double h = 3, double luce = 4, int colonne = 1, int trave = 1);

// One floor, two portals along X (at y = 0 and y = 6, columns of section types `colonne1` and
// `colonne2`) and one along Y at x = 4; section 1 is 30 x 50, section 2 30 x 70.
EdificioProva TrePortali(const std::string& casi, int colonne1 = 1, int colonne2 = 1);

// A generic frame's load scheme with no load.
inline constexpr const char* kNessunCarico = "0, 0\n";

}  // namespace qx::prova
