/*
 * Checks what stands at a path, asks before making anything new, and then starts the editor. The
 * checks run from the most general obstacle to the most specific, and each refusal returns at
 * once, so the editor starts only when all have passed. Every failure reaches the user through the
 * `Messaggi` object, as nothing is returned to the caller.
 */
#include "shell/VisualizzaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shell/Editore.h"
#include "shell/FileSistema.h"

namespace qx {

namespace {

// Ini leaves the switch by break, so the final return serves it and also ends the function for a
// value outside the enumeration.
const char* Nome(FileDaVisualizzare quale) {
  switch (quale) {
    case FileDaVisualizzare::Input:
      return "input";
    case FileDaVisualizzare::Output:
      return "output";
    case FileDaVisualizzare::Ini:
      break;
  }
  return "inizializazione";
}

// Creates an empty file at `percorso`; true also when an ordinary file appeared there in the
// meantime (it is left as it is). On a failure `motivo` holds the system's reason.
bool CreaVuoto(const std::string& percorso, std::string& motivo, const Messaggi& msg) {
  // O_EXCL makes open fail with EEXIST instead of opening what is already there, so existing
  // content is never touched. The process's umask narrows mode 0666.
  const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  // Saved at once, because the stat inside EsisteFile may overwrite errno.
  const int errore = errno;
  // EEXIST also comes from a folder or a dangling symbolic link; EsisteFile is false for these, so
  // they are reported as failures.
  if (errore == EEXIST && EsisteFile(percorso)) return true;
  motivo = msg.Motivo(errore);
  return false;
}

}  // namespace

std::string TestoEditoreMancante(FileDaVisualizzare Quale, const std::string& Editori) {
  return "Attenzione non è stato trovato il file " +
         (Editori.empty() ? std::string("indicato da VISUAL o EDITOR") : Editori) +
         ": impossibile visualizzare il file di " + Nome(Quale);
}

void VisualizzaFile(FileDaVisualizzare Quale, const std::string& Percorso, Messaggi& msg) {
  const std::string nome = Nome(Quale);
  // Tested first, so that no question is asked and no file created when there is no editor to show
  // it.
  if (!EsisteEditore()) {
    msg.Avviso(kTitoloErroreVisualizzazione, TestoEditoreMancante(Quale, EditoriProvati()));
    return;
  }
  // A folder is not offered as a new document: it cannot become one.
  struct stat st;
  if (!Percorso.empty() && ::stat(Percorso.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    msg.Avviso(kTitoloErroreApertura, "Attenzione il percorso \"" + Percorso + "\" " +
                                          MotivoNonOrdinario(st.st_mode) +
                                          ": impossibile visualizzare il file di " + nome);
    return;
  }
  // An empty Ini path takes the second branch instead: EsisteFile is false for "", and after a yes
  // the creation fails and is reported.
  if (Percorso.empty() && Quale != FileDaVisualizzare::Ini) {
    if (!msg.Domanda(kTitoloErroreApertura, "Attenzione non è stato specificato il file di " +
                                                nome + ": creare un nuovo documento?"))
      return;
  } else if (!EsisteFile(Percorso)) {
    if (!msg.Domanda(kTitoloErroreApertura, "Attenzione non è stato trovato il file di " + nome +
                                                ": creare un nuovo documento?"))
      return;
    std::string motivo;
    if (!CreaVuoto(Percorso, motivo, msg)) {
      msg.Avviso(kTitoloErroreApertura, "Attenzione non è stato possibile creare il file di " +
                                            nome + " (" + motivo +
                                            "): impossibile visualizzare il file di " + nome);
      return;
    }
  }
  // An editor found earlier may still fail to start, hence a second warning here.
  if (!AvviaEditore(Percorso))
    msg.Avviso(kTitoloErroreVisualizzazione,
               TestoEditoreMancante(Quale, EditoriProvati(Percorso.empty())));
}

}  // namespace qx
