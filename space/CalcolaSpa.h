// The space frame program: plane frames of both kinds placed in plan, joined by rigid floors
// and optionally standing on a foundation grid; its data file read, each frame condensed and
// kept in the temporary folder, the floor system solved for every load case, static and
// modal, and every frame's results written into the report and the result tables.
#pragma once

#include <string>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx {

// Returns true when the run reached the normal end of the data file, false on a data or file
// failure (the message has been shown; a temporary folder that is missing, cannot be written
// or was never made is one). A structural fault throws ErroreFatale. A run that ends without
// writing its result tables, whichever way, leaves the note that says so in `msg`
// (NotaTabelle). `DirTemp` is the folder of the temporary files; `Tipo` and `Resto` are not
// used. The run works on its own copy of the options, which the data file's unit record may
// change for this run only. `Separatore` is the decimal separator of report and echo lines.
bool CalcolaSpa(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string& DirTemp, const std::string& Tipo, const std::string& Resto,
                char Separatore, Messaggi& msg);

}  // namespace qx
