// The member records of a frame of the generic kind.
#pragma once

#include "library/base/Matrice.h"
#include "library/dati/Asta.h"
#include "library/dati/StatoLettura.h"

namespace qx {

// Reads NAste member records into Aste(1..NAste), type first (type, end nodes: 8 for "Q8"
// else 2, section) or node first (node, node, type, section); then Bw, Kw for types
// beginning with "W" and the rigid end lengths sl, tl for types ending with "R". Type codes
// are compared upper-cased, "R" as "TR", and stored as their kind. The end nodes must be whole
// numbers 1..NNodi and the section, taken as the nearest integer (a half going to the even
// one), a type 1..NTipiSez; both are stored as integers once the record has passed these
// checks. AsteWinkler / AsteTrattiRigidi become true when some member has soil / rigid ends.
// Aste is sized by the caller to at least NAste; members not read keep what they held. Two to
// four echo lines per member.
void LeggiAste(StatoLettura& S, int NNodi, int NAste, int NTipiSez, Array<Asta>& Aste,
               bool& AsteWinkler, bool& AsteTrattiRigidi);

}  // namespace qx
