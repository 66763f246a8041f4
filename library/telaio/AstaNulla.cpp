/*
 * Joins the member's number, the caller's suffix and both end nodes into one line, without testing
 * that the length is really zero.
 */
#include "library/telaio/AstaNulla.h"

#include "library/base/TestoNumero.h"

namespace qx {

std::string TestoAstaNullaGen(const TelaioGenerico& T, int asta, const std::string& Dove) {
  const Asta& a = T.Aste(asta);
  return std::string(kAstaNulla) + "asta " + TestoNumeroMessaggio(asta) + Dove + " (estremi " +
         TestoNumeroMessaggio(a.Estremi[1]) + " e " + TestoNumeroMessaggio(a.Estremi[2]) +
         " nello stesso punto)";
}

}  // namespace qx
