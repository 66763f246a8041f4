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
// One line for every argument that has no effect of its own, naming it, in the order given:
//   Qendrix: argomento "<argomento>" ignorato: non è un'opzione riconosciuta
//   Qendrix: argomento "/INP" ignorato: manca "=" (/INP=<percorso>)
//   Qendrix: argomento "<argomento>" ignorato: vale il primo, "<primo /INP=, /OUT= o /TEM=>"
//   Qendrix: argomento "/OR" ignorato: vale "/NOR"    (the negative form wins; so for /PROG=)
//   Qendrix: argomento "<argomento>" ripetuto         (the same switch given before)
std::vector<std::string> ArgomentiIgnorati(const std::vector<std::string>& Argomenti);
// Applies the arguments (those after the program's name).
void LeggiRigaComando(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                      std::string& DirTemp, std::string& Tipo, bool& Esegui,
                      const std::vector<std::string>& Argomenti);

}  // namespace qx
