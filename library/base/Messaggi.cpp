#include "library/base/Messaggi.h"

#include <cstdio>

namespace qx {

namespace {
void RigaErrore(const std::string& testo) {
  std::fwrite(testo.data(), 1, testo.size(), stderr);
  std::fputc('\n', stderr);
  // Pushes the line out at once even where stderr has been given a buffer.
  std::fflush(stderr);
}
}  // namespace

void Messaggi::Nota(const std::string& testo) {
  RigaErrore(testo);
}

void Messaggi::RinviaNota(const std::string& testo) noexcept {
  try {
    rinviate_.push_back(testo);
  } catch (...) {
    // No memory for the note: it is lost, the run's own end goes on.
  }
}

void Messaggi::MostraNoteRinviate() {
  std::vector<std::string> note;
  note.swap(rinviate_);
  for (const std::string& n : note) Nota(n);
}

void MessaggiConsole::Avviso(const std::string& titolo, const std::string& testo) {
  RigaErrore(titolo + ": " + testo);
}

void MessaggiConsole::Fatale(const std::string& testo) {
  // An empty text prints nothing, not even the newline of RigaErrore; the recording form keeps an
  // entry for it.
  if (!testo.empty()) RigaErrore(testo);
}

bool MessaggiConsole::Domanda(const std::string& titolo, const std::string& testo) {
  RigaErrore(titolo + ": " + testo + " [Annulla]");
  return false;
}

std::string MessaggiConsole::SceltaProgramma(const std::string& titolo,
                                             const std::string& etichetta) {
  // Without a window the choice cannot be made here: the line names the switches that make
  // it, and where the data file itself names its program.
  RigaErrore(titolo + ": " + etichetta + " (/PROG=GEN, /PROG=RET, /PROG=SPA). " +
             kParolaChiaveInTesta);
  return "";
}

void MessaggiRegistrati::Avviso(const std::string& titolo, const std::string& testo) {
  voci.push_back({"avviso", titolo, testo});
}

void MessaggiRegistrati::Fatale(const std::string& testo) {
  voci.push_back({"fatale", "", testo});
}

bool MessaggiRegistrati::Domanda(const std::string& titolo, const std::string& testo) {
  voci.push_back({"domanda", titolo, testo});
  return risposta_domanda;
}

std::string MessaggiRegistrati::SceltaProgramma(const std::string& titolo,
                                                const std::string& etichetta) {
  voci.push_back({"scelta", titolo, etichetta});
  return risposta_scelta;
}

void MessaggiRegistrati::Nota(const std::string& testo) {
  note.push_back(testo);
}

}  // namespace qx
