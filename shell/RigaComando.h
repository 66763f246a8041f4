// The command line. Each argument is one switch; switch names are compared without regard
// to letter case: /OR /NOR, /RIG /NRIG, /S=CQC /S=SRSS, /DE /NDE, /DT /NDT, /SI /ST (of a
// pair the negative form wins), /INP=, /OUT=, /TEM= (the rest of the argument, byte for
// byte), /PROG=RET|GEN|SPA (tested in that order, the last present wins) and /E. Arguments
// that match no switch are ignored.
#pragma once

#include <string>
#include <vector>

#include "library/base/OpzioniCalcolo.h"

namespace qx {

// `Chiave` one of "/INP=", "/OUT=", "/TEM=": when an argument begins with it (any case),
// the first such argument sets `Valore` to the rest of it (possibly empty) and the result is
// true; else `Valore` is unchanged and the result false.
bool EstraiValore(const std::string& Chiave, std::string& Valore,
                  const std::vector<std::string>& Argomenti);
// Applies the arguments (those after the program's name).
void LeggiRigaComando(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                      std::string& DirTemp, std::string& Tipo, bool& Esegui,
                      const std::vector<std::string>& Argomenti);

}  // namespace qx
