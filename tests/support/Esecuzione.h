// Running a frame program in-process, as the end-to-end tests do: the data text written into a
// private folder that is the current one for the run (the result tables go there), the
// driver called, a fatal end caught as the top level catches it, and what the run left read
// back: the report, the result tables, the other files, the messages shown and the files it
// left open. The three programs' own entry points are in Programmi.h.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx::prova {

struct EsitoProgramma {
  int stato = -1;                  // 0 normal end, 1 failure with a message, 3 fatal end
  std::string fatale;              // the text of the fatal end
  std::vector<std::string> righe;  // the report (see RigheDi)
  std::map<std::string, std::vector<std::string>> tabelle;  // "OUTPUT.TRA" -> its lines
  std::vector<std::string> altri;  // names of the other files left in the folder, sorted
  int fileAperti = 0;              // files the run left open
  long long memoriaRimasta = 0;    // bytes of tables the run left held (LimiteMemoria)
  MessaggiRegistrati msg;
  OpzioniCalcolo opz;  // the caller's options after the run (a unit record never changes them)
};

// The first message of a run, or its fatal text ("" for neither).
std::string Messaggio(const EsitoProgramma& e);

// True when the notes of a run (MessaggiRegistrati::note) are the one that says its result
// tables were not written (known by its opening words: the shell's tests check all of it).
inline bool TabelleNonScritteDette(const EsitoProgramma& e) {
  return e.msg.note.size() == 1 &&
         e.msg.note[0].rfind("Le tabelle dei risultati di questo calcolo non sono state scritte: ",
                             0) == 0;
}

// What a run is given besides its data.
struct Corsa {
  Corsa(const OpzioniCalcolo& o = {}) : opz(o) {}  // NOLINT: a run is mostly its options
  OpzioniCalcolo opz;
  std::string report = "report.out";  // the report's name in the run's folder
  std::string fileDati;  // a data file read where it stands instead of the text, when given
  std::string DirTemp;   // the space frame's temporary folder; "" for the run's folder
  // A budget of that many bytes for the run's tables (beyond what the process holds when the
  // run starts); 0 for the machine's memory.
  std::size_t memoria = 0;
};

// A driver's call on the data file FI and the report FO, `DirTemp` the temporary folder.
using Calcolo =
    std::function<bool(const OpzioniCalcolo& opz, const std::string& FI, const std::string& FO,
                       const std::string& DirTemp, Messaggi& msg)>;

EsitoProgramma EseguiProgramma(const Calcolo& calcola, const std::string& dati,
                               const Corsa& corsa = {});

// A run with room for each of its tables but not for all of them together: first the run as it
// is, measuring the most its tables held together and the largest of them, then again under a
// budget halfway between the two.
struct ProvaMemoria {
  EsitoProgramma libera, limitata;
  std::size_t insieme = 0, tabella = 0, limite = 0;
};
ProvaMemoria EseguiSottoIlPicco(const Calcolo& calcola, const std::string& dati,
                                const Corsa& corsa = {});
// What such a run must show: the run as it is ends normally; under the budget it is refused
// before its tables exceed it (status 3, the memory message with its figures), its report is the
// free run's up to where it stopped and then the message (and a line beginning with `nota`
// after it, when not ""), and every table is given back.
void VerificaSottoIlPicco(const ProvaMemoria& p, const std::string& nota = "");

}  // namespace qx::prova
