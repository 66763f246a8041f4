// The window of a start-up without /E. It lives in a module of its own, beside the
// executable in the build folder and in the library folder of an installed program, loaded
// only here: the command-line run never loads the window toolkit, and works where the
// toolkit is not installed.
#pragma once

#include <string>

#include "shell/StatoShell.h"

namespace qx {

// The module's file name.
inline constexpr const char* kNomeModuloFinestra = "qendrix_finestra.so";
// The function the module exports: it shows the window for the state of start-up and
// returns the exit status.
inline constexpr const char* kFunzioneModuloFinestra = "qx_finestra";
extern "C" {
using FunzioneFinestra = int (*)(StatoShell*);
}

// Without a display the window cannot open: one line on standard error says to use /E.
inline constexpr const char* kTestoSenzaDisplay =
    "Qendrix: nessun display disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostati); per "
    "eseguire il calcolo senza finestra usare /E, per esempio: qendrix /E /INP=<file dati>\n";
// The start of the line for a module that cannot be loaded; the system's reason follows.
inline constexpr const char* kTestoFinestraMancante = "Qendrix: la finestra non è disponibile (";

// The module of the executable in `PathProgramma`: the one beside it when there is one (the
// build folder), else the one where the install puts it relative to the executable
// (bin/../lib/qendrix), else, for the message that it is missing, the one beside it.
std::string PercorsoModuloFinestra(const std::string& PathProgramma);
// True when a display is named: DISPLAY or WAYLAND_DISPLAY, or a window system chosen
// explicitly by QT_QPA_PLATFORM.
bool DisplayPresente();
// Shows the window from the module of `Stato.PathProgramma` and returns its exit status;
// without a display, or when the module cannot be loaded, one line on standard error says
// to use /E and the status is 2.
int ApriFinestra(StatoShell& Stato);

}  // namespace qx
