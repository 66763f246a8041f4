// The choice of the analysis program from the data file's first line.
#pragma once

#include <string>

#include "library/base/Messaggi.h"

namespace qx {

inline constexpr const char* kTitoloSceltaProgramma = "Tipologia del file di input";
inline constexpr const char* kEtichettaSceltaProgramma =
    "Il programma non è in grado di individuare la tipologia del file di input. E' necessario "
    "scegliere tra le seguenti alternative:";

// Looks for DUVARU, RUVEDE and DIVEDA, in that order, anywhere in the upper-cased line. The
// first found sets `Tipo` to "GEN", "RET" or "SPA" and `Intestazione` to the upper-cased
// text after the keyword, blanks dropped on the left; true then, else nothing changes.
bool TipoDaRiga(const std::string& Riga, std::string& Tipo, std::string& Intestazione);
// Chooses the program for the data file `FI`: by its keyword; else the code kept from
// earlier (`Tipo` not "") with `Intestazione` "0"; else by the program-choice dialog, whose
// answer ("GEN", "RET", "SPA" or "" for none) becomes `Tipo`. `Tipo` "" afterwards means the
// run is dropped.
void TipoFileInput(const std::string& FI, std::string& Tipo, std::string& Intestazione,
                   Messaggi& msg);

}  // namespace qx
