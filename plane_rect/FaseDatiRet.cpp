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

namespace {

void DimensionaSezioni(StatoRet& st) {
  const int n = st.T.nSez;
  st.FormaSez.Ridimensiona(0, n);
  for (Vettore* v : {&st.B, &st.H, &st.A, &st.I, &st.AChi}) v->Ridimensiona(0, n);
}

}  // namespace

bool LeggiTelaioRet(StatoRet& st) {
  StatoLettura& S = st.S;
  TelaioRet& T = st.T;
  LeggiIntestazione(S, st.Titolo);
  if (S.Errore == 1) return false;
  LeggiDimensioniRet(S, T);
  if (S.Errore == 1) return false;
  if (!st.Opz.DefEst && T.Fondazione == 1) {
    InterrompiLettura(S,
                      "Esecuzione interrotta:  il programma non consente l'ipotesi di aste "
                      "inestensibili quando esiste una trave di fondazione");
    return false;
  }
  DimensionaSezioni(st);
  LeggiNumerazione(S, T);
  if (S.Errore == 1) return false;
  LeggiAltezze(S, T);
  if (S.Errore == 1) return false;
  LeggiLuci(S, T);
  if (S.Errore == 1) return false;
  LeggiSistemaMisura(S, st.Opz.SistInt, st.E);
  if (S.Errore == 1) return false;
  LeggiMateriale(S, st.Opz.SistInt, st.E, st.G, st.ECalc, st.GCalc);
  if (S.Errore == 1) return false;
  LeggiSezioni(S, T.NTipiSez, st.FormaSez, st.B, st.H, st.A, st.I, st.AChi);
  if (S.Errore == 1) return false;
  LeggiAsteRet(S, T);
  if (S.Errore == 1) return false;
  return st.Opz.DefEst || VerificaContinuitaRitti(S, T, st.A, st.I);
}

void StampaDatiRet(StatoRet& st, const std::string& FI) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  const SezioniRet sez{st.FormaSez, st.B, st.H, st.A, st.AChi, st.I};
  StampaIntestazione(out, "RUVEDE 2.4", FI, st.Titolo);
  StampaAltezze(out, st.T);
  StampaAsteRet(out, o.SistInt, st.T, sez);
  StampaSezioni(out, o.DefTag, st.T.nSez, sez);
  StampaModuli(out, st.S.sep, o.SistInt, o.DefTag, st.E, st.G);
}

}  // namespace qx
