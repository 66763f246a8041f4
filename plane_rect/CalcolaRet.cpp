#include "plane_rect/CalcolaRet.h"

#include "library/telaio/SoluzioneTelaio.h"
#include "plane_rect/StatoRet.h"

namespace qx {

bool CalcolaRet(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string&, const std::string&, char Separatore, Messaggi& msg) {
  StatoRet st(Opzioni, msg, Separatore);
  if (!ApriFileRet(st, FI, FO)) return false;
  if (!LeggiTelaioRet(st)) return false;
  StampaDatiRet(st, FI);
  if (!FormaModelloRet(st)) return false;
  if (!AnalizzaSchemiRet(st)) return false;
  if (!ScriviTabelleRet(st, FI, FO)) return false;
  ControllaRisultati(st.Modello);
  return true;
}

bool ApriFileRet(StatoRet& st, const std::string& FI, const std::string& FO) {
  return ApriFileCalcolo(st.S, FI, FO);
}

// Closes the files and writes the result tables, unless one of them is the data file or the
// report, which are never written over.
bool ScriviTabelleRet(StatoRet& st, const std::string& FI, const std::string& FO) {
  for (const std::string* f : {&FI, &FO}) {
    const std::string tabella = TabellaSulFile(*f);
    if (!tabella.empty()) {
      st.file.ChiudiTutti();
      st.S.msg.Avviso(kTitoloErroreCalcolo, TestoTabellaSulFile(tabella));
      return false;
    }
  }
  if (!ChiudiFileCalcolo(st.S)) return false;
  if (!TabelleOutput(st.Tab, 9, 0, 0, 0)) {
    st.S.msg.Avviso(kTitoloErroreCalcolo, TestoErroreTabelle(st.Tab.FileNonScritto));
    return false;
  }
  return true;
}

}  // namespace qx
