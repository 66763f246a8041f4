// The ways a run ends before the normal end of its data file, one exception type each under
// one base that carries the text the user sees. Who catches each, and what follows:
// - DatiRifiutati, bad data refused by a reader: the driver, in one place, shows the message,
//   writes the echo list into the report and closes the files; the run fails (status 1).
// - ErroreTemp, a temporary file of the space frame that cannot be made, written or read back:
//   the space frame driver closes the files and shows the message; the run fails (status 1).
// - Interruzione, a run stopped on request (SIGINT, SIGTERM or SIGHUP): the run control, which
//   ends the program with status 128 + the signal.
// - ErroreFatale, "the program ends" (every "ERRORE ..." of the numerical library, the
//   Numformat message, the internal checks of the space frame): only the top level, which shows
//   the message and ends the process with status 3; every open file is flushed and closed on the
//   way by the objects that own it (what was written is kept). Nothing below calls exit().
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace qx {

class FineAnticipata : public std::exception {
 public:
  // The message text as the user sees it (may be empty: a fatal end without a message).
  const std::string& Testo() const noexcept { return testo_; }
  const char* what() const noexcept override { return testo_.c_str(); }

 protected:
  explicit FineAnticipata(std::string testo) : testo_(std::move(testo)) {}

 private:
  std::string testo_;
};

class DatiRifiutati : public FineAnticipata {
 public:
  DatiRifiutati(std::string titolo, std::string testo)
      : FineAnticipata(std::move(testo)), titolo_(std::move(titolo)) {}
  // The title of the warning box.
  const std::string& Titolo() const noexcept { return titolo_; }

 private:
  std::string titolo_;
};

class ErroreTemp : public FineAnticipata {
 public:
  explicit ErroreTemp(std::string testo) : FineAnticipata(std::move(testo)) {}
};

class Interruzione : public FineAnticipata {
 public:
  // What the stop left of the report. A run stopped before its report was opened (while it
  // waits for its temporary folder) says that the report was not written: an earlier one is
  // there as it was. A run stopped after its report was closed (while it waits for the folder
  // of its result tables, or a request that came after its last step) says that the report is
  // whole.
  enum class Report { Incompleto, NonScritto, Completo };
  // The text is the line that ends an incomplete report and goes to standard error.
  explicit Interruzione(int segnale, Report report = Report::Incompleto);
  int Segnale() const noexcept { return segnale_; }

 private:
  int segnale_;
};

class ErroreFatale : public FineAnticipata {
 public:
  explicit ErroreFatale(std::string testo) : FineAnticipata(std::move(testo)) {}
};

}  // namespace qx
