/*
 * Decides which analysis program handles a data file. TipoFileInput reads the first line and hands
 * it to TipoDaRiga; only when no keyword is found does it fall back on the code already in `Tipo`,
 * and only when that is empty on the user.
 */
#include "shell/SceltaProgramma.h"

#include "library/dati/TestoDati.h"
#include "shell/FileSistema.h"

namespace qx {

bool TipoDaRiga(const std::string& Riga, std::string& Tipo, std::string& Intestazione) {
  static const struct {
    const char* parola;
    const char* tipo;
  } chiavi[] = {{"DUVARU", "GEN"}, {"RUVEDE", "RET"}, {"DIVEDA", "SPA"}};
  const std::string maiuscola = Maiuscolo(Riga);
  for (const auto& c : chiavi) {
    const std::size_t p = maiuscola.find(c.parola);
    if (p == std::string::npos) continue;
    Tipo = c.tipo;
    // Each keyword has six letters, hence p + 6: "Duvaru  telaio 1" gives "TELAIO 1".
    const std::size_t inizio = maiuscola.find_first_not_of(' ', p + 6);
    Intestazione = inizio == std::string::npos ? "" : maiuscola.substr(inizio);
    return true;
  }
  return false;
}

void TipoFileInput(const std::string& FI, std::string& Tipo, std::string& Intestazione,
                   Messaggi& msg) {
  std::string riga;
  LeggiPrimaRiga(FI, riga);  // a file that cannot be read counts as a line without keyword
  if (TipoDaRiga(riga, Tipo, Intestazione)) return;
  if (Tipo.empty()) {
    std::string scelta = msg.SceltaProgramma(kTitoloSceltaProgramma, kEtichettaSceltaProgramma);
    // An answer outside the three codes becomes "", the same as no choice.
    if (scelta != "GEN" && scelta != "RET" && scelta != "SPA") scelta.clear();
    Tipo = scelta;
  }
  if (!Tipo.empty()) Intestazione = "0";
}

}  // namespace qx
