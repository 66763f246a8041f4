/*
 * Checks the tables of a frame by plain scans that stop at the first unacceptable entry. The
 * section and node numbers stored in the members are used directly as indices, so they must
 * already be valid.
 */
#include "library/telaio/ControlloTelaio.h"

#include <cmath>
#include <string>

#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/TestoNumero.h"

namespace qx {

namespace {

std::string Trave(int c) {
  return TestoNumeroMessaggio(c);
}

}  // namespace

void ControllaTraversi(const TelaioGenerico& T, const std::string& Dove) {
  int p = 1;
  for (int t = 1; t <= T.NTraversi; ++t, ++p) {
    // The inner loop stops on the 0 that closes a list and the outer ++p steps over it; the bound
    // on Hi1 ends the scan when the lists run out early.
    for (; p <= T.GruppiTraversi.Hi1() && T.GruppiTraversi(p) != 0; ++p) {
      const int n = T.GruppiTraversi(p);
      if (T.Nodi(n).CodVincolo.starts_with('1'))
        InterrompiLettura("Esecuzione interrotta: Il nodo " + TestoNumeroMessaggio(n) +
                          " del traverso " + TestoNumeroMessaggio(t) + Dove +
                          " è vincolato in direzione x");
    }
  }
}

void ControllaAsteTelaio(const TelaioGenerico& T) {
  for (int c = 1; c <= T.NAste; ++c) {
    const Asta& m = T.Aste(c);
    const int s = m.SezAsta;
    // A section with only one of the two null is accepted here; ControllaCarichiAste deals with
    // loads on a member without inertia.
    if (T.Sez(s).A == 0 && T.Sez(s).I == 0)
      InterrompiLettura("Esecuzione interrotta: Sezione nulla (A = 0 e I = 0) per la trave " +
                        Trave(c));
    if (!ConTrattiRigidi(m.Tipo)) continue;
    const int a = m.Estremi[1], b = m.Estremi[2];
    const double L = std::hypot(T.Nodi(b).X - T.Nodi(a).X, T.Nodi(b).Y - T.Nodi(a).Y);
    // Equality is refused too: rigid ends of 2 and 3 on a length of 5 leave no deformable part.
    if (L > 0 && !(m.Tratti[1] + m.Tratti[2] < L))
      InterrompiLettura("Esecuzione interrotta: I tratti rigidi della trave " + Trave(c) +
                        " raggiungono o superano la sua lunghezza");
  }
}

void ControllaCarichiAste(const TelaioGenerico& T, const Matrice& CarAste) {
  for (int c = 1; c <= T.NAste; ++c) {
    if (CarAste(c, 1) == 0 && CarAste(c, 2) == 0) continue;
    const Asta& m = T.Aste(c);
    if (m.Tipo != TipoAsta::P && T.Sez(m.SezAsta).I == 0)
      InterrompiLettura("Esecuzione interrotta: Carico inaccettabile sulla trave " + Trave(c) +
                        " di inerzia nulla");
  }
}

void ControllaAsteAnalizzabili(const TelaioGenerico& T, bool DefTag) {
  for (int c = 1; c <= T.NAste; ++c) {
    const Asta& m = T.Aste(c);
    if (!TipoAstaAnalizzabile(m.Tipo)) InterrompiLettura(TestoTipoAstaNonAnalizzabile(c, m.Tipo));
    // Members on soil and pendulums are exempt from the shear area test, which matters only when
    // shear deformability is on.
    if (DefTag && !SuSuolo(m.Tipo) && m.Tipo != TipoAsta::P && T.Sez(m.SezAsta).AChi == 0)
      InterrompiLettura("Esecuzione interrotta: Area a taglio nulla per la trave " +
                        TestoNumeroMessaggio(c));
  }
}

}  // namespace qx
