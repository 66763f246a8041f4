// The user's language for the system's own reasons of a failure ("File o directory non
// esistente" under it_IT): the rest of every message is the program's own Italian text.
#pragma once

#include <locale.h>

#include <string>

namespace qx {

// A locale object for LC_MESSAGES from the environment (LC_ALL, LC_MESSAGES, LANG), its text
// in UTF-8 whatever the user's character set. Made once by the shell and handed to the message
// layer; the process's own locale is never changed. Without a usable user locale it holds
// none, and the reasons come in the system's default wording.
class LinguaUtente {
 public:
  LinguaUtente();
  ~LinguaUtente();
  LinguaUtente(const LinguaUtente& altra);
  LinguaUtente& operator=(const LinguaUtente& altra);
  // The locale object, (locale_t)0 when there is none.
  locale_t Locale() const { return loc_; }

 private:
  locale_t loc_ = static_cast<locale_t>(0);
};

// The system's own wording of error number `errore` (an errno value), in the language of
// `lingua` when it is given (else the system's default wording); for 0, which gives no
// reason, a plain "errore di accesso al file".
std::string MotivoSistema(int errore, locale_t lingua = static_cast<locale_t>(0));

}  // namespace qx
