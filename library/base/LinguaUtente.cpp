#include "library/base/LinguaUtente.h"

#include <cstring>
#include <system_error>

namespace qx {

LinguaUtente::LinguaUtente() {
  locale_t loc = newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return;
  // The translated texts come in the character set of LC_CTYPE: UTF-8, as every text of the
  // program. Without a UTF-8 character set the user's own stays.
  if (const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", loc);
      utf8 != static_cast<locale_t>(0))
    loc = utf8;
  loc_ = loc;
}

LinguaUtente::~LinguaUtente() {
  if (loc_ != static_cast<locale_t>(0)) freelocale(loc_);
}

LinguaUtente::LinguaUtente(const LinguaUtente& altra)
    : loc_(altra.loc_ == static_cast<locale_t>(0) ? altra.loc_ : duplocale(altra.loc_)) {}

LinguaUtente& LinguaUtente::operator=(const LinguaUtente& altra) {
  if (this == &altra) return *this;
  if (loc_ != static_cast<locale_t>(0)) freelocale(loc_);
  loc_ = altra.loc_ == static_cast<locale_t>(0) ? altra.loc_ : duplocale(altra.loc_);
  return *this;
}

std::string MotivoSistema(int errore, locale_t lingua) {
  if (errore == 0) return "errore di accesso al file";  // the system gave no reason
  if (lingua != static_cast<locale_t>(0)) return strerror_l(errore, lingua);
  return std::generic_category().message(errore);
}

}  // namespace qx
