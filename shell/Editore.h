// The text editor that shows a file: $VISUAL, else $EDITOR, else xdg-open. Each is a program
// started directly, without a shell, with an argument list. The value of $VISUAL and $EDITOR
// is split at blanks and tabs into the program and the arguments that come before the file
// ("code --wait", "emacsclient -t"); nothing in it is quoted, expanded or interpreted.
#pragma once

#include <string>

namespace qx {

// True when one of the editors is an executable file: $VISUAL and $EDITOR when set and not
// empty (a name without "/" is looked up in the absolute folders of $PATH), then xdg-open.
// With `NuovoDocumento` only the editors that open a new, unnamed document when given no
// file count: xdg-open only opens files.
bool EsisteEditore(bool NuovoDocumento = false);
// The programs of those editors, each named once in the order they are tried, joined by
// " o " ("code o xdg-open"); "" when there is none.
std::string EditoriProvati(bool NuovoDocumento = false);
// Starts the first of those editors that can be started, with its own arguments and then the
// absolute path of `Percorso` (only its own arguments when `Percorso` is "", a new document).
// The editor is not waited for; it is reaped when it ends, so it leaves no zombie. False when
// none could be started.
bool AvviaEditore(const std::string& Percorso);

}  // namespace qx
