// The normal end of a run that keeps result tables: the files closed and the four tables
// written, shared by the rectangular-mesh and space frame programs; and the note of such a
// run that ends without writing them.
#pragma once

#include <string>

#include "library/base/Messaggi.h"
#include "library/dati/StatoLettura.h"
#include "library/risultati/TabelleOutput.h"

namespace qx {

// Closes the data file and the report and writes the result tables into the current folder,
// unless one of the tables is the data file FI or the report FO, which are never written
// over. The tables are written under the folder's lock (CartellaRiservata), so that the runs
// sharing a folder write their sets one after the other, each whole; a run that waits for
// it more than a second says so once. False, with the message shown, when a table would
// overwrite one of the files, the report could not be written whole or a table could not be
// written. Values of the tables that did not fit their field are added to S.Traboccati.
bool ChiudiCalcoloConTabelle(StatoLettura& S, TabelleRisultati& Tab, const std::string& FI,
                             const std::string& FO);

// Held by a run that writes result tables for the whole of its length: when the run ends
// without having written them (bad data, a file that fails, a fatal end, a stop on request),
// it leaves the note of TestoTabelleNonScritte, which the run control shows after the run's
// own messages.
class NotaTabelle {
 public:
  NotaTabelle(Messaggi& msg, const TabelleRisultati& Tab) : msg_(msg), tab_(Tab) {}
  ~NotaTabelle();
  NotaTabelle(const NotaTabelle&) = delete;
  NotaTabelle& operator=(const NotaTabelle&) = delete;

 private:
  Messaggi& msg_;
  const TabelleRisultati& tab_;
};

}  // namespace qx
