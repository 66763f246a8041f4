// The file checks of one run and the default report name.
#pragma once

#include <locale.h>

#include <string>

#include "library/dati/StatoLettura.h"

namespace qx {

// The message of a failed file check: kTitoloErroreFile and kTestoErroreFile, completed
// with the file and the reason.

// Sets `FO` to the default report name for `FI`: the folder part as typed; when the last
// path component holds a dot, that component without the text from its last dot on, upper
// case, followed by ".OUT" (and "PUT" more when that gives `FI` again in other letter case);
// else `FI` followed by ".out". A path without any "/" also gets ".out".
void NomeFileOutput(const std::string& FI, std::string& FO);
// The checks before a run. ok is true when `FI` names an ordinary, readable, non-empty file,
// `FO` (derived by NomeFileOutput when empty) is not the same file as `FI`, and the report
// can be written: an existing report is an ordinary file that is not read-only and opens
// for writing (it is not emptied here), a missing one is created empty. Nothing is changed
// when a check fails.
void VerificaFile(const std::string& FI, std::string& FO, bool& ok);
// The same; on a failure `Testo` receives the file-access message naming the file and the
// reason (TestoErroreFile), the system's reasons in the language of `Lingua` (LinguaUtente),
// else it is emptied.
void VerificaFile(const std::string& FI, std::string& FO, bool& ok, std::string& Testo,
                  locale_t Lingua = static_cast<locale_t>(0));

}  // namespace qx
