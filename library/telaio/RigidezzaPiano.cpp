#include "library/telaio/RigidezzaPiano.h"

#include <cmath>
#include <limits>

namespace qx {

ScalaSoluzione ScalaDellaSoluzione(const TelaioGenerico& T, const ModelloTelaio& M,
                                   const Vettore& Spost, const ForzeEstremita& F) {
  ScalaSoluzione s;
  for (int n = 1; n <= T.NNodi; ++n)
    for (int k = 1; k <= 2; ++k)
      if (const int g = M.Gdl(n, k); g != 0)
        s.Spostamento = std::fmax(s.Spostamento, std::fabs(Spost(g)));
  for (int m = 1; m <= T.NAste; ++m) {
    const Asta& a = T.Aste(m);
    if (T.Nodi(a.Estremi[1]).Y == T.Nodi(a.Estremi[2]).Y) continue;
    s.Taglio = std::fmax(s.Taglio, std::fmax(std::fabs(F.V1(m)), std::fabs(F.V2(m))));
  }
  return s;
}

bool RigidezzaCalcolabile(double Taglio, double Drift, const ScalaSoluzione& S) {
  return std::fabs(Drift) > kSogliaSpostamento * S.Spostamento &&
         std::fabs(Taglio) > kSogliaTaglio * S.Taglio;
}

void FormattaRigidezza(std::string& riga, const ModelloNumero& Modello,
                       std::string_view Riempimento, double Taglio, double Drift,
                       const ScalaSoluzione& S) {
  if (RigidezzaCalcolabile(Taglio, Drift, S))
    FormattaNumero(riga, Modello, Taglio / Drift / 1000);
  else if (Riempimento.empty())
    FormattaNumero(riga, Modello, std::numeric_limits<double>::infinity());
  else
    riga += Riempimento;
}

}  // namespace qx
