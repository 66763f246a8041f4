/*
 * Turns an equation number back into words by searching Gdl, which maps node components to
 * equations. Traverso groups are tried first, because a plain node search would name just the
 * first node that carries the shared equation.
 */
#include "library/telaio/StrutturaLabile.h"

#include "library/base/TestoNumero.h"

namespace qx {

namespace {

constexpr const char* kLabile = "La struttura è labile";

std::string Rigidezza(const std::string& cosa) {
  return std::string(kLabile) + " (rigidezza nulla per " + cosa + ")";
}

// The traverso group whose shared equation is `e`, or 0.
int TraversoDi(const TelaioGenerico& T, const Array<int>& Gdl, int e) {
  const Array<int>& GruppiTraversi = T.GruppiTraversi;
  // p walks the zero-closed lists. With 2 5 0 3 0, group 1 is tested at p = 1, the inner loop
  // stops at the 0 in p = 3, and group 2 starts at p = 4 with node 3.
  int p = 1;
  for (int g = 1; g <= T.NTraversi && p <= GruppiTraversi.Hi1(); ++g) {
    const int primo = GruppiTraversi(p);
    if (primo >= 1 && primo <= T.NNodi && Gdl(primo, 1) == e) return g;
    while (p <= GruppiTraversi.Hi1() && GruppiTraversi(p) != 0) ++p;
    ++p;  // past the closing 0
  }
  return 0;
}

}  // namespace

std::string TestoStrutturaLabile(const TelaioGenerico& T, const Array<int>& Gdl, int Equazione,
                                 const std::string& Dove) {
  const int g = TraversoDi(T, Gdl, Equazione);
  if (g > 0) return Rigidezza("lo spostamento orizzontale del traverso " + TestoNumeroMessaggio(g));
  static const char* const kComponente[] = {"", "lo spostamento x", "lo spostamento y",
                                            "la rotazione"};
  for (int n = 1; n <= T.NNodi; ++n)
    for (int k = 1; k <= 3; ++k)
      if (Gdl(n, k) == Equazione)
        return Rigidezza(std::string(kComponente[k]) + " del nodo " + TestoNumeroMessaggio(n) +
                         Dove);
  // An equation found nowhere in Gdl gives the bare sentence, without Dove.
  return kLabile;
}

}  // namespace qx
