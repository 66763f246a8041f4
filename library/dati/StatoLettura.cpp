/*
 * Opens and closes the files of a run and hands its readers fields and numbers. LeggiNumero takes
 * a field through LeggiDato, then NumeroDelCampo checks its form and ValoreDelCampo its range. A
 * failed read shows a message, sets Errore to 1, writes the echo list into the report and closes
 * the files, so a reader must stop once Errore is 1. A stop request instead leaves by an
 * exception.
 */
#include "library/dati/StatoLettura.h"

#include <cerrno>
#include <cmath>
#include <system_error>

#include "library/base/Interruzione.h"
#include "library/base/TestoNumero.h"

namespace qx {

namespace {
constexpr const char* kFileIncompleto = "Lettura dati impossibile: il File dati è incompleto";
constexpr const char* kTitoloLettura = "Errore durante la lettura del file dati";
constexpr const char* kNumeroFuoriLimiti =
    "Esecuzione interrotta: Un numero del file dati è fuori dai limiti ammessi";
}  // namespace

std::string TestoErroreFile(const std::string& percorso, const std::string& motivo) {
  if (percorso.empty()) return std::string(kTestoErroreFile) + " (" + motivo + ")";
  return std::string(kTestoErroreFile) + " (file \"" + percorso + "\": " + motivo + ")";
}

std::string MotivoSistema(int errore) {
  if (errore == 0) return "errore di accesso al file";  // the system gave no reason
  return std::generic_category().message(errore);
}

bool ApriFileCalcolo(StatoLettura& S, const std::string& FI, const std::string& FO) {
  const bool dati = S.file.ApriLettura(1, FI);
  // The report is opened only after the data file, so a wrong data file name does not empty an
  // existing report.
  const bool report = dati && S.file.ApriScrittura(2, FO);
  if (!report) {
    // Saved before the files are closed, since closing may change errno.
    const int errore = errno;
    S.file.ChiudiTutti();
    S.msg.Avviso(kTitoloErroreFile, TestoErroreFile(dati ? FO : FI, MotivoSistema(errore)));
    return false;
  }
  S.lettore.Inizializza();
  S.Errore = 0;
  return true;
}

bool ChiudiFileCalcolo(StatoLettura& S) {
  // Comes before any closing, so that the interruption line can still go into the report.
  ControllaInterruzione(S);
  S.file.Chiudi(1);
  // The report is already closed after a refused read, which was announced then; nothing is left
  // to check.
  if (!S.file.Aperto(2)) return true;
  FileUscita& report = S.file.Scrittura(2);
  // Closed through the report itself to learn whether the writing succeeded; its path and error
  // are read before the slot is released.
  if (!report.Chiudi()) {
    S.msg.Avviso(kTitoloErroreFile,
                 TestoErroreFile(report.Percorso(), MotivoSistema(report.ErroreSistema())));
    S.file.Chiudi(2);
    return false;
  }
  S.file.Chiudi(2);
  return true;
}

void LeggiDato(StatoLettura& S, std::string& Testo) {
  // The incoming text matters: this word is a command that resets the token reader and consumes no
  // field.
  if (Testo == "Inizializza") {
    S.lettore.Inizializza();
    return;
  }
  ControllaInterruzione(S);
  Testo.clear();
  if (!S.file.Aperto(1) || !S.lettore.Prossimo(S.file.Lettura(1), Testo)) {
    S.msg.Avviso(kTitoloLettura, kFileIncompleto);
    S.Errore = 1;
    StampaEco(S, 2);
  }
}

void LeggiNumero(StatoLettura& S, double& Valore) {
  std::string testo;
  LeggiDato(S, testo);
  Valore = 0.0;
  // LeggiDato has already shown its message; going on would convert the empty text as a valid 0.
  if (S.Errore == 1) return;
  NumeroDelCampo(S, testo, Valore);
}

bool NumeroDelCampo(StatoLettura& S, const std::string& Testo, double& Valore) {
  // Checked before converting, because ValoreNumerico would read "5O" as 5 without complaint.
  if (!SoloNumero(Testo)) {
    Valore = 0.0;
    InterrompiLettura(S, "Esecuzione interrotta: Il campo \"" + Testo + "\" della riga " +
                             TestoNumeroMessaggio(S.lettore.Riga()) +
                             " del file dati non è un numero");
    return false;
  }
  return ValoreDelCampo(S, Testo, Valore);
}

bool ValoreDelCampo(StatoLettura& S, const std::string& Testo, double& Valore) {
  Valore = ValoreNumerico(Testo);
  // Only overflow is refused; a value too small for a double has become 0 and passes.
  if (std::isfinite(Valore)) return true;
  Valore = 0.0;
  InterrompiLettura(S, kNumeroFuoriLimiti);
  return false;
}

void ControllaInterruzione(const StatoLettura& S) {
  const int segnale = SegnaleRicevuto();
  if (segnale == 0) return;
  const Interruzione fine(segnale);
  if (S.file.Aperto(2)) S.file.Scrittura(2).Riga(fine.what());
  throw fine;
}

bool AltriDati(const StatoLettura& S) {
  ControllaInterruzione(S);
  if (!S.file.Aperto(1)) return false;
  return S.lettore.AltriCampi(S.file.Lettura(1));
}

void StampaEco(StatoLettura& S, int NumFile) {
  if (S.file.Aperto(NumFile)) {
    FileUscita& out = S.file.Scrittura(NumFile);
    for (std::size_t i = 0; i < S.eco.NumeroRighe(); ++i) out.Riga(S.eco.Riga(i));
  }
  // Runs even when the report is not open, so the data file is closed too. Errore is left to the
  // caller.
  S.file.ChiudiDaA(1, 5);
}

void InterrompiLettura(StatoLettura& S, const std::string& testo) {
  S.msg.Avviso(kTitoloErroreCalcolo, testo);
  S.Errore = 1;
  StampaEco(S, 2);
}

}  // namespace qx
