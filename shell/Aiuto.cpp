/*
 * Answers the requests for help and version, before any calculation. InformazioneRichiesta turns
 * the argument list into one request, and MostraInformazione builds the whole text for it in
 * memory, writes it to standard output and reports through its result whether the text got out.
 * The usage text is joined from three constant pieces, with one sentence in between that is made
 * at run time because it names the ini file. No state is kept between calls.
 */
#include "shell/Aiuto.h"

#include <cstdio>

#include "library/dati/TestoDati.h"
#include "shell/FileIni.h"
#include "shell/FileSistema.h"

namespace qx {

namespace {

// The forms of the command line; the first line stays as it always was.
constexpr const char* kForme =
    "uso: qendrix /E /INP=<file dati> [/OUT=<report>] [/TEM=<cartella>] [/PROG=GEN|RET|SPA]\n"
    "             [/OR|/NOR] [/RIG|/NRIG] [/S=CQC|/S=SRSS] [/DE|/NDE] [/DT|/NDT] [/SI|/ST]\n"
    "     qendrix [/INP=<file dati>] [/OUT=<report>] [altre opzioni]    apre la finestra\n"
    "     qendrix --help | -h | /?\n"
    "     qendrix --version\n"
    "\n"
    "Analisi statica e modale di telai piani e spaziali di edifici con il metodo degli\n"
    "spostamenti. La prima riga del file dati indica il programma: DUVARU telaio piano\n"
    "generico, RUVEDE telaio a maglie rettangolari, DIVEDA telaio spaziale.\n"
    "\n"
    "Opzioni: ognuna è un argomento a sé, in maiuscole o minuscole.\n";

// Every switch, one line each.
constexpr const char* kOpzioni =
    "  /E                 esegue il calcolo senza finestra, poi termina\n"
    "  /INP=<file dati>   il file dati da analizzare\n"
    "  /OUT=<report>      il report; senza, il nome viene dal file dati (dati/telaio.dat\n"
    "                     dà dati/TELAIO.OUT)\n"
    "  /TEM=<cartella>    la cartella, già esistente, dei file temporanei del telaio\n"
    "                     spaziale; senza, una privata sotto $TMPDIR (o /tmp), poi tolta\n"
    "  /PROG=GEN|RET|SPA  il programma, quando la prima riga del file dati non lo indica\n"
    "  /OR                output ridotto: senza le tabelle dei risultati di ogni modo\n"
    "  /NOR               output completo (predefinito)\n"
    "  /RIG               stampa la rigidezza di piano dei telai (predefinito)\n"
    "  /NRIG              senza la rigidezza di piano\n"
    "  /S=CQC             combinazione dei modi CQC (solo il telaio spaziale)\n"
    "  /S=SRSS            combinazione dei modi SRSS (predefinito)\n"
    "  /DE                con la deformazione estensionale dei pilastri (predefinito)\n"
    "  /NDE               pilastri inestensibili\n"
    "  /DT                con la deformazione a taglio delle aste\n"
    "  /NDT               senza la deformazione a taglio (predefinito)\n"
    "  /SI                Sistema Internazionale: E in N/mm2, forze in kN (predefinito)\n"
    "  /ST                sistema tecnico: E in kg/cm2, forze in t\n"
    "  --help, -h, /?     mostra questo testo ed esce\n"
    "  --version          mostra la versione ed esce\n"
    "\n"
    "Di una coppia vale la forma negativa: /NOR, /NRIG, /S=SRSS, /NDE, /NDT, /ST. Il telaio\n"
    "piano generico legge solo /OR, /DT e /SI; quello a maglie rettangolari tutte tranne\n"
    "/S=; la parola SISTINT o SISTEC del file dati vale su /SI e /ST.\n";

// These numbers repeat EsitoCalcolo and kEsitoSegnale of shell/EseguiCalcolo.h by hand, so a
// change there must be made here too. With n = 2 (SIGINT) the status is 130.
constexpr const char* kChiusura =
    "\n"
    "Stato d'uscita: 0 file dati analizzato fino alla fine, 1 errore nei file o nei dati,\n"
    "2 nessun programma o riga di comando inutilizzabile, 3 errore fatale del calcolo,\n"
    "128 + n fermato dal segnale n.\n"
    "Documentazione: man qendrix\n";

}  // namespace

// Scans from the left and stops at the first match, so "--version /?" gives Versione and "/?
// --version" gives Uso. An empty list gives Nessuna.
Informazione InformazioneRichiesta(const std::vector<std::string>& Argomenti) {
  for (const std::string& a : Argomenti) {
    // The argument is folded to upper case, so the literals below must be in upper case too: "-h"
    // is matched as "-H".
    const std::string m = Maiuscolo(a);
    if (m == "--HELP" || m == "-H" || m == "/?") return Informazione::Uso;
    if (m == "--VERSION") return Informazione::Versione;
  }
  return Informazione::Nessuna;
}

// An empty `PathProgramma` leaves no path to show, so the sentence on the settings describes the
// ini file in words instead.
std::string TestoUso(const std::string& PathProgramma) {
  std::string t = kForme;
  t += kOpzioni;
  t += "Le opzioni vengono dai valori predefiniti, poi dal file ";
  t += PathProgramma.empty() ? std::string("qendrix.ini della cartella del programma")
                             : PercorsoFileIni(PathProgramma);
  t += ",\npoi dalla riga di comando.\n";
  t += kChiusura;
  return t;
}

std::string TestoVersione() {
  return std::string("qendrix ") + kVersione + "\n";
}

// Richiesta must not be Nessuna: anything other than Versione prints the usage text. Qendrix calls
// this only after ruling Nessuna out.
int MostraInformazione(Informazione Richiesta) {
  std::string testo;
  if (Richiesta == Informazione::Versione) {
    testo = TestoVersione();
  } else {
    std::string cartella;
    // The program's folder serves only to name the ini file in the text; the ini file itself is
    // not read here.
    LeggiDirProgramma(cartella);
    testo = TestoUso(cartella);
  }
  // A short count means that part of the text was lost, but a full count is no proof of success,
  // since the bytes may still be in the buffer of stdout.
  const bool scritto = std::fwrite(testo.data(), 1, testo.size(), stdout) == testo.size();
  // The flush brings out errors that buffering hides: on a full disk fwrite can accept every byte
  // and fflush then fails, which gives status 1. ferror also catches an error left on the stream
  // earlier.
  if (std::fflush(stdout) == 0 && scritto && !std::ferror(stdout)) return 0;
  std::fputs("Qendrix: impossibile scrivere sullo standard output\n", stderr);
  return 1;
}

}  // namespace qx
