// Showing the data file, the report or the ini file in the text editor, with the questions
// asked when the path is empty or names no file.
#pragma once

#include <string>

#include "library/base/Messaggi.h"

namespace qx {

enum class FileDaVisualizzare { Input, Output, Ini };

inline constexpr const char* kTitoloErroreVisualizzazione = "Errore nella visualizazione";
inline constexpr const char* kTitoloErroreApertura = "Errore nell'apertura del file";

// The message when no editor can be found or started, naming the editors tried (`Editori`,
// as EditoriProvati gives them; "indicato da VISUAL o EDITOR" when none was).
std::string TestoEditoreMancante(FileDaVisualizzare Quale, const std::string& Editori);

// Opens `Percorso` in the text editor (see AvviaEditore):
// 1. no editor: the warning TestoEditoreMancante, nothing else;
//    a path that is there but names a folder or another kind of file than an ordinary one:
//    a warning that says so, nothing else;
// 2. an empty path (input and output only): the question whether to make a new document,
//    whose OK starts the editor with no file;
// 3. no file at the path: the question whether to create it, whose OK creates it empty
//    (never over anything that appeared meanwhile) and then opens it;
// 4. otherwise the editor opens the file.
// A file that cannot be created is reported, and the editor is not started. The system's
// reasons come in the language of `msg` (Messaggi::Motivo).
void VisualizzaFile(FileDaVisualizzare Quale, const std::string& Percorso, Messaggi& msg);

}  // namespace qx
