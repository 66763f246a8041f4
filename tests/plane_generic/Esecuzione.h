// Running the generic plane frame program in-process on a data file, for the end-to-end
// tests: the report's lines, the messages shown and the run's result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library/base/Archivi.h"
#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"
#include "library/dati/StatoLettura.h"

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

std::vector<std::string> LeggiRighe(const std::string& percorso);

// The report with the header's date, time and data file path masked, as the golden files
// hold it.
std::vector<std::string> Mascherato(std::vector<std::string> righe);

// Compares a masked report with the golden file data/<nome>; with QX_AGGIORNA_GOLDEN set in
// the environment the golden file is written instead.
void ConfrontaGolden(const std::vector<std::string>& righe, const std::string& nome);

// The numeric rows of the n-th (from 0) section whose title line equals `titolo`: the rows
// after its heading up to the next empty line, each split into numbers ("----" and fields
// of "+" give NaN). `intestazioni` is the number of lines between the title and the first row.
std::vector<std::vector<double>> Sezione(const std::vector<std::string>& righe,
                                         const std::string& titolo, int n = 0,
                                         int intestazioni = 3);

// A reader state over a data text (file 1) and a report file of its own (file 2).
struct LetturaProva {
  explicit LetturaProva(const std::string& dati, char sep = '.');
  ~LetturaProva();
  // Closes the files and returns the report's lines.
  std::vector<std::string> Report();
  std::string rep;
  Archivi file;
  MessaggiRegistrati msg;
  StatoLettura S;
};

// The lines that `stampa` writes into a report of its own.
std::vector<std::string> RigheStampate(const std::function<void(FileUscita&)>& stampa);

}  // namespace qx::prova
