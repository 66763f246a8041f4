// The window as the module that qendrix loads when it shows its window; the shell and the
// analysis it calls are those of the executable.
#include "shell/ModuloFinestra.h"
#include "shell/finestra/Finestra.h"

extern "C" __attribute__((visibility("default"))) int qx_finestra(qx::StatoShell* Stato) {
  return qx::FinestraQendrix(*Stato);
}
