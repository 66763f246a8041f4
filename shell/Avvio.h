// Start-up of the program and the command-line run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library/base/Messaggi.h"
#include "shell/StatoShell.h"

namespace qx {

// The start-up sequence up to the temporary folder: the program's folder, the option
// defaults, the ini file of that folder (why it could not be read into MotivoIni), then the
// command line `Argomenti` (the arguments after the program's name).
void Avvio(StatoShell& Stato, const std::vector<std::string>& Argomenti);
// The window, when the program has one: shown for the state of start-up, it gives the exit
// status.
using Finestra = std::function<int(StatoShell&)>;
// What follows start-up, the system's reasons of its messages in the user's language. With
// /E: when the ini file could not be read (MotivoIni) its message and status 1, before
// anything is analysed; else one run (a private temporary folder when /TEM= gives none,
// removed at the normal end) and its outcome as exit status. Without /E the window
// `finestra`, or without one the usage text on standard error and status 2.
int EseguiAvviato(StatoShell& Stato, Messaggi& msg, const Finestra& finestra = {});
// The whole life of the process: the usage text or the version when an argument asks for
// one (InformazioneRichiesta); else Avvio, one line on standard error for every argument
// that is ignored (ArgomentiIgnorati), then EseguiAvviato.
int Qendrix(const std::vector<std::string>& Argomenti, Messaggi& msg,
            const Finestra& finestra = {});
// Runs `Corpo` and returns its status; a fatal end (ErroreFatale, or any other exception
// that escapes the program) is shown through `msg`, followed by the notes the run left
// (Messaggi::RinviaNota), and gives status 3.
int EseguiProtetto(Messaggi& msg, const std::function<int()>& Corpo);

}  // namespace qx
