#include "library/risultati/ChiusuraCalcolo.h"

#include "library/base/CartellaRiservata.h"
#include "library/base/FineAnticipata.h"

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
  // A folder that cannot be locked (no read permission, a file system without such locks)
  // still gets its tables, each written whole. The report is closed and whole by now: a stop
  // during the wait leaves only the tables unwritten.
  CartellaRiservata cartella;
  try {
    cartella.Riserva(".", Tab.CartellaRiservata, 1.0, [&S] { S.msg.Nota(TestoAttesaTabelle()); });
  } catch (const Interruzione& e) {
    throw Interruzione(e.Segnale(), Interruzione::Report::Completo);
  }
  if (!TabelleOutput(Tab, 9)) {
    S.msg.Avviso(kTitoloErroreCalcolo,
                 TestoErroreTabelle(Tab.FileNonScritto, S.msg.Motivo(Tab.ErroreNonScritto)));
    return false;
  }
  S.Traboccati.Numero += Tab.Traboccati.Numero;
  return true;
}

NotaTabelle::~NotaTabelle() {
  if (tab_.Scritte) return;
  try {
    msg_.RinviaNota(TestoTabelleNonScritte());
  } catch (...) {
    // No memory for the note's text: the run's own end goes on.
  }
}

}  // namespace qx
