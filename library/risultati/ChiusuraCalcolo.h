// The normal end of a run that keeps result tables: the files closed and the four tables
// written, shared by the rectangular-mesh and space frame programs.
#pragma once

#include <string>

#include "library/dati/StatoLettura.h"
#include "library/risultati/TabelleOutput.h"

namespace qx {

// Closes the data file and the report and writes the result tables, unless one of the
// tables is the data file FI or the report FO, which are never written over. False, with the
// message shown, when a table would overwrite one of them, the report could not be written
// whole or a table could not be written. Values of the tables that did not fit their field
// are added to S.Traboccati.
bool ChiudiCalcoloConTabelle(StatoLettura& S, TabelleRisultati& Tab, const std::string& FI,
                             const std::string& FO);

}  // namespace qx
