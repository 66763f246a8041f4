/*
 * Runs one whole calculation on a single StatoGen: open the files, read and print the data, build
 * the model, analyse the load schemes, close. Each step works on what the earlier ones left in
 * that state, so their order is fixed.
 */
#include "plane_generic/CalcolaGen.h"

#include "library/dati/StatoLettura.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_generic/StatoGen.h"

namespace qx {

bool CalcolaGen(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string&, const std::string&, char Separatore, Messaggi& msg) {
  StatoGen st(Opzioni, msg, Separatore);
  if (!ApriFileGen(st, FI, FO)) return false;
  try {
    LeggiDatiGen(st);
    StampaDatiGen(st, FI);
    FormaModelloGen(st);
    AnalizzaSchemiGen(st);
    if (!ChiudiFileGen(st)) return false;
    // Runs only after a successful close, on the overflow record filled while printing.
    ControllaRisultati(st.Modello, st.S.Traboccati);
    return true;
  } catch (const DatiRifiutati& e) {
    MostraRifiuto(st.S, e);
    return false;
  } catch (...) {
    ChiudiFineFatale(st.S);
  }
}

bool ApriFileGen(StatoGen& st, const std::string& FI, const std::string& FO) {
  return ApriFileCalcolo(st.S, FI, FO);
}

bool ChiudiFileGen(StatoGen& st) {
  return ChiudiFileCalcolo(st.S);
}

}  // namespace qx
