#include "plane_generic/CalcolaGen.h"

#include "library/base/TestoNumero.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {
constexpr const char* kTitoloFile = "Errore nell'aperture dei files";
constexpr const char* kTestoFile =
    "Attenzione si è verificato un errore nell'accesso o nella lettura dei files di input o di "
    "output: impossibile effettuare il calcolo";
}  // namespace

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
    st.S.msg.Avviso(kTitoloFile, kTestoFile);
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
    st.S.msg.Avviso(kTitoloFile, kTestoFile);
    return false;
  }
  return true;
}

}  // namespace qx
