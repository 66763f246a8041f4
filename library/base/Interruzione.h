// A run, or the window, stopped on request (SIGINT, SIGTERM or SIGHUP).
//
// The signal handler only records the signal (and, for the window, writes one byte to a pipe:
// see ApriAvvisoInterruzione). The run notices it between its steps (when it reads the next
// field of the data file, starts a load scheme or closes its report: see
// ControllaInterruzione), ends its report with a line saying so and throws Interruzione; the
// top level removes the private temporary folder and ends with status 128 + the signal. The
// window, when no run is going on, notices the byte in the pipe and ends the same way. A
// second signal while the first waits to be noticed ends the process at once, as the signal
// does by default.
#pragma once

#include "library/base/FineAnticipata.h"

namespace qx {

// Installs the handler for SIGINT, SIGTERM and SIGHUP.
void InstallaGestoriInterruzione();
// The read end of a pipe (non-blocking, closed on exec) to which the handler writes one byte
// per signal, for an event loop that watches it; made on the first call, the same afterwards;
// -1 when no pipe can be made.
int ApriAvvisoInterruzione();
// The signal recorded by the handler, 0 when none.
int SegnaleRicevuto();
// What the handler does: records `segnale` (for tests; 0 forgets it).
void RegistraSegnale(int segnale);

}  // namespace qx
