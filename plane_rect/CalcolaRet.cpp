/*
 * Runs one rectangular-mesh frame calculation from opening the files to writing the tables, each
 * step working on the single StatoRet that lives for the call. The order matters: the model is
 * formed from the records read, and the schemes are analysed on that model.
 */
#include "plane_rect/CalcolaRet.h"

#include "library/risultati/ChiusuraCalcolo.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_rect/StatoRet.h"

namespace qx {

bool CalcolaRet(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string&, const std::string&, char Separatore, Messaggi& msg) {
  StatoRet st(Opzioni, msg, Separatore);
  // Constructed before the files are opened, so its scope also covers the early return just below.
  const NotaTabelle nota(msg, st.Tab);
  if (!ApriFileRet(st, FI, FO)) return false;
  try {
    LeggiTelaioRet(st);
    StampaDatiRet(st, FI);
    FormaModelloRet(st);
    AnalizzaSchemiRet(st);
    if (!ScriviTabelleRet(st, FI, FO)) return false;
    ControllaRisultati(st.Modello, st.S.Traboccati);
    return true;
  } catch (const DatiRifiutati& e) {
    MostraRifiuto(st.S, e);
    return false;
  } catch (...) {
    // No return value follows, so this call has to leave by throwing.
    ChiudiFineFatale(st.S);
  }
}

bool ApriFileRet(StatoRet& st, const std::string& FI, const std::string& FO) {
  return ApriFileCalcolo(st.S, FI, FO);
}

bool ScriviTabelleRet(StatoRet& st, const std::string& FI, const std::string& FO) {
  return ChiudiCalcoloConTabelle(st.S, st.Tab, FI, FO);
}

}  // namespace qx
