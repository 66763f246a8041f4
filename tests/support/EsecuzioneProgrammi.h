// Running a frame program in-process on a data text, in a private folder that is the current
// one for the run (the result tables go there), and reading what it wrote.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx::prova {

struct EsitoProgramma {
  int stato = -1;  // 0 normal end, 1 failure with a message, 3 fatal end
  std::string fatale;
  std::vector<std::string> righe;                           // the report
  std::map<std::string, std::vector<std::string>> tabelle;  // "OUTPUT.TRA" -> its lines
  std::vector<std::string> altri;  // names of the other files left in the folder, sorted
  MessaggiRegistrati msg;
};

// A driver's call on the data file FI and the report FO of the current folder `cartella`.
using Calcolo =
    std::function<bool(OpzioniCalcolo& opz, const std::string& FI, const std::string& FO,
                       const std::string& cartella, Messaggi& msg)>;

// `report` is the report's name in the private folder.
EsitoProgramma EseguiProgramma(const std::string& dati, OpzioniCalcolo opz, const Calcolo& calcola,
                               const std::string& report = "report.out");
EsitoProgramma EseguiRet(const std::string& dati, OpzioniCalcolo opz = {},
                         const std::string& report = "report.out");
EsitoProgramma EseguiGen(const std::string& dati, OpzioniCalcolo opz = {});

// The numbers of each row of the n-th (from 0) report section titled `titolo`: the rows
// after its `intestazioni` heading lines up to the next section title, empty lines skipped.
// Cells of dashes give no number.
std::vector<std::vector<double>> Righe(const std::vector<std::string>& righe,
                                       const std::string& titolo, int n = 0, int intestazioni = 4);
// The values of column `colonna` (1 the first load scheme) of a result table, row by row.
std::vector<double> Colonna(const std::vector<std::string>& tabella, int colonna);
// Every report line that begins with `inizio`.
std::vector<std::string> LineeCon(const std::vector<std::string>& righe, const std::string& inizio);

}  // namespace qx::prova
