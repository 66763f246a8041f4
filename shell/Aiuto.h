// Help and version, as on any command-line tool: --help, -h or /? print the usage text, which
// lists every switch, and --version the program's version, on standard output.
#pragma once

#include <string>
#include <vector>

namespace qx {

// The program's version, as the About box shows it.
inline constexpr const char* kVersione = "3.1.2";

// What the command line asks before anything else.
enum class Informazione { Nessuna, Uso, Versione };

// --help, -h and /? ask for the usage text, --version for the version; each counts only as a
// whole argument (in any letter case), so that a path is never taken for one. The first such
// argument decides; with none the result is Nessuna.
Informazione InformazioneRichiesta(const std::vector<std::string>& Argomenti);
// The usage text: the forms of the command line, every switch with one line on what it does,
// where the settings come from (the ini file of `PathProgramma`, the program's folder), the
// exit statuses. Its first line begins "uso: qendrix /E /INP=".
std::string TestoUso(const std::string& PathProgramma);
// The line that --version prints.
std::string TestoVersione();
// Prints the usage text or the version on standard output and returns the exit status: 0, or
// 1 when standard output could not be written (a line on standard error says so).
int MostraInformazione(Informazione Richiesta);

}  // namespace qx
