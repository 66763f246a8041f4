/*
 * Decides whether a storey's shear over drift is a meaningful stiffness before printing it.
 * ScalaDellaSoluzione measures one solution, RigidezzaCalcolabile compares shear and drift with
 * those measures, and FormattaRigidezza appends the ratio or a filler.
 */
#include "library/telaio/RigidezzaPiano.h"

#include <cmath>
#include <limits>

namespace qx {

ScalaSoluzione ScalaDellaSoluzione(const TelaioGenerico& T, const ModelloTelaio& M,
                                   const Vettore& Spost, const ForzeEstremita& F) {
  ScalaSoluzione s;
  // Once per solution of every frame: the tables read through their storage.
  const double* u = Spost.Dati() - Spost.Lo1();
  for (int n = 1; n <= T.NNodi; ++n) {
    const int* g = M.Gdl.Riga(n) - M.Gdl.Lo2();
    // Equation 0 marks a restrained component, which cannot raise the maximum; the rotation is
    // left out.
    if (g[1] != 0) s.ConSpostamento(u[g[1]]);
    if (g[2] != 0) s.ConSpostamento(u[g[2]]);
  }
  const Nodo* nodi = T.Nodi.Dati() - T.Nodi.Lo1();
  const Asta* aste = T.Aste.Dati() - T.Aste.Lo1();
  const double* v1 = F.V1.Dati() - F.V1.Lo1();
  const double* v2 = F.V2.Dati() - F.V2.Lo1();
  for (int m = 1; m <= T.NAste; ++m) {
    if (nodi[aste[m].Estremi[1]].Y == nodi[aste[m].Estremi[2]].Y) continue;
    s.ConTaglio(v1[m]);
    s.ConTaglio(v2[m]);
  }
  return s;
}

bool RigidezzaCalcolabile(double Taglio, double Drift, const ScalaSoluzione& S) {
  // Both tests are strict, so an all-zero solution gives false and 0 / 0 is never formed.
  return std::fabs(Drift) > kSogliaSpostamento * S.Spostamento &&
         std::fabs(Taglio) > kSogliaTaglio * S.Taglio;
}

void FormattaRigidezza(std::string& riga, const ModelloNumero& Modello,
                       std::string_view Riempimento, double Taglio, double Drift,
                       const ScalaSoluzione& S) {
  // A shear of 50 kN over 0.002 m gives 25000 kN/m, printed as 25 kN/mm.
  if (RigidezzaCalcolabile(Taglio, Drift, S))
    FormattaNumero(riga, Modello, Taglio / Drift / 1000);
  else if (Riempimento.empty())
    FormattaNumero(riga, Modello, std::numeric_limits<double>::infinity());
  else
    riga += Riempimento;
}

}  // namespace qx
