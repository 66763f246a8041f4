// Files by number, as the programs know them: 1 the data file, 2 the report, 3 to 5 the
// space frame's temporary files, 10 + k the per-mode file of mode k.
//
// An input file is read whole into memory and consumed from a position, so line input and
// comma-delimited field input can follow each other on one line. A line ends at LF, CRLF or a
// lone CR; a line end at the very end of the file starts no further line. Bytes are passed
// through unchanged. Output files are buffered; their lines end with LF.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "library/base/ScrittoreBlocchi.h"

namespace qx {

class FileTesto {
 public:
  // Reads the whole file; false when it cannot be opened or read.
  bool Apri(const std::string& percorso);
  // An input over the given text, for tests and for short reads.
  void ApriTesto(std::string testo);
  bool Fine() const { return pos_ >= testo_.size(); }
  // The text not yet read, for looking ahead without consuming it.
  std::string_view Resto() const {
    return pos_ < testo_.size() ? std::string_view(testo_).substr(pos_) : std::string_view();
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
  // The number, from 1, of the line the current position lies on.
  int NumeroRiga() const;

 private:
  // Consumes a line end at pos_, if any; true when one was there.
  bool SaltaFineRiga();
  std::string testo_;
  std::size_t pos_ = 0;
  // Line ends counted so far, up to contate_ (the position only moves forward).
  mutable std::size_t contate_ = 0;
  mutable int righe_ = 0;
};

// Text is gathered in a buffer of its own and written to the file in blocks of kBlocco bytes
// or more, whole lines at a time; from the second block on, blocks of kBloccoScrittore bytes
// or more are written by a thread of the file's own while the next one is filled (the last
// one, and every block when no thread can be had, in the caller's).
class FileUscita {
 public:
  static constexpr std::size_t kBlocco = std::size_t{1} << 15;
  // The blocks handed to the writer, fewer and larger (each hand-over costs a wake-up).
  static constexpr std::size_t kBloccoScrittore = std::size_t{1} << 18;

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

// The table of open files of one run.
class Archivi {
 public:
  bool ApriLettura(int numero, const std::string& percorso);
  void ApriLetturaTesto(int numero, std::string testo);
  bool ApriScrittura(int numero, const std::string& percorso, bool accoda = false);
  bool Aperto(int numero) const;
  // The open file of that number; the file must be open in that mode.
  FileTesto& Lettura(int numero);
  FileUscita& Scrittura(int numero);
  // Closing a number that is not open does nothing. Returns false when a write had failed.
  bool Chiudi(int numero);
  // Closes every file from `da` to `a`.
  void ChiudiDaA(int da, int a);
  void ChiudiTutti();

 private:
  std::map<int, std::unique_ptr<FileTesto>> lettura_;
  std::map<int, std::unique_ptr<FileUscita>> scrittura_;
};

}  // namespace qx
