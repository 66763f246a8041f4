// The data phase of a generic plane frame run: every data record read in its fixed order,
// the run's tables sized from the counts, then the report header and the data tables.
#include <cmath>

#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/TestoNumero.h"
#include "library/dati/LeggiAste.h"
#include "library/dati/LeggiRecordComuni.h"
#include "library/dati/TestoDati.h"
#include "library/formato/StampaIntestazione.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

int Dimensione(double conteggio) {
  return static_cast<int>(InteroPari(conteggio));
}

void DimensionaTabelle(StatoGen& st) {
  st.nNodi = Dimensione(st.NNodi);
  st.nAste = Dimensione(st.NAste);
  st.nTrav = Dimensione(st.NTraversi);
  st.nSez = Dimensione(st.NTipiSez);
  const int n = st.nNodi, m = st.nAste;
  st.X.Ridimensiona(0, n);
  st.Y.Ridimensiona(0, n);
  st.CodVincolo.Ridimensiona(0, n);
  st.CostElastiche.Ridimensiona(0, n, 0, 3);
  st.Gdl.Ridimensiona(0, n, 0, 3);
  st.GruppiTraversi.Ridimensiona(0, n + st.nTrav);
  st.FormaSez.Ridimensiona(0, st.nSez);
  for (Vettore* v : {&st.B, &st.H, &st.A, &st.I, &st.AChi}) v->Ridimensiona(0, st.nSez);
  st.Estremi.Ridimensiona(0, m, 0, 8);
  st.TipoAsta.Ridimensiona(0, m);
  for (Vettore* v : {&st.SezAsta, &st.Bw, &st.Kw, &st.EAsta, &st.GAsta, &st.N1, &st.V1, &st.M1,
                     &st.N2, &st.V2, &st.M2})
    v->Ridimensiona(0, m);
  st.Tratti.Ridimensiona(0, m, 0, 2);
  st.CarNodi.Ridimensiona(0, n, 0, 3);
  st.CarAste.Ridimensiona(0, m, 0, 2);
  st.ForzeTraversi.Ridimensiona(0, st.nTrav);
  st.KGlobAsta.Ridimensiona(0, 6, 0, 6);
  st.RotAsta.Ridimensiona(0, 6, 0, 6);
}

// The member tables as whole numbers, and every member's moduli.
void CompletaAste(StatoGen& st) {
  st.EstremiNodi.Ridimensiona(0, st.nAste, 0, 8);
  st.SezioniAste.Ridimensiona(0, st.nAste);
  for (int c = 1; c <= st.nAste; ++c) {
    for (int k = 1; k <= 8; ++k) st.EstremiNodi(c, k) = static_cast<int>(st.Estremi(c, k));
    st.SezioniAste(c) = static_cast<int>(InteroPari(st.SezAsta(c)));
    st.EAsta(c) = st.ECalc;
    st.GAsta(c) = st.GCalc;
  }
}

// Members this program cannot analyse: "Q8" elements, and members whose shear-deformable
// stiffness would divide by a shear area of 0.
bool ControllaAste(StatoGen& st) {
  for (int c = 1; c <= st.nAste; ++c) {
    const std::string& t = st.TipoAsta(c);
    if (!TipoAstaAnalizzabile(t)) {
      InterrompiLettura(st.S, TestoTipoAstaNonAnalizzabile(c, t));
      return false;
    }
    if (st.Opz.DefTag && t.front() != 'W' && t != "P" && st.AChi(st.SezioniAste(c)) == 0) {
      InterrompiLettura(st.S, "Esecuzione interrotta: Area a taglio nulla per la trave " +
                                  TestoNumeroMessaggio(c));
      return false;
    }
  }
  return true;
}

}  // namespace

bool LeggiDatiGen(StatoGen& st) {
  StatoLettura& S = st.S;
  LeggiIntestazione(S, st.Titolo);
  if (S.Errore == 1) return false;
  LeggiDimensioniGen(S, st.NNodi, st.NAste, st.NTraversi, st.NTipiSez);
  if (S.Errore == 1) return false;
  DimensionaTabelle(st);
  LeggiNodiGen(S, st.NNodi, st.X, st.Y, st.CodVincolo, st.VincoliElastici, st.CostElastiche);
  if (S.Errore == 1) return false;
  LeggiTraversiGen(S, st.NTraversi, st.GruppiTraversi);
  if (S.Errore == 1) return false;
  LeggiSistemaMisura(S, st.Opz.SistInt, st.E);
  if (S.Errore == 1) return false;
  LeggiMateriale(S, st.Opz.SistInt, st.E, st.G, st.ECalc, st.GCalc);
  if (S.Errore == 1) return false;
  LeggiSezioni(S, st.NTipiSez, st.FormaSez, st.B, st.H, st.A, st.I, st.AChi);
  if (S.Errore == 1) return false;
  LeggiAste(S, st.NNodi, st.NAste, st.NTipiSez, st.Estremi, st.SezAsta, st.TipoAsta, st.AsteWinkler,
            st.Bw, st.Kw, st.AsteTrattiRigidi, st.Tratti);
  if (S.Errore == 1) return false;
  CompletaAste(st);
  return ControllaAste(st);
}

void StampaDatiGen(StatoGen& st, const std::string& FI) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  StampaIntestazione(out, "DUVARU 2.0", FI, st.Titolo);
  StampaNodiGen(out, st.NNodi, st.X, st.Y, st.CodVincolo, st.VincoliElastici, st.CostElastiche);
  StampaAsteGen(out, o.SistInt, o.DefTag, st.AsteWinkler, st.AsteTrattiRigidi, st.NAste, st.SezAsta,
                st.TipoAsta, st.Estremi, st.FormaSez, st.B, st.H, st.A, st.AChi, st.I, st.Bw, st.Kw,
                st.Tratti);
  StampaModuli(out, st.S.sep, o.SistInt, o.DefTag, st.E, st.G);
}

}  // namespace qx
