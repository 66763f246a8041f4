// One run: file checks, choice of the program, call of its driver.
#pragma once

#include <string>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx {

// Outcome of a run, which is also the exit status of a command-line run.
enum EsitoCalcolo : int {
  kEsitoNormale = 0,          // the driver reached the normal end of the data file
  kEsitoErrore = 1,           // a file check or the data failed (the message was shown)
  kEsitoNessunProgramma = 2,  // no program chosen
  kEsitoFatale = 3,           // the program ended on a fatal message
};
// The status of a program stopped by a signal: kEsitoSegnale + the signal number.
inline constexpr int kEsitoSegnale = 128;

// One run with the options and paths as they stand; `FO` may receive the derived report
// name and `Tipo` the chosen program, both kept for later runs. The options are not changed:
// a unit record of the data file holds for its own run only. `DirTemp` is the folder of the
// space frame program's temporary files, `Separatore` the decimal separator of report and
// echo lines. A structural fault inside the driver propagates as ErroreFatale.
EsitoCalcolo EseguiCalcolo(const OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                           const std::string& DirTemp, std::string& Tipo, char Separatore,
                           Messaggi& msg);

// EseguiCalcolo for a run that SIGINT, SIGTERM or SIGHUP may stop (InstallaGestoriInterruzione):
// a request that the run noticed (its report then ends with the line of Interruzione), or
// that was pending when it returned, gives kEsitoSegnale + the signal, once the line of
// Interruzione is on standard error; otherwise the outcome of EseguiCalcolo. The notes that
// the run left (Messaggi::RinviaNota) follow its messages. ErroreFatale passes through.
int EseguiInterrompibile(const OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                         const std::string& DirTemp, std::string& Tipo, char Separatore,
                         Messaggi& msg);

}  // namespace qx
