// The ini file "qendrix.ini" in the program's folder: lines KEY=value with the keys OUTRID,
// CALCRIG, SOVRCQC, DEFEST, DEFTAG, SISTINT (flags) and FILEINP, FILEOUT (paths). Read once
// at start-up, never written.
#pragma once

#include <locale.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "library/base/OpzioniCalcolo.h"

namespace qx {

// Applies one line: the first key, in the order above, that stands anywhere in the
// upper-cased line before its first "=" takes the line. A flag becomes true when the line
// holds TRUE in any case, else false; a path takes the text after the first "=", blanks
// trimmed at both ends and a trailing CR dropped, case as written.
void ApplicaRigaIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                    std::string_view Riga);
// Applies every line of a text, in order (later lines overwrite earlier ones).
void ApplicaTestoIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO, std::string Testo);
// The path of the ini file of `Cartella` (the program's folder); "" when `Cartella` is "".
std::string PercorsoFileIni(const std::string& Cartella);
// The largest ini file that is read: a real one holds a few short lines.
inline constexpr std::size_t kMassimoFileIni = std::size_t{1} << 20;
// Applies the file "qendrix.ini" of `Cartella`. A missing file (or an empty folder name)
// changes nothing and shows nothing. A file that is there but cannot be read whole (a folder,
// no permission, an I/O error) or is larger than kMassimoFileIni changes nothing either, and
// `Motivo` receives the reason, the system's own in the language of `Lingua` (LinguaUtente);
// else `Motivo` is emptied.
void LeggiFileIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                  const std::string& Cartella, std::string& Motivo,
                  locale_t Lingua = static_cast<locale_t>(0));

// The message for an ini file that could not be read, naming the file and the reason: for a
// command-line run, which then ends without analysing anything (`Calcolo`), or for the window,
// which goes on without the file's settings.
inline constexpr const char* kTitoloErroreIni = "Errore nella lettura del file di inizializazione";
std::string TestoErroreIni(const std::string& Percorso, const std::string& Motivo, bool Calcolo);

}  // namespace qx
