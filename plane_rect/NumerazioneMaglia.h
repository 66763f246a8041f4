// The fixed numbering of a rectangular-mesh frame's nodes, and the rule by which a section
// type of zero area and zero inertia counts as no member.
//
// Node c + 1 is the foot of column line c (c = 1..NPilastri), node 1 and node NPilastri + 2
// the left and right tips of the foundation beam, node f * NPilastri + 2 + c line c at floor f.
// Members are numbered tronchi first, then beams, then columns, skipping absent positions;
// end 1 is the left end of beams and tronchi and the bottom end of columns.
#pragma once

#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"

namespace qx {

// Node of line c at floor f >= 1; at floor 0 the foundation node of index c (0 the left tip,
// 1..nPil the feet, nPil + 1 the right tip).
inline int NodoMaglia(int nPil, int c, int f) {
  return f == 0 ? c + 1 : f * nPil + 2 + c;
}

// Number of nodes of a frame of nPil lines and nPiani floors.
inline int NodiMaglia(int nPil, int nPiani) {
  return (nPiani + 1) * nPil + 2;
}

// Most members a frame can have (every beam, column and tronco present).
inline int LimiteAsteMaglia(int nPil, int nPiani) {
  return nPiani * (2 * nPil - 1) + nPil + 1;
}

// Most traversi a frame can have (one chain for every two bays of a floor, rounded down).
inline int LimiteTraversiMaglia(int nPil, int nPiani) {
  return nPiani * nPil / 2;
}

// A null section type (area and inertia both exactly 0) counts as type 0.
inline void AnnullaSezioneNulla(int& s, const SezioniTelaio& Sez) {
  if (s != 0 && Sez(s).A == 0 && Sez(s).I == 0) s = 0;
}

// True when a member of section type Sez exists (neither 0 nor a null section type).
inline bool AstaPresente(int s, const SezioniTelaio& Sez) {
  AnnullaSezioneNulla(s, Sez);
  return s != 0;
}

}  // namespace qx
