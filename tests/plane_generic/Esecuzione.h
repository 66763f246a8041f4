// Running the generic plane frame program in-process on a data file, for the end-to-end
// tests: the report's lines, the messages shown and the run's result. The report helpers
// (lines, golden comparison, sections, printer capture) come with it.
#pragma once

#include <string>
#include <vector>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"
#include "tests/support/Report.h"

namespace qx::prova {

struct Esito {
  bool ok = false;
  std::vector<std::string> righe;  // the report, one entry per line
  MessaggiRegistrati msg;
  OpzioniCalcolo opz;  // the caller's options after the run (a unit record never changes them)
};

// Runs the data text (written to a private temporary file) with the given options.
Esito EseguiTesto(const std::string& dati, OpzioniCalcolo opz = {});
// Runs a data file of the test data folder.
Esito EseguiFile(const std::string& nome, OpzioniCalcolo opz = {});

}  // namespace qx::prova
