/*
 * Opens and closes the files of a run, hands out the fields of the data file and deals with
 * refusals, stops and fatal ends, all through one StatoLettura. Fields pass from LeggiDato to
 * NumeroDelCampo and ValoreDelCampo, and a refusal leaves as a DatiRifiutati exception, which
 * MostraRifiuto turns into a message and the echo list. ApriFileCalcolo has to come first, since
 * LeggiDato refuses and AltriDati gives false while the data file is closed.
 */
#include "library/dati/StatoLettura.h"

#include <cerrno>
#include <cmath>
#include <exception>

#include "library/base/FineFatale.h"
#include "library/base/Interruzione.h"
#include "library/base/TestoNumero.h"
#include "library/dati/TestoDati.h"

namespace qx {

namespace {
constexpr const char* kFileIncompleto = "Lettura dati impossibile: il File dati è incompleto";
constexpr const char* kTitoloLettura = "Errore durante la lettura del file dati";
constexpr const char* kNumeroFuoriLimiti =
    "Esecuzione interrotta: Un numero del file dati è fuori dai limiti ammessi";
}  // namespace

std::string TestoErroreFile(const std::string& percorso, const std::string& motivo,
                            const char* testo) {
  if (percorso.empty()) return std::string(testo) + " (" + motivo + ")";
  return std::string(testo) + " (file \"" + percorso + "\": " + motivo + ")";
}

bool ApriFileCalcolo(StatoLettura& S, const std::string& FI, const std::string& FO) {
  const bool dati = S.file.Dati.Apri(FI);
  // The report is opened only once the data file is, so a wrong data path does not empty an
  // existing report.
  const bool report = dati && S.file.Report.Apri(FO);
  if (!report) {
    // Saved before ChiudiTutti, whose system calls may change errno.
    const int errore = errno;
    S.file.ChiudiTutti();
    S.msg.Avviso(kTitoloErroreFile, TestoErroreFile(dati ? FO : FI, S.msg.Motivo(errore)));
    return false;
  }
  S.lettore.Inizializza();
  return true;
}

bool ChiudiFileCalcolo(StatoLettura& S) {
  // A stop must be noticed while the report is still open to take its line.
  ControllaInterruzione(S);
  S.file.Dati.Chiudi();
  S.eco = ListaEco();  // no reader runs after the data file is closed: its echo goes with it
  FileUscita& report = S.file.Report;
  if (!report.Aperto()) return true;
  if (!report.Chiudi()) {
    S.msg.Avviso(kTitoloErroreScrittura,
                 TestoErroreFile(report.Percorso(), S.msg.Motivo(report.ErroreSistema()),
                                 kTestoErroreScrittura));
    return false;
  }
  // Set only after a successful close: ChiudiFineFatale relies on it to reopen the report.
  S.ReportChiuso = true;
  return true;
}

void LeggiDato(StatoLettura& S, std::string& Testo) {
  // This word in Testo is a command, not a field: nothing is read and Testo keeps it.
  if (Testo == "Inizializza") {
    S.lettore.Inizializza();
    return;
  }
  ControllaInterruzione(S);
  Testo.clear();
  if (!S.file.Dati.Aperto() || !S.lettore.Prossimo(S.file.Dati, Testo))
    throw DatiRifiutati(kTitoloLettura, kFileIncompleto);
}

void LeggiNumero(StatoLettura& S, double& Valore) {
  std::string testo;
  Valore = 0.0;
  LeggiDato(S, testo);
  NumeroDelCampo(S, testo, Valore);
}

void NumeroDelCampo(const StatoLettura& S, const std::string& Testo, double& Valore) {
  // "12.5" ends here; "1E3" leaves Valore untouched and takes the full check below.
  if (NumeroSemplice(Testo, Valore)) return;  // most fields: no blanks, no exponent
  if (!SoloNumero(Testo)) {
    Valore = 0.0;
    InterrompiLettura("Esecuzione interrotta: Il campo \"" + TestoVisibile(Testo) +
                      "\" della riga " + TestoNumeroMessaggio(S.lettore.Riga(S.file.Dati)) +
                      " del file dati non è un numero");
  }
  ValoreDelCampo(Testo, Valore);
}

void ValoreDelCampo(const std::string& Testo, double& Valore) {
  // "1E400" becomes an infinity and is refused, while "1E-400" becomes 0 and passes.
  Valore = ValoreNumerico(Testo);
  if (std::isfinite(Valore)) return;
  Valore = 0.0;
  InterrompiLettura(kNumeroFuoriLimiti);
}

void ControllaInterruzione(const StatoLettura& S) {
  const int segnale = SegnaleRicevuto();
  if (segnale == 0) return;
  const Interruzione fine(segnale);
  if (S.file.Report.Aperto()) S.file.Report.Riga(fine.what());
  throw fine;
}

bool AltriDati(const StatoLettura& S) {
  ControllaInterruzione(S);
  if (!S.file.Dati.Aperto()) return false;
  return S.lettore.AltriCampi(S.file.Dati);
}

void StampaEco(StatoLettura& S) {
  FileUscita& out = S.file.Report;
  if (out.Aperto())
    for (std::size_t i = 0; i < S.eco.NumeroRighe(); ++i) out.Riga(S.eco.Riga(i));
  // The files are closed even when there was no open report to write to.
  S.file.ChiudiTutti();
}

void InterrompiLettura(const std::string& testo) {
  throw DatiRifiutati(kTitoloErroreCalcolo, testo);
}

void MostraRifiuto(StatoLettura& S, const DatiRifiutati& Rifiuto) {
  S.msg.Avviso(Rifiuto.Titolo(), Rifiuto.Testo());
  StampaEco(S);
}

void ChiudiFineFatale(StatoLettura& S, const std::string& Nota) {
  const std::exception_ptr fine = std::current_exception();
  std::string testo;
  try {
    // Rethrown only to sort it by type, which needs an exception being handled: without one the
    // program terminates.
    throw;
  } catch (const Interruzione&) {
    throw;
  } catch (const std::exception& e) {
    testo = TestoFineFatale(e);
  } catch (...) {
  }
  if (!Nota.empty()) testo += (testo.empty() ? "" : "\n") + Nota;
  // Nothing here may hide the end itself: a report that cannot take the lines is left as it is.
  try {
    S.file.Dati.Chiudi();
    FileUscita& report = S.file.Report;
    if (!report.Aperto() && S.ReportChiuso) report.Apri(report.Percorso(), true);
    if (report.Aperto() && !testo.empty()) report.Riga(testo);
    report.Chiudi();
  } catch (...) {
  }
  // The saved exception goes on with its own type; only a note replaces it with ErroreFatale.
  if (Nota.empty()) std::rethrow_exception(fine);
  throw ErroreFatale(testo);
}

}  // namespace qx
