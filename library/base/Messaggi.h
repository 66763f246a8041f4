// The message layer: the one way any part of the system talks to the user.
//
// In the window these are real dialogs. In a command-line run no window opens: a warning is
// one line "<title>: <text>" on standard error, a question is answered Cancel, and the
// program choice prints its caption, its label and the /PROG= codes and is answered "none".
// Nothing ever waits on standard input.
#pragma once

#include <string>
#include <vector>

#include "library/base/LinguaUtente.h"

namespace qx {

class Messaggi {
 public:
  virtual ~Messaggi() = default;
  // A warning box with an OK button.
  virtual void Avviso(const std::string& titolo, const std::string& testo) = 0;
  // A box showing the text alone, with OK (the fatal messages of the numerical library).
  virtual void Fatale(const std::string& testo) = 0;
  // A question with OK and Cancel: true for OK.
  virtual bool Domanda(const std::string& titolo, const std::string& testo) = 0;
  // The program choice: returns "GEN", "RET", "SPA" or "" for none.
  virtual std::string SceltaProgramma(const std::string& titolo, const std::string& etichetta) = 0;
  // A line about what a run is doing that asks for nothing (it waits for a folder that another
  // run holds) or about what it left behind, after its messages: on standard error, under the
  // window as in a command-line run.
  virtual void Nota(const std::string& testo);

  // A note kept until the run is over (RinviaNota), so that it follows whatever message ends
  // the run, a fatal one included; the run control shows the notes kept (MostraNoteRinviate)
  // once the run has ended, whichever way. RinviaNota may be called while an exception
  // unwinds: it never throws (a note that finds no memory is lost).
  void RinviaNota(const std::string& testo) noexcept;
  void MostraNoteRinviate();

  // The user's language for the system's reasons inside the texts (LinguaUtente::Locale, not
  // owned); none at first.
  void ImpostaLingua(locale_t lingua) { lingua_ = lingua; }
  // The system's reason for error number `errore`, in that language (MotivoSistema).
  std::string Motivo(int errore) const { return MotivoSistema(errore, lingua_); }
  locale_t Lingua() const { return lingua_; }

 private:
  locale_t lingua_ = static_cast<locale_t>(0);
  std::vector<std::string> rinviate_;
};

// The sentence that the console's program choice adds, since a data file names its program by
// the keyword at the head of its first line (a first comment or empty line hides it).
inline constexpr const char* kParolaChiaveInTesta =
    "La parola chiave del programma (DUVARU, RUVEDE o DIVEDA) deve essere la prima parola della "
    "prima riga del file dati";

// Console form, for command-line runs: writes to standard error, reads nothing.
class MessaggiConsole : public Messaggi {
 public:
  void Avviso(const std::string& titolo, const std::string& testo) override;
  void Fatale(const std::string& testo) override;
  bool Domanda(const std::string& titolo, const std::string& testo) override;
  std::string SceltaProgramma(const std::string& titolo, const std::string& etichetta) override;
};

// Recording form, for tests: keeps every message; questions and the program choice take
// the answers set beforehand.
class MessaggiRegistrati : public Messaggi {
 public:
  struct Voce {
    std::string tipo;  // "avviso", "fatale", "domanda", "scelta"
    std::string titolo;
    std::string testo;
  };
  std::vector<Voce> voci;
  std::vector<std::string> note;  // the notes, apart from the messages
  bool risposta_domanda = false;
  std::string risposta_scelta;

  void Avviso(const std::string& titolo, const std::string& testo) override;
  void Fatale(const std::string& testo) override;
  bool Domanda(const std::string& titolo, const std::string& testo) override;
  std::string SceltaProgramma(const std::string& titolo, const std::string& etichetta) override;
  void Nota(const std::string& testo) override;
};

}  // namespace qx
