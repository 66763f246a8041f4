// The state of the shell for the life of the process: options, paths, temporary folder and
// program code, decided at start-up and changed only by runs (a derived report name, the
// program code) or by the window.
#pragma once

#include <string>

#include "library/base/LinguaUtente.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx {

struct StatoShell {
  OpzioniCalcolo Opzioni;
  std::string FI;             // data file
  std::string FO;             // report; derived from FI when empty at run time
  std::string DirTemp;        // temporary folder of the space frame program, no final separator
  std::string Tipo;           // "GEN", "RET", "SPA" or "" (none yet)
  bool Esegui = false;        // the command line asks for an immediate run
  std::string PathProgramma;  // folder of the executable, where the ini file lies
  char Separatore = '.';      // decimal separator of the user's locale, for reports and echoes
  LinguaUtente Lingua;        // the user's language, for the system's reasons in messages
  // Why the ini file, there, could not be read ("" when it was read or is missing): a
  // command-line run then ends before it analyses anything, the window shows it at start-up.
  std::string MotivoIni;
};

}  // namespace qx
