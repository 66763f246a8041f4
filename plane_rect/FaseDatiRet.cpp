// The data phase of a rectangular-mesh frame run: the frame's records read in their fixed
// order, the refusal of inextensible columns on a foundation beam, the continuity check,
// then the report header and the data tables.
#include "library/dati/LeggiRecordComuni.h"
#include "library/formato/StampaIntestazione.h"
#include "plane_rect/FormaSchemaRet.h"
#include "plane_rect/LettoriRet.h"
#include "plane_rect/StampeDatiRet.h"
#include "plane_rect/StatoRet.h"

namespace qx {

void LeggiTelaioRet(StatoRet& st) {
  StatoLettura& S = st.S;
  TelaioRet& T = st.T;
  LeggiIntestazione(S, st.Titolo);
  LeggiDimensioniRet(S, T);
  if (!st.Opz.DefEst && T.Fondazione)
    InterrompiLettura(
        "Esecuzione interrotta:  il programma non consente l'ipotesi di aste inestensibili "
        "quando esiste una trave di fondazione");
  SezioniTelaio& Z = st.Telaio.Sez;
  Z.Dimensiona(T.nSez);
  LeggiNumerazione(S, T);
  LeggiAltezze(S, T);
  LeggiLuci(S, T);
  LeggiMaterialeESezioni(st, Z);
  LeggiAsteRet(S, T);
  if (!st.Opz.DefEst) VerificaContinuitaRitti(T, Z);
}

void StampaDatiRet(StatoRet& st, const std::string& FI) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  const SezioniTelaio& sez = st.Telaio.Sez;
  StampaIntestazione(out, "RUVEDE 2.4", FI, st.Titolo);
  StampaAltezze(out, st.T);
  StampaAsteRet(out, o.SistInt, st.T, sez);
  StampaSezioni(out, o.DefTag, sez);
  StampaModuli(out, st.S.sep, o.SistInt, o.DefTag, st.E, st.G);
}

}  // namespace qx
