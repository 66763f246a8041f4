// The kinds of member, read once from their type codes:
//   T   beam             TR  beam with rigid end segments
//   W   beam on Winkler soil        WR  the same with rigid end segments
//   C1  hinge at end 1   C2  hinge at end 2   P  hinges at both ends
//   Q8  eight-node element (read, printed and numbered, but without a member form)
#pragma once

#include <cstdint>
#include <string_view>

namespace qx {

enum class TipoAsta : std::uint8_t { T, TR, W, WR, C1, C2, P, Q8 };

// The kind of a type code as the readers store it (upper-cased, "R" already turned into
// "TR"); false, leaving Tipo as it was, for any other text.
bool TipoAstaDaCodice(std::string_view Codice, TipoAsta& Tipo);

// The type code of a kind: "T", "TR", "W", "WR", "C1", "C2", "P", "Q8".
std::string_view CodiceTipoAsta(TipoAsta Tipo);

// W and WR: the member rests on soil (its Bw and Kw count).
inline bool SuSuolo(TipoAsta Tipo) {
  return Tipo == TipoAsta::W || Tipo == TipoAsta::WR;
}

// TR and WR: the member has rigid end segments (its Tratti count).
inline bool ConTrattiRigidi(TipoAsta Tipo) {
  return Tipo == TipoAsta::TR || Tipo == TipoAsta::WR;
}

// 1, 2, 3 for C1, C2, P (hinge at end 1, at end 2, at both); 0 for the others.
inline int TipoCerniere(TipoAsta Tipo) {
  return Tipo == TipoAsta::C1 ? 1 : Tipo == TipoAsta::C2 ? 2 : Tipo == TipoAsta::P ? 3 : 0;
}

// The number of end nodes a member of the kind has: 8 for Q8, else 2.
inline int EstremiTipoAsta(TipoAsta Tipo) {
  return Tipo == TipoAsta::Q8 ? 8 : 2;
}

}  // namespace qx
