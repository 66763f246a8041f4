// The text files of a run: its data file, read whole, and its report (FileCalcolo); the
// same kinds serve the shell's short reads and writes and the result tables.
//
// An input file is read whole into memory and consumed from a position, so line input and
// comma-delimited field input can follow each other on one line. A line ends at LF, CRLF or a
// lone CR; a line end at the very end of the file starts no further line. A file from DOS ends
// at its end-of-file byte 0x1A when only more of them and line ends follow it. Bytes are passed
// through unchanged. Output files are buffered; their lines end with LF.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "library/base/ScrittoreBlocchi.h"

namespace qx {

class FileTesto {
 public:
  // Reads the whole file; false, and not open, when it cannot be opened or read.
  bool Apri(const std::string& percorso);
  // An input over the given text, for tests and for short reads.
  void ApriTesto(std::string testo);
  // Drops the text: the file reads as empty and is no longer open.
  void Chiudi();
  bool Aperto() const { return aperto_; }
  bool Fine() const { return pos_ >= testo_.size(); }
  // The text not yet read, for looking ahead without consuming it.
  std::string_view Resto() const {
    return pos_ < testo_.size() ? std::string_view(testo_).substr(pos_) : std::string_view();
  }
  // True when the current position is the start of a line (nothing of it read yet).
  bool InizioRiga() const {
    return pos_ == 0 || testo_[pos_ - 1] == '\n' || testo_[pos_ - 1] == '\r';
  }
  // Line input: the rest of the current line without its line end; false at the end.
  bool LeggiRiga(std::string& riga);
  // Comma-delimited field input: leading blanks and tabs skipped; a field that begins with
  // a double quote runs to the next double quote (quotes dropped, commas kept) and then to the
  // next comma or line end; otherwise it ends at the first comma or line end, trailing
  // blanks dropped. The comma or line end that ends the field is consumed. False at the end.
  bool LeggiCampo(std::string& campo);
  // Skips the lines that hold nothing but blanks and tabs, from the current position; false
  // when that reaches the end of the file.
  bool SaltaRigheVuote();
  // The current position, where the next byte is read from.
  std::size_t Posizione() const { return pos_; }
  // The number, from 1, of the line that a position of this file's text lies on (counted when
  // asked: a message names a line once, a reader reads thousands).
  int NumeroRiga(std::size_t posizione) const;

 private:
  // Consumes a line end at pos_, if any; true when one was there.
  bool SaltaFineRiga();
  std::string testo_;
  std::size_t pos_ = 0;
  bool aperto_ = false;
};

// Text is gathered in a buffer of its own and written to the file in blocks of kBlocco bytes
// or more, whole lines at a time; from the second block on, blocks of kBloccoScrittore bytes
// or more are written by a thread of the file's own while the next one is filled (the last
// one, and every block when no thread can be had, in the caller's).
class FileUscita {
 public:
  static constexpr std::size_t kBlocco = std::size_t{1} << 15;
  // The blocks handed to the writer, fewer and larger (each hand-over costs a wake-up).
  static constexpr std::size_t kBloccoScrittore = std::size_t{1} << 16;

  FileUscita() = default;
  FileUscita(const FileUscita&) = delete;
  FileUscita& operator=(const FileUscita&) = delete;
  ~FileUscita() { Chiudi(); }
  // Creates or empties the file (or appends to it); false when it cannot be opened.
  bool Apri(const std::string& percorso, bool accoda = false);
  void Scrivi(std::string_view testo);
  // The text followed by a line end.
  void Riga(std::string_view testo);
  // An empty line.
  void Riga() { Scrivi("\n"); }
  // Flushes and closes; false when any write failed.
  bool Chiudi();
  bool Aperto() const { return f_ != nullptr; }
  bool Guasto() const { return guasto_; }
  // The system's error number (errno) of the first write that failed; 0 when none did.
  int ErroreSistema() const { return errore_; }
  // The path it was opened with.
  const std::string& Percorso() const { return percorso_; }

 private:
  std::FILE* f_ = nullptr;
  bool guasto_ = false;
  int errore_ = 0;
  std::string percorso_;
  void Guasta();  // records a failed write and its errno
  // Writes out what the buffer holds.
  void Svuota();
  // Waits for the writer and takes its failure, if any, as this file's.
  void AttendiScrittore();
  // The size at which the buffer is written out.
  std::size_t Limite() const { return scrittore_.Avviato() ? kBloccoScrittore : kBlocco; }
  std::string buffer_;
  bool primoBlocco_ = true;  // no block written yet
  ScrittoreBlocchi scrittore_;
};

// The files of one run, each owned here and closed with it: a run that ends on an exception
// leaves nothing open (the report keeps what was written).
struct FileCalcolo {
  FileTesto Dati;     // the data file
  FileUscita Report;  // the report
  // Both closed; a failed write of the report is not told (see FileUscita::Chiudi).
  void ChiudiTutti() {
    Dati.Chiudi();
    Report.Chiudi();
  }
};

}  // namespace qx
