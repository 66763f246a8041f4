// The model builder of a rectangular-mesh frame: its nodes, restraint codes, members and
// traverso chains in the generic plane-frame form, and the continuity check that a frame of
// inextensible columns must pass.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The generic plane-frame tables the builder writes. The caller sizes them from index 0:
// X, Y, CodVincolo to NodiMaglia; Estremi (0..2), TipoAsta, SezAsta, Bw, Kw, Tratti (0..2) to
// LimiteAsteMaglia; GruppiTraversi to NodiMaglia + LimiteTraversiMaglia. CodVincolo must come
// in with every entry empty. Bw, Kw of beams and columns and Tratti of "W" and "T" members
// are left as they are.
struct TabelleModelloRet {
  Vettore& X;
  Vettore& Y;
  Array<std::string>& CodVincolo;
  Array<int>& GruppiTraversi;
  Array<std::string>& TipoAsta;
  Array<int>& Estremi;
  Array<int>& SezAsta;
  Vettore& Bw;
  Vettore& Kw;
  Matrice& Tratti;
};

// Builds the model of T: node coordinates, members (tronchi, beams, columns, absent and null
// sections skipped) with their types, sections, soil and rigid-end data, the restraint codes
// ("010" on beam and column nodes with inextensible columns, "000" otherwise, "100" on tronco
// nodes, "111" on the rest, and on tips and feet without a foundation beam) and the traverso
// chains (floor 1 first, each floor from the right, nodes from right to left, "111" nodes not
// listed). Returns the number of members and of traversi.
void FormaSchemaRet(const TelaioRet& T, bool DefEst, const Vettore& A, const Vettore& I,
                    TabelleModelloRet M, int& NAste, int& NTraversi);

// With inextensible columns every column must stand on a column or a fixed foot: an empty
// column position (type number 0) under a column, or beside a beam at its floor or above,
// is refused with "Esecuzione interrotta: ritto  12piano  3tipo di sezione non ammissibile".
// True when the frame passes.
bool VerificaContinuitaRitti(StatoLettura& S, const TelaioRet& T, const Vettore& A,
                             const Vettore& I);

}  // namespace qx
