// The text editor that shows a file: $VISUAL, else $EDITOR, else xdg-open. Each is a program
// started directly, without a shell, with an argument list.
#pragma once

#include <string>

namespace qx {

// True when one of the editors is an executable file: $VISUAL and $EDITOR when set and not
// empty (a name without "/" is looked up in the absolute folders of $PATH), then xdg-open.
// With `NuovoDocumento` only the editors that open a new, unnamed document when given no
// file count: xdg-open only opens files.
bool EsisteEditore(bool NuovoDocumento = false);
// Starts the first of those editors that can be started, with the absolute path of
// `Percorso` as its one argument (no argument at all when `Percorso` is "", a new document).
// The editor is not waited for; it is reaped when it ends, so it leaves no zombie. False when
// none could be started.
bool AvviaEditore(const std::string& Percorso);

}  // namespace qx
