// What every reader of a run works on: the run's files, the message layer, the token reader
// and the echo list; and the record of the result values that did not fit their pictures,
// which the printers of the run add to. Each driver owns one for its run and passes it to the
// readers explicitly.
//
// A reader that refuses a datum throws DatiRifiutati (InterrompiLettura, or the end of the data
// file in LeggiDato); the driver catches it in one place and hands it to MostraRifiuto.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "library/base/Archivi.h"
#include "library/base/CampiTraboccati.h"
#include "library/base/FineAnticipata.h"
#include "library/base/Messaggi.h"
#include "library/base/TestoNumero.h"
#include "library/dati/LettoreDati.h"
#include "library/dati/ListaEco.h"

namespace qx {

struct StatoLettura {
  StatoLettura(FileCalcolo& f, Messaggi& m, char separatore = '.')
      : file(f), msg(m), sep(separatore) {}
  FileCalcolo& file;
  Messaggi& msg;
  char sep;  // decimal separator of echo and report lines (the user's locale)
  LettoreDati lettore;
  ListaEco eco;
  CampiTraboccati Traboccati;  // result values printed (report or tables) as a field of "+"
  bool ReportChiuso = false;   // the report was closed whole at the run's normal end
};

// A number as the echo lines write it: TestoNumero with the run's decimal separator.
inline std::string Eco(const StatoLettura& S, double v) {
  return TestoNumero(v, S.sep);
}

namespace dettaglio {
// A piece of an echo line: a text as it is, a number as Eco writes it.
template <class P>
void PezzoEco(std::string& riga, char sep, const P& pezzo) {
  if constexpr (std::is_arithmetic_v<P>) {
    static_assert(!std::is_same_v<P, char>, "a single character: a text, or a number?");
    AccodaNumero(riga, static_cast<double>(pezzo), sep);
  } else {
    riga += std::string_view(pezzo);
  }
}
}  // namespace dettaglio

// Appends the pieces of an echo line to `riga`: texts as they are, numbers as Eco writes them.
template <class... Pezzi>
void AccodaEco(const StatoLettura& S, std::string& riga, const Pezzi&... pezzi) {
  (dettaglio::PezzoEco(riga, S.sep, pezzi), ...);
}
// One echo line of the pieces, built in `riga`: a buffer that a reader keeps for all its
// records, so that a line per node or member costs no string of its own.
template <class... Pezzi>
void RigaEco(StatoLettura& S, std::string& riga, const Pezzi&... pezzi) {
  riga.clear();
  AccodaEco(S, riga, pezzi...);
  AggiungiEco(S.eco, riga);
}

// Title of the box of every data refusal.
inline constexpr const char* kTitoloErroreCalcolo = "Errore durante l'esecuzione del calcolo";
// Title and text of the message for a data file or report that cannot be opened, read or
// written.
inline constexpr const char* kTitoloErroreFile = "Errore nell'aperture dei files";
inline constexpr const char* kTestoErroreFile =
    "Attenzione si è verificato un errore nell'accesso o nella lettura dei files di input o di "
    "output: impossibile effettuare il calcolo";
// Title and text of the message for a report that was opened but could not be written whole
// (a full disk), after the analysis ran.
inline constexpr const char* kTitoloErroreScrittura = "Errore nella scrittura del file";
inline constexpr const char* kTestoErroreScrittura =
    "Attenzione si è verificato un errore nella scrittura del file di output: il report è "
    "incompleto";
// `testo` (kTestoErroreFile unless given) completed with the file and the reason, so that the
// engineer knows what to fix: " (file \"<percorso>\": <motivo>)", or " (<motivo>)" when no
// file was named.
std::string TestoErroreFile(const std::string& percorso, const std::string& motivo,
                            const char* testo = kTestoErroreFile);

// A driver's opening: the data file FI read, the report FO emptied, the token reader reset.
// False, with the file-access message shown and both files closed, when either cannot be
// opened. The system's reasons come in the language of the message layer (Messaggi::Motivo).
bool ApriFileCalcolo(StatoLettura& S, const std::string& FI, const std::string& FO);
// A driver's normal end: the data file (with its echo list) and the report closed; false, with
// the write-failure message (kTitoloErroreScrittura) shown, when the report could not be
// written whole.
bool ChiudiFileCalcolo(StatoLettura& S);

// The next field of the data file (see LettoreDati). At the end of the file the run is
// refused with the incomplete-file message (its own title), Testo empty.
void LeggiDato(StatoLettura& S, std::string& Testo);
// The next field converted to a number (NumeroDelCampo); Valore is 0 when the field is refused.
void LeggiNumero(StatoLettura& S, double& Valore);
// The numeric value of a field already read and taken as a number. A field that is not
// wholly a number (SoloNumero: "l00", "5O", "nan", "+-50", "5e") is a typing mistake that
// would silently read as another value, and a value beyond the range of a double would make
// every result meaningless: both are refused with InterrompiLettura, the first naming the
// field and its line; Valore is then 0. An empty field reads as 0.
void NumeroDelCampo(const StatoLettura& S, const std::string& Testo, double& Valore);
// The value of the number a field begins with (ValoreNumerico: 0 for a word), for the parts
// of text fields that their readers take as numbers whatever follows; a value beyond the
// range of a double is refused as in NumeroDelCampo.
void ValoreDelCampo(const std::string& Testo, double& Valore);
// True while the data file holds at least one more field with text (not only blanks): a
// driver goes on reading load schemes while this holds. Reads nothing.
bool AltriDati(const StatoLettura& S);
// When the run has been asked to stop (SegnaleRicevuto): the report (when open) gets the
// line of Interruzione, and Interruzione is thrown. Called between the steps of a run:
// at every field read, at the start of every load scheme and before the report is closed,
// when every line written so far is whole.
void ControllaInterruzione(const StatoLettura& S);
// Writes the echo list into the report (when open) and closes the data file and the report.
void StampaEco(StatoLettura& S);
// A reader's refusal of bad data: throws DatiRifiutati with `testo`, to be shown in a warning
// box titled kTitoloErroreCalcolo.
[[noreturn]] void InterrompiLettura(const std::string& testo);
// What a driver does with a refusal it has caught: the warning box with the refusal's title
// and text, then the echo list into the report and the files closed (StampaEco).
void MostraRifiuto(StatoLettura& S, const DatiRifiutati& Rifiuto);
// What a driver does with every other end (called in its handler, the exception being
// handled): a fatal end writes its message (TestoFineFatale), and `Nota` when there is one, as
// the last lines of the report, which is closed (a report already closed whole at the normal
// end gets them added at its end); then the same exception goes on, or, with a `Nota`, an
// ErroreFatale of the message and the note, so that the top level shows both. A run stopped
// on request has written its line already (ControllaInterruzione) and goes on as it is.
[[noreturn]] void ChiudiFineFatale(StatoLettura& S, const std::string& Nota = "");

}  // namespace qx
