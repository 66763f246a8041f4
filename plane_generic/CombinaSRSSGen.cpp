/*
 * Keeps the running SRSS sums of the displacements and of the six end forces; the call with Stato
 * 0 has to come first, because it sizes them.
 */
#include "plane_generic/CombinaSRSSGen.h"

#include "library/telaio/PassoSRSS.h"

namespace qx {

void CombinaSRSSGen(SommeSRSS& Somme, int Stato, int NAste, int NGdl, Vettore& Spost,
                    ForzeEstremita& F) {
  ForzeEstremita& S = Somme.Forze;
  // Both lists must keep the same order, since entry q of one pairs with entry q of the other.
  Vettore* somme[6] = {&S.M1, &S.M2, &S.V1, &S.V2, &S.N1, &S.N2};
  Vettore* azioni[6] = {&F.M1, &F.M2, &F.V1, &F.V2, &F.N1, &F.N2};
  if (Stato == 0) {
    Somme.Spost.Ridimensiona(0, NGdl);
    for (Vettore* s : somme) s->Ridimensiona(0, NAste);
  }
  if (!Somme.Spost.Allocato()) return;  // no envelope has been started
  PassoSRSS(Stato, Somme.Spost, Spost, 1, NGdl);
  for (int q = 0; q < 6; ++q) PassoSRSS(Stato, *somme[q], *azioni[q], 1, NAste);
}

}  // namespace qx
