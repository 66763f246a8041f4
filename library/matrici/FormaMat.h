// Shape of an operand as the matrix routines see it, and element access that treats a vector
// (or a table whose second dimension runs 0..0) as an n x 1 column.
#pragma once

#include <string>

#include "library/base/FineAnticipata.h"
#include "library/base/Matrice.h"
#include "library/matrici/UtilitaArray.h"

namespace qx::dettaglio {

struct Forma {
  int NDim = 0, LB1 = 0, LB2 = 0, UB1 = 0, UB2 = 0;
  int Righe() const { return UB1; }
  int Colonne() const { return UB2; }
  bool LimitiOk() const { return LB1 <= 1 && LB2 <= 1; }
};

inline Forma FormaDi(const Matrice& A) {
  Forma f;
  LimitiMat(A, f.NDim, f.LB1, f.LB2, f.UB1, f.UB2);
  return f;
}

inline bool StessaForma(const Forma& a, const Forma& b) {
  return a.Righe() == b.Righe() && a.Colonne() == b.Colonne();
}

// True when A reads as a vector: one dimension, or a second dimension of bounds 0..0.
inline bool ComeVettore(const Matrice& A) {
  return A.NDim() != 2 || (A.Lo2() == 0 && A.Hi2() == 0);
}

// Element i of an operand that reads as a vector. A table with a 0..0 second dimension keeps
// its values in the one storage column it has.
inline double& V(Matrice& A, int i) {
  return A.NDim() == 2 ? A(i, A.Lo2()) : A(i);
}
inline double V(const Matrice& A, int i) {
  return A.NDim() == 2 ? A(i, A.Lo2()) : A(i);
}

// Element (i, j) of an operand, `vettore` when it reads as a vector: then it is an n x 1
// column and j is not looked at.
inline double& E(Matrice& A, bool vettore, int i, int j) {
  return vettore ? V(A, i) : A(i, j);
}
inline double E(const Matrice& A, bool vettore, int i, int j) {
  return vettore ? V(A, i) : A(i, j);
}

[[noreturn]] inline void Errore(int numero, const char* routine, const char* testo) {
  throw ErroreFatale("ERRORE " + std::to_string(numero) + " in " + routine + " - " + testo);
}

}  // namespace qx::dettaglio
