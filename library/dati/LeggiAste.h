// The member records of a frame of the generic kind.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"

namespace qx {

// Reads NAste member records, type first (type, end nodes: 8 for "Q8" else 2, section) or
// node first (node, node, type, section); then Bw, Kw for types beginning with "W" and the
// rigid end lengths sl, tl for types ending with "R". Type codes are stored upper-cased, "R"
// as "TR". The end nodes must be whole numbers 1..NNodi and the section, taken as the nearest
// integer (a half going to the even one), a type 1..NTipiSez; both are stored as integers
// once the record has passed these checks.
// AsteWinkler / AsteTrattiRigidi become 1 when some member has soil / rigid ends, else 0.
// Tables sized by the caller to at least NAste (Estremi to 0..8 when "Q8" members may occur,
// Tratti to 0..2); entries not read keep what they held. Two to four echo lines per member.
void LeggiAste(StatoLettura& S, int NNodi, int NAste, int NTipiSez, Array<int>& Estremi,
               Array<int>& SezAsta, Array<std::string>& TipoAsta, int& AsteWinkler, Vettore& Bw,
               Vettore& Kw, int& AsteTrattiRigidi, Matrice& Tratti);

}  // namespace qx
