/*
 * Carries one run from the file checks to an exit status. EseguiCalcolo checks the files, has the
 * program type settled and hands over to one of three drivers; EseguiInterrompibile wraps it and
 * turns a stop signal, whether thrown as Interruzione or still pending at the end, into a message
 * and a status of its own.
 */
#include "shell/EseguiCalcolo.h"

#include "library/base/Interruzione.h"
#include "plane_generic/CalcolaGen.h"
#include "plane_rect/CalcolaRet.h"
#include "shell/ControlloFile.h"
#include "shell/SceltaProgramma.h"
#include "space/CalcolaSpa.h"

namespace qx {

EsitoCalcolo EseguiCalcolo(const OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                           const std::string& DirTemp, std::string& Tipo, char Separatore,
                           Messaggi& msg) {
  bool ok = false;
  std::string guasto;
  // This comes first because it may fill an empty FO, which the drivers then receive as the
  // report's path.
  VerificaFile(FI, FO, ok, guasto, msg.Lingua());
  if (!ok) {
    msg.Avviso(kTitoloErroreFile, guasto);
    return kEsitoErrore;
  }
  std::string Intestazione;
  TipoFileInput(FI, Tipo, Intestazione, msg);
  if (Tipo.empty()) return kEsitoNessunProgramma;  // no choice: the run ends silently
  if (Tipo == "GEN")
    return CalcolaGen(Opzioni, FI, FO, Tipo, Intestazione, Separatore, msg) ? kEsitoNormale
                                                                            : kEsitoErrore;
  if (Tipo == "RET")
    return CalcolaRet(Opzioni, FI, FO, Tipo, Intestazione, Separatore, msg) ? kEsitoNormale
                                                                            : kEsitoErrore;
  // Reached by every non-empty Tipo other than GEN and RET, so a new type needs its own test
  // above.
  return CalcolaSpa(Opzioni, FI, FO, DirTemp, Tipo, Intestazione, Separatore, msg) ? kEsitoNormale
                                                                                   : kEsitoErrore;
}

int EseguiInterrompibile(const OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                         const std::string& DirTemp, std::string& Tipo, char Separatore,
                         Messaggi& msg) {
  // 0 stands for no signal; the two tests after the try block rely on it.
  int segnale = 0;
  std::string testo;
  EsitoCalcolo esito = kEsitoNormale;
  try {
    esito = EseguiCalcolo(Opzioni, FI, FO, DirTemp, Tipo, Separatore, msg);
    // A request that came after the run's last step still ends the program; the report was
    // written whole.
    segnale = SegnaleRicevuto();
    // The exception is built only for its text and is not thrown.
    if (segnale != 0) testo = Interruzione(segnale, Interruzione::Report::Completo).Testo();
  } catch (const Interruzione& e) {
    segnale = e.Segnale();
    testo = e.Testo();
  }
  if (segnale != 0) MessaggiConsole().Fatale(testo);
  // What the run left behind, after the message that ended it.
  msg.MostraNoteRinviate();
  // A signal overrides the run's own outcome, even kEsitoErrore: SIGTERM (15) gives 128 + 15 =
  // 143.
  return segnale == 0 ? esito : kEsitoSegnale + segnale;
}

}  // namespace qx
