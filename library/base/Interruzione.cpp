#include "library/base/Interruzione.h"

#include <signal.h>

#include <csignal>

namespace qx {

namespace {

volatile std::sig_atomic_t g_segnale = 0;

extern "C" void GestoreInterruzione(int segnale) {
  if (g_segnale != 0) {
    // Still not noticed: the second request is obeyed at once.
    ::signal(segnale, SIG_DFL);
    ::raise(segnale);
    return;
  }
  g_segnale = segnale;
}

const char* NomeSegnale(int segnale) {
  switch (segnale) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "sconosciuto";
  }
}

}  // namespace

Interruzione::Interruzione(int segnale)
    : segnale_(segnale),
      testo_(std::string("CALCOLO INTERROTTO dal segnale ") + NomeSegnale(segnale) +
             ": il report è incompleto") {}

void InstallaGestoriInterruzione() {
  struct sigaction sa = {};
  sa.sa_handler = GestoreInterruzione;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // file writes are not cut short by the signal
  for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

int SegnaleRicevuto() {
  return g_segnale;
}

void RegistraSegnale(int segnale) {
  g_segnale = segnale;
}

}  // namespace qx
