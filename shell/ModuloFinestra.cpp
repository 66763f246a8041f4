#include "shell/ModuloFinestra.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/EseguiCalcolo.h"
#include "shell/FileSistema.h"

namespace qx {

namespace {

bool Impostata(const char* variabile) {
  const char* v = std::getenv(variabile);
  return v && *v;
}

int FinestraMancante(const std::string& motivo) {
  const std::string riga = kTestoFinestraMancante + motivo +
                           "); per eseguire il calcolo senza finestra usare /E, per esempio: "
                           "qendrix /E /INP=<file dati>\n";
  std::fputs(riga.c_str(), stderr);
  return kEsitoNessunProgramma;
}

}  // namespace

std::string PercorsoModuloFinestra(const std::string& PathProgramma) {
  const std::string accanto = PathProgramma + "/" + kNomeModuloFinestra;
  if (EsisteFile(accanto)) return accanto;
  // QX_MODULO_INSTALLATO: the way from the installed program's folder to the module's.
  const std::string installato =
      PathProgramma + "/" + QX_MODULO_INSTALLATO + "/" + kNomeModuloFinestra;
  return EsisteFile(installato) ? installato : accanto;
}

bool DisplayPresente() {
  return Impostata("DISPLAY") || Impostata("WAYLAND_DISPLAY") || Impostata("QT_QPA_PLATFORM");
}

int ApriFinestra(StatoShell& Stato) {
  if (!DisplayPresente()) {
    std::fputs(kTestoSenzaDisplay, stderr);
    return kEsitoNessunProgramma;
  }
  if (Stato.PathProgramma.empty()) return FinestraMancante("cartella del programma sconosciuta");
  // Only the module of this executable, by its full path: never one found by a search.
  const std::string modulo = PercorsoModuloFinestra(Stato.PathProgramma);
  void* h = ::dlopen(modulo.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) return FinestraMancante(::dlerror());
  auto finestra = reinterpret_cast<FunzioneFinestra>(::dlsym(h, kFunzioneModuloFinestra));
  if (!finestra) return FinestraMancante(::dlerror());
  // The module stays loaded until the process ends: the toolkit's own exit handlers live
  // in the libraries it brought.
  return finestra(&Stato);
}

}  // namespace qx
