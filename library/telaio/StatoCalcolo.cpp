/*
 * Chains three readers on one token stream, stopping at the first that leaves S.Errore at 1, so on
 * false Sez may be only partly filled.
 */
#include "library/telaio/StatoCalcolo.h"

#include "library/dati/LeggiRecordComuni.h"

namespace qx {

bool LeggiMaterialeESezioni(StatoCalcolo& st, SezioniTelaio& Sez) {
  StatoLettura& S = st.S;
  LeggiSistemaMisura(S, st.Opz.SistInt, st.E);
  if (S.Errore == 1) return false;
  LeggiMateriale(S, st.Opz.SistInt, st.E, st.G, st.ECalc, st.GCalc);
  if (S.Errore == 1) return false;
  LeggiSezioni(S, Sez.NTipiSez, Sez.FormaSez, Sez.B, Sez.H, Sez.A, Sez.I, Sez.AChi);
  return S.Errore != 1;
}

}  // namespace qx
