// Checks shared by TriangK2 and RisolveK2 on the three blocks.
#pragma once

#include "library/base/Matrice.h"
#include "library/matrici/FormaMat.h"

namespace qx::dettaglio {

// Checks 1 to 4; returns NT and NA. A band block with other variables but without its
// diagonal column counts as wrongly sized.
inline void ControllaBlocchi(const char* routine, const Matrice& KTT, const Matrice& KTA,
                             const Matrice& KAA, int Banda, int& NT, int& NA) {
  if (!FormaDi(KTT).LimitiOk() || !FormaDi(KTA).LimitiOk() || !FormaDi(KAA).LimitiOk())
    Errore(1, routine, "limiti inferiori di KTT, KTA o KAA maggiori di 1");
  NT = KTT.Hi1();
  NA = KTA.Hi2();
  if (KTT.Hi2() != NT) Errore(2, routine, "matrice KTT non quadrata");
  if (KAA.Hi1() != NA || KAA.Hi2() != Banda || (NA > 0 && Banda < 1))
    Errore(3, routine, "dimensioni di KAA non corrette");
  if (KTA.Hi1() != NT) Errore(4, routine, "dimensioni di KTA non corrette");
}

}  // namespace qx::dettaglio
