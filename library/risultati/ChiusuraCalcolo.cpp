#include "library/risultati/ChiusuraCalcolo.h"

namespace qx {

bool ChiudiCalcoloConTabelle(StatoLettura& S, TabelleRisultati& Tab, const std::string& FI,
                             const std::string& FO) {
  for (const std::string* f : {&FI, &FO}) {
    const std::string tabella = TabellaSulFile(*f);
    if (!tabella.empty()) {
      S.file.ChiudiTutti();
      S.msg.Avviso(kTitoloErroreCalcolo, TestoTabellaSulFile(tabella));
      return false;
    }
  }
  if (!ChiudiFileCalcolo(S)) return false;
  if (!TabelleOutput(Tab, 9)) {
    S.msg.Avviso(kTitoloErroreCalcolo,
                 TestoErroreTabelle(Tab.FileNonScritto, S.msg.Motivo(Tab.ErroreNonScritto)));
    return false;
  }
  S.Traboccati.Numero += Tab.Traboccati.Numero;
  return true;
}

}  // namespace qx
