/*
 * Combines modal displacements and end forces as the square root of the sum of squares. Stato 0
 * sizes the sums and adds the first mode, 1 adds another, and a value above 1 takes the roots.
 */
#include "library/telaio/CombinaSRSSGen.h"

#include <cmath>

namespace qx {

void CombinaSRSSGen(SommeSRSS& Somme, int Stato, int NAste, int NGdl, Vettore& Spost,
                    ForzeEstremita& F) {
  ForzeEstremita& S = Somme.Forze;
  Vettore* somme[6] = {&S.M1, &S.M2, &S.V1, &S.V2, &S.N1, &S.N2};
  Vettore* azioni[6] = {&F.M1, &F.M2, &F.V1, &F.V2, &F.N1, &F.N2};
  if (Stato == 0) {
    Somme.Spost.Ridimensiona(0, NGdl);
    for (Vettore* s : somme) s->Ridimensiona(0, NAste);
  }
  if (!Somme.Spost.Allocato()) return;  // no envelope has been started
  if (Stato <= 1) {
    for (int i = 1; i <= NGdl; ++i) Somme.Spost(i) += Spost(i) * Spost(i);
    for (int q = 0; q < 6; ++q) {
      Vettore& s = *somme[q];
      const Vettore& a = *azioni[q];
      for (int j = 1; j <= NAste; ++j) s(j) += a(j) * a(j);
    }
  } else {
    // The roots also replace the sums, so a new combination must start from Stato 0. Contributions
    // 3 and 4 sum to 25 and give 5.
    for (int i = 1; i <= NGdl; ++i) Spost(i) = Somme.Spost(i) = std::sqrt(Somme.Spost(i));
    for (int q = 0; q < 6; ++q) {
      Vettore& s = *somme[q];
      Vettore& a = *azioni[q];
      for (int j = 1; j <= NAste; ++j) a(j) = s(j) = std::sqrt(s(j));
    }
  }
}

}  // namespace qx
