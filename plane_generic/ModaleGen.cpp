// The modal part of a generic plane frame load scheme: traverso masses and spectrum, the
// modes of the condensed traverso stiffness, per mode the spectral forces, the displacements
// of the whole frame, the end forces and the printouts, and the SRSS envelope.
#include <cmath>

#include "library/formato/RigheReport.h"
#include "library/matrici/Matrici.h"
#include "library/modale/AnalisiModale.h"
#include "library/modale/Spettro.h"
#include "library/modale/StampaModo.h"
#include "library/telaio/ControlloModale.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

bool LeggiDatiModali(StatoGen& st) {
  const int n = st.Telaio.NTraversi;
  st.Masse.Ridimensiona(0, n);
  st.MasseCalc.Ridimensiona(0, n);
  st.ParSpettro.Ridimensiona(0, 12);
  st.PeriodiTR.Ridimensiona(0, 1);
  st.OrdinateTR.Ridimensiona(0, 1);
  LeggiMasseGen(st.S, n, st.Masse);
  if (st.S.Errore == 1) return false;
  for (int j = 1; j <= n; ++j) st.MasseCalc(j) = st.Opz.SistInt ? st.Masse(j) : st.Masse(j) / 10;
  LeggiSpettro(st.S, st.ParSpettro, st.PeriodiTR, st.OrdinateTR);
  return st.S.Errore != 1;
}

void DimensionaModi(StatoGen& st, int nModi) {
  const int n = st.Telaio.NTraversi;
  st.CarAsteModo.Ridimensiona(0, st.Telaio.NAste, 0, 2);
  st.FModali.Ridimensiona(0, st.Telaio.NNodi, 0, 3);
  st.Omega2.Ridimensiona(0, n);
  st.Autovettori.Ridimensiona(0, n, 0, n);
  for (Vettore* v : {&st.Periodi, &st.BetaModo, &st.Partecipazione, &st.MassaModale})
    v->Ridimensiona(0, nModi);
  st.InerziaModale.Ridimensiona(0, n, 0, nModi);
}

// Forces and displacements of mode k on the traversi, then on the whole frame. The mode has
// no member loads: CarAsteModo stays as DimensionaModi cleared it.
void SoluzioneModo(StatoGen& st, int k) {
  const TelaioGenerico& T = st.Telaio;
  AzzeraMat(st.Spost);
  AzzeraMat(st.FModali);  // the previous mode left its nodal residuals there
  st.BetaModo(k) = OrdinataSpettroTipo(st.Periodi(k), st.ParSpettro, st.PeriodiTR, st.OrdinateTR);
  const double c = (st.BetaModo(k) * st.Partecipazione(k)) * kGravita;
  const double d = c / st.Omega2(k);
  for (int j = 1, p = 1; j <= T.NTraversi; ++j) {
    st.ForzeTraversi(j) = c * st.InerziaModale(j, k);
    st.Spost(j) = d * st.Autovettori(j, k);
    const int f = T.GruppiTraversi(p);
    st.FModali(f, 1) = st.ForzeTraversi(j);
    while (T.GruppiTraversi(p) != 0) ++p;
    ++p;
  }
  SoluzioneDaTraversi(T, st.Opz.DefTag, st.Modello, st.CarAsteModo, st.FModali, st.Spost, st.Forze);
}

}  // namespace

bool ParteModaleGen(StatoGen& st) {
  if (!ControllaModale(st.S, st.Telaio, st.Modello, st.NModi)) return false;
  const int nModi = static_cast<int>(st.NModi);
  if (!LeggiDatiModali(st)) return false;
  DimensionaModi(st, nModi);
  FileUscita& out = st.Report();
  const bool SistInt = st.Opz.SistInt;
  IntestazioneSchema(out, st.NumSchema, st.S.sep, true);
  const TelaioGenerico& T = st.Telaio;
  const ModelloTelaio& M = st.Modello;
  StampaMasseGen(out, T.NTraversi, st.Masse);
  StampaSpettro(out, st.ParSpettro, st.PeriodiTR, st.OrdinateTR);
  AnalisiModale(M.KCond, st.MasseCalc, T.NTraversi, nModi, st.Omega2, st.Autovettori, st.Periodi,
                st.Partecipazione, st.InerziaModale, st.MassaModale);
  for (int k = 1; k <= nModi; ++k) {
    SoluzioneModo(st, k);
    StampaModo(out, SistInt, T.NTraversi, k, st.Omega2, st.Autovettori, st.Periodi, st.BetaModo,
               st.Partecipazione, st.ForzeTraversi);
    if (!st.Opz.OutRid)
      StampaRisultatiGen(out, SistInt, 0, T.NNodi, T.NAste, T.NTraversi, M.NGdlT, T.CodVincolo,
                         T.CostElastiche, T.GruppiTraversi, M.Gdl, st.Spost, st.Forze, st.FModali);
    CombinaSRSSGen(st.Somme, k == 1 ? 0 : 1, T.NAste, M.NGdl, st.Spost, st.Forze);
  }
  CombinaSRSSGen(st.Somme, 2, T.NAste, M.NGdl, st.Spost, st.Forze);
  PassoRisultatiGen(st, -1);
  return true;
}

}  // namespace qx
