// What every reader of a run works on: the numbered files, the message layer, the token
// reader, the echo list and the run's error flag; and the record of the result values that
// did not fit their pictures, which the printers of the run add to. Each driver owns one for
// its run and passes it to the readers explicitly.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/Messaggi.h"
#include "library/base/TestoNumero.h"
#include "library/dati/LettoreDati.h"
#include "library/dati/ListaEco.h"

namespace qx {

struct StatoLettura {
  StatoLettura(Archivi& f, Messaggi& m, char separatore = '.') : file(f), msg(m), sep(separatore) {}
  Archivi& file;
  Messaggi& msg;
  char sep;  // decimal separator of echo and report lines (the user's locale)
  LettoreDati lettore;
  ListaEco eco;
  int Errore = 0;              // 0 before the first failure, 1 after it
  CampiTraboccati Traboccati;  // result values printed (report or tables) as a field of "+"
};

// A number as the echo lines write it: TestoNumero with the run's decimal separator.
inline std::string Eco(const StatoLettura& S, double v) {
  return TestoNumero(v, S.sep);
}

// Title of the box of every data refusal.
inline constexpr const char* kTitoloErroreCalcolo = "Errore durante l'esecuzione del calcolo";
// Title and text of the message for a data file or report that cannot be opened, read or
// written.
inline constexpr const char* kTitoloErroreFile = "Errore nell'aperture dei files";
inline constexpr const char* kTestoErroreFile =
    "Attenzione si è verificato un errore nell'accesso o nella lettura dei files di input o di "
    "output: impossibile effettuare il calcolo";
// kTestoErroreFile completed with the file and the reason, so that the engineer knows what to
// fix: " (file \"<percorso>\": <motivo>)", or " (<motivo>)" when no file was named.
std::string TestoErroreFile(const std::string& percorso, const std::string& motivo);
// The system's own wording of error number `errore` (an errno value).
std::string MotivoSistema(int errore);

// A driver's opening: the data file FI as file 1, the report FO as file 2 (emptied), the
// token reader reset and Errore 0. False, with the file-access message shown and every file
// closed, when either cannot be opened.
bool ApriFileCalcolo(StatoLettura& S, const std::string& FI, const std::string& FO);
// A driver's normal end: files 1 and 2 closed; false, with the file-access message shown,
// when the report could not be written whole.
bool ChiudiFileCalcolo(StatoLettura& S);

// The next field of file 1 (see LettoreDati); on a failure Errore is 1 and Testo empty.
void LeggiDato(StatoLettura& S, std::string& Testo);
// The next field converted to a number (NumeroDelCampo); 0 after a failure.
void LeggiNumero(StatoLettura& S, double& Valore);
// The numeric value of a field already read and taken as a number. A field that is not
// wholly a number (SoloNumero: "l00", "5O", "nan", "+-50", "5e") is a typing mistake that
// would silently read as another value, and a value beyond the range of a double would make
// every result meaningless: both are refused with InterrompiLettura, the first naming the
// field and its line; Valore is then 0 and the result false. An empty field reads as 0.
bool NumeroDelCampo(StatoLettura& S, const std::string& Testo, double& Valore);
// The value of the number a field begins with (ValoreNumerico: 0 for a word), for the parts
// of text fields that their readers take as numbers whatever follows; a value beyond the
// range of a double is refused as in NumeroDelCampo.
bool ValoreDelCampo(StatoLettura& S, const std::string& Testo, double& Valore);
// True while the data file holds at least one more field with text (not only blanks): a
// driver goes on reading load schemes while this holds. Reads nothing.
bool AltriDati(const StatoLettura& S);
// When the run has been asked to stop (SegnaleRicevuto): the report (file 2, when open) gets
// the line of Interruzione, and Interruzione is thrown. Called between the steps of a run:
// at every field read, at the start of every load scheme and before the report is closed,
// when every line written so far is whole.
void ControllaInterruzione(const StatoLettura& S);
// Writes the echo list into file `NumFile` and closes files 1 to 5.
void StampaEco(StatoLettura& S, int NumFile);
// A reader's refusal of bad data: warning box titled kTitoloErroreCalcolo with `testo`,
// Errore = 1, echo list into the report (file 2), files 1 to 5 closed.
void InterrompiLettura(StatoLettura& S, const std::string& testo);

}  // namespace qx
