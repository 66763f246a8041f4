// The rectangular-mesh frame program: reads a rectangular-mesh frame data file, writes its
// data tables, analyses every load scheme modally and statically, writes the report and the
// four result tables.
#pragma once

#include <string>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx {

// Returns true when the run reached the normal end of the data file and wrote its result
// tables, false on a data or file failure (the message has been shown). A structural fault
// throws ErroreFatale. A run that ends without writing its tables, whichever way, leaves
// the note that says so in `msg` (NotaTabelle). The run works on its own copy of the
// options, which the data file's unit record may change for this run only; `Separatore` is
// the decimal separator of report and echo lines. `Tipo` and `Resto` (the program code and
// the text after the keyword) are not used: the title is read from the data file.
bool CalcolaRet(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string& Tipo, const std::string& Resto, char Separatore, Messaggi& msg);

}  // namespace qx
