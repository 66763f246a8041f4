#include "shell/Avvio.h"

#include <cstdio>
#include <exception>

#include "library/base/FineFatale.h"
#include "library/base/Interruzione.h"
#include "library/base/TestoNumero.h"
#include "shell/Aiuto.h"
#include "shell/EseguiCalcolo.h"
#include "shell/FileIni.h"
#include "shell/FileSistema.h"
#include "shell/Opzioni.h"
#include "shell/RigaComando.h"

namespace qx {

namespace {

// After the usage text, in a build without the window.
constexpr const char* kSenzaFinestra =
    "\nQuesta versione di qendrix non ha la finestra: il calcolo si esegue con /E.\n";

}  // namespace

void Avvio(StatoShell& Stato, const std::vector<std::string>& Argomenti) {
  Stato.Separatore = SeparatoreDecimaleUtente();
  LeggiDirProgramma(Stato.PathProgramma);
  OpzioniDefault(Stato.Opzioni);
  LeggiFileIni(Stato.Opzioni, Stato.FI, Stato.FO, Stato.PathProgramma, Stato.MotivoIni,
               Stato.Lingua.Locale());
  LeggiRigaComando(Stato.Opzioni, Stato.FI, Stato.FO, Stato.DirTemp, Stato.Tipo, Stato.Esegui,
                   Argomenti);
}

int Qendrix(const std::vector<std::string>& Argomenti, Messaggi& msg, const Finestra& finestra) {
  // Help and version answer before anything else is read, in every build.
  if (const Informazione i = InformazioneRichiesta(Argomenti); i != Informazione::Nessuna)
    return MostraInformazione(i);
  StatoShell s;
  Avvio(s, Argomenti);
  // A mistyped switch is ignored, but not without a word.
  for (const std::string& riga : ArgomentiIgnorati(Argomenti)) {
    std::fwrite(riga.data(), 1, riga.size(), stderr);
    std::fputc('\n', stderr);
  }
  std::fflush(stderr);
  return EseguiAvviato(s, msg, finestra);
}

int EseguiAvviato(StatoShell& s, Messaggi& msg, const Finestra& finestra) {
  msg.ImpostaLingua(s.Lingua.Locale());
  // Settings that could not be read are not replaced by the defaults without a word: a run
  // from the command line would analyse the frame with other options than the user set.
  if (s.Esegui && !s.MotivoIni.empty()) {
    msg.Avviso(kTitoloErroreIni,
               TestoErroreIni(PercorsoFileIni(s.PathProgramma), s.MotivoIni, true));
    return kEsitoErrore;
  }
  if (!s.Esegui) {
    if (finestra) return finestra(s);
    if (!s.MotivoIni.empty())
      msg.Avviso(kTitoloErroreIni,
                 TestoErroreIni(PercorsoFileIni(s.PathProgramma), s.MotivoIni, false));
    std::fputs((TestoUso(s.PathProgramma) + kSenzaFinestra).c_str(), stderr);
    return kEsitoNessunProgramma;
  }
  InstallaGestoriInterruzione();
  // Without /TEM= the run gets a private folder; one given by /TEM= is used as it is.
  const bool privata = s.DirTemp.empty();
  if (privata) ImpostaDirTemp(s.DirTemp);
  int esito;
  try {
    esito = EseguiInterrompibile(s.Opzioni, s.FI, s.FO, s.DirTemp, s.Tipo, s.Separatore, msg);
  } catch (...) {
    // A fatal end leaves the temporary files in place (its message names the folder); an
    // empty private folder goes.
    if (privata) RimuoviDirTemp(s.DirTemp, false);
    throw;
  }
  // Every other end removes the private folder with everything in it: after a normal end
  // nothing is left there, after a refusal of the data the report holds the echo of what was
  // read and the frames' files help nobody, and of a run stopped on request nothing is worth
  // keeping.
  if (privata) RimuoviDirTemp(s.DirTemp, true);
  return esito;
}

int EseguiProtetto(Messaggi& msg, const std::function<int()>& Corpo) {
  try {
    return Corpo();
  } catch (const std::exception& e) {
    // ErroreFatale, or a frame too large for the memory: say so plainly.
    msg.Fatale(TestoFineFatale(e));
  }
  // What the run left behind, after the message that ended it.
  msg.MostraNoteRinviate();
  std::fflush(nullptr);
  return kEsitoFatale;
}

}  // namespace qx
