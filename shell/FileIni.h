// The ini file "qendrix.ini" in the program's folder: lines KEY=value with the keys OUTRID,
// CALCRIG, SOVRCQC, DEFEST, DEFTAG, SISTINT (flags) and FILEINP, FILEOUT (paths). Read once
// at start-up, never written.
#pragma once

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
// Applies the file "qendrix.ini" of `Cartella`; a missing or unreadable file (or an empty
// folder name) changes nothing and shows nothing.
void LeggiFileIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                  const std::string& Cartella);

}  // namespace qx
