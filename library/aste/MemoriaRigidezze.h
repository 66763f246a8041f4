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

#include "library/aste/LavoroAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Matrice.h"

namespace qx {

// A kind's numbers as RigidezzaTipoAsta leaves them: the geometry, and RotAsta and KGlobAsta
// as 7 x 7 arrays from index 0 stored by rows (term (i, j) at 7 i + j). For the products of
// the end forces the same terms also by columns of eight (the last two 0): KColonne[8 (j - 1)
// + i - 1] = K(i, j), RotColonne likewise, RotRighe[8 (i - 1) + j - 1] = Rot(i, j).
struct RigidezzaAsta {
  static constexpr int kLato = 7;
  static constexpr int kColonna = 8;
  double L = 0, Sen = 0, Cos = 0;
  std::array<double, kLato * kLato> Rot{}, K{};
  alignas(64) std::array<double, 6 * kColonna> KColonne{}, RotColonne{}, RotRighe{};
};

class MemoriaRigidezze {
 public:
  static constexpr int kPosti = 64;

  MemoriaRigidezze();

  // As RigidezzaTipoAsta: nullptr for a kind without a form;
  // else the kind held when the data are its own, or else the member formed with Lav and held
  // in its place. The numbers stay until the next call.
  const RigidezzaAsta* Forma(const DatiRigidezza& d, LavoroAsta& Lav);

  // The same into L, Sen, Cos, RotAsta and KGlobAsta (0..6, 0..6); false, writing nothing,
  // for a kind without a form.
  bool Forma(const DatiRigidezza& d, double& L, double& Sen, double& Cos, Matrice& RotAsta,
             Matrice& KGlobAsta, LavoroAsta& Lav);

 private:
  static constexpr int kParole = 12;  // the numbers of DatiRigidezza, as bits

  struct Voce {
    int Codice = 0;  // 1 + the kind, 0 for a place still empty
    std::array<std::uint64_t, kParole> Dati{};
    RigidezzaAsta R;
  };

  Voce voci_[kPosti];
  int ultima_ = 0;                           // the place of the kind found or formed last
  Matrice rot_{0, 6, 0, 6}, k_{0, 6, 0, 6};  // where a member is formed
};

}  // namespace qx
