// The program as a window: what a start-up without /E does when the window is built.
#pragma once

#include "shell/StatoShell.h"

namespace qx {

// A display that is named but cannot be opened: one line on standard error says to use /E.
inline constexpr const char* kTestoDisplayNonAperto =
    "Qendrix: impossibile aprire la finestra sul display; per eseguire il calcolo senza "
    "finestra usare /E, per esempio: qendrix /E /INP=<file dati>\n";

// Qt's own texts (the file dialog, the menus of the text fields) in the program's language,
// Italian, whatever the user's locale: the translations that Qt ships, installed into the
// application. False when they are not there (Qt's English texts stay).
bool CaricaTraduzioniQt();
// Opens the window system, loads Qt's translations and shows the window (MostraFinestra). Returns
// the exit status: that of MostraFinestra, or kEsitoNessunProgramma (and the line above) when the
// display cannot be opened.
int FinestraQendrix(StatoShell& Stato);
// Shows the main window for the state of start-up (options, paths, program code) until it is
// closed, with the message of an ini file that could not be read once it shows, with a private
// temporary folder when /TEM= gave none, removed at the end (after a fatal end only when empty).
// SIGINT, SIGTERM and SIGHUP end it, during a run as the run notices them (see
// FormQendrix::Interrompi). Needs the application object. Returns 0 when the window was closed,
// kEsitoFatale after a fatal end, kEsitoSegnale + the signal after a stop request.
int MostraFinestra(StatoShell& Stato);

}  // namespace qx
