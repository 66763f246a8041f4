#include "plane_generic/CalcolaGen.h"

#include "library/base/TestoNumero.h"
#include "library/dati/StatoLettura.h"
#include "plane_generic/StatoGen.h"

namespace qx {

bool CalcolaGen(OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string&, const std::string&, Messaggi& msg) {
  StatoGen st(Opzioni, msg, SeparatoreDecimaleUtente());
  if (!ApriFileGen(st, FI, FO)) return false;
  if (!LeggiDatiGen(st)) return false;
  StampaDatiGen(st, FI);
  FormaModelloGen(st);
  if (!AnalizzaSchemiGen(st)) return false;
  return ChiudiFileGen(st);
}

bool ApriFileGen(StatoGen& st, const std::string& FI, const std::string& FO) {
  if (!st.file.ApriLettura(1, FI) || !st.file.ApriScrittura(2, FO)) {
    st.file.ChiudiTutti();
    st.S.msg.Avviso(kTitoloErroreFile, kTestoErroreFile);
    return false;
  }
  std::string reset = "Inizializza";
  LeggiDato(st.S, reset);
  st.S.Errore = 0;
  return true;
}

bool ChiudiFileGen(StatoGen& st) {
  st.file.Chiudi(1);
  if (!st.file.Chiudi(2)) {  // the report could not be written whole
    st.S.msg.Avviso(kTitoloErroreFile, kTestoErroreFile);
    return false;
  }
  return true;
}

}  // namespace qx
