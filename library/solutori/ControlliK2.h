// Checks shared by TriangK2 and RisolveK2 on the three blocks.
#pragma once

#include <string>

#include "library/base/ErroreFatale.h"
#include "library/base/Matrice.h"

namespace qx::dettaglio {

[[noreturn]] inline void ErroreK2(int numero, const char* routine, const char* testo) {
  throw ErroreFatale("ERRORE " + std::to_string(numero) + " in " + routine + " - " + testo);
}

inline bool LimitiSopraUno(const Matrice& A) {
  return A.Lo1() > 1 || (A.NDim() == 2 && A.Lo2() > 1);
}

// Checks 1 to 4; returns NT and NA. A band block with other variables but without its
// diagonal column counts as wrongly sized.
inline void ControllaBlocchi(const char* routine, const Matrice& KTT, const Matrice& KTA,
                             const Matrice& KAA, int Banda, int& NT, int& NA) {
  if (LimitiSopraUno(KTT) || LimitiSopraUno(KTA) || LimitiSopraUno(KAA))
    ErroreK2(1, routine, "limiti inferiori di KTT, KTA o KAA maggiori di 1");
  NT = KTT.Hi1();
  NA = KTA.Hi2();
  if (KTT.Hi2() != NT) ErroreK2(2, routine, "matrice KTT non quadrata");
  if (KAA.Hi1() != NA || KAA.Hi2() != Banda || (NA > 0 && Banda < 1))
    ErroreK2(3, routine, "dimensioni di KAA non corrette");
  if (KTA.Hi1() != NT) ErroreK2(4, routine, "dimensioni di KTA non corrette");
}

}  // namespace qx::dettaglio
