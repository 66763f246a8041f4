/*
 * Reads the units first, because LeggiMateriale takes the SistInt and E they may set, then the
 * sections.
 */
#include "library/telaio/StatoCalcolo.h"

#include "library/dati/LeggiRecordComuni.h"

namespace qx {

void LeggiMaterialeESezioni(StatoCalcolo& st, SezioniTelaio& Sez) {
  StatoLettura& S = st.S;
  LeggiSistemaMisura(S, st.Opz.SistInt, st.E);
  LeggiMateriale(S, st.Opz.SistInt, st.E, st.G, st.ECalc, st.GCalc);
  LeggiSezioni(S, Sez.NTipiSez, Sez.Tipi);
}

}  // namespace qx
