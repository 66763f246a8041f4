#include "library/base/TipoAsta.h"

namespace qx {

namespace {

constexpr std::string_view kCodici[] = {"T", "TR", "W", "WR", "C1", "C2", "P", "Q8"};

}  // namespace

bool TipoAstaDaCodice(std::string_view Codice, TipoAsta& Tipo) {
  for (std::size_t i = 0; i < std::size(kCodici); ++i) {
    if (Codice == kCodici[i]) {
      Tipo = static_cast<TipoAsta>(i);
      return true;
    }
  }
  return false;
}

std::string_view CodiceTipoAsta(TipoAsta Tipo) {
  return kCodici[static_cast<std::size_t>(Tipo)];
}

}  // namespace qx
