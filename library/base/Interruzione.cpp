#include "library/base/Interruzione.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace qx {

namespace {

volatile std::sig_atomic_t g_segnale = 0;
// The write end of the pipe of ApriAvvisoInterruzione, -1 while there is none.
volatile std::sig_atomic_t g_avviso = -1;

extern "C" void GestoreInterruzione(int segnale) {
  if (g_segnale != 0) {
    // Still not noticed: the second request is obeyed at once.
    ::signal(segnale, SIG_DFL);
    ::raise(segnale);
    return;
  }
  g_segnale = segnale;
  const int fd = g_avviso;
  if (fd >= 0) {
    // write() is safe here; a full pipe already says that a signal came.
    const int errore = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    errno = errore;
  }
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

namespace {

const char* StatoDelReport(Interruzione::Report report) {
  switch (report) {
    case Interruzione::Report::NonScritto:
      return ": il report non è stato scritto";
    case Interruzione::Report::Completo:
      return ": il report è completo";
    case Interruzione::Report::Incompleto:
      break;
  }
  return ": il report è incompleto";
}

}  // namespace

Interruzione::Interruzione(int segnale, Report report)
    : FineAnticipata(std::string("CALCOLO INTERROTTO dal segnale ") + NomeSegnale(segnale) +
                     StatoDelReport(report)),
      segnale_(segnale) {}

void InstallaGestoriInterruzione() {
  struct sigaction sa = {};
  sa.sa_handler = GestoreInterruzione;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // file writes are not cut short by the signal
  for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

int ApriAvvisoInterruzione() {
  static const int lettura = [] {
    int fd[2];
    if (::pipe2(fd, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
    g_avviso = fd[1];
    return fd[0];
  }();
  return lettura;
}

int SegnaleRicevuto() {
  return g_segnale;
}

void RegistraSegnale(int segnale) {
  g_segnale = segnale;
}

}  // namespace qx
