// The stiffness of the kinds of member formed last, kept for the members of the same kind.
//
// A frame's members are a few kinds over and over (one type, section, moduli, length and
// direction for a whole storey of columns or a whole line of beams), and a model forms every
// member several times: in the assembly, then in the end forces of every load scheme and of
// every mode. A member whose data are bit for bit those of a kind held here takes the numbers
// formed for that kind: the very numbers RigidezzaTipoAsta would give it, since the forms
// depend on the ends only through X2 - X1 and Y2 - Y1. A fixed number of kinds is held, each
// in a place chosen by its data (a kind takes the place of the one there before), so the
// memory is the same for any frame and a frame without repeats only forms its members as
// before.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "library/aste/LavoroAsta.h"
#include "library/base/Matrice.h"

namespace qx {

// What forms a member's stiffness: its type code and the options and numbers that
// RigidezzaTipoAsta takes, the ends as their differences.
struct DatiRigidezza {
  const std::string* TipoAsta = nullptr;
  bool DefTag = false;
  double DX = 0, DY = 0;  // X2 - X1, Y2 - Y1
  double A = 0, AChi = 0, I = 0, KwScaled = 0, Bw = 0, Sl = 0, Tl = 0, E = 0, G = 0;
};

class MemoriaRigidezze {
 public:
  static constexpr int kPosti = 64;

  MemoriaRigidezze();

  // As RigidezzaTipoAsta with ends (0, 0) and (DX, DY): false, writing nothing, for a code
  // without a form; else L, Sen, Cos, RotAsta and KGlobAsta (0..6, 0..6, as RigidezzaTipoAsta
  // leaves them), from the kind held when the data are its own, else formed with Lav and held.
  bool Forma(const DatiRigidezza& d, double& L, double& Sen, double& Cos, Matrice& RotAsta,
             Matrice& KGlobAsta, LavoroAsta& Lav);

 private:
  static constexpr int kParole = 12;   // the numbers of DatiRigidezza, as bits
  static constexpr int kTermini = 49;  // a 7 x 7 array from index 0

  struct Voce {
    int Codice = 0;  // the type code's form, 0 for a place still empty
    std::array<std::uint64_t, kParole> Dati{};
    double L = 0, Sen = 0, Cos = 0;
    std::array<double, kTermini> Rot{}, K{};
  };

  Voce voci_[kPosti];
};

}  // namespace qx
