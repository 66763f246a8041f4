// The modal part of a generic plane frame load scheme: traverso masses and spectrum, the
// modes of the condensed traverso stiffness, per mode the spectral forces, the displacements
// of the whole frame, the end forces and the printouts, and the SRSS envelope.
#include "library/formato/RigheReport.h"
#include "library/matrici/Matrici.h"
#include "library/modale/Spettro.h"
#include "library/modale/StampaModo.h"
#include "library/telaio/ControlloModale.h"
#include "library/telaio/DatiModali.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

bool LeggiDatiModali(StatoGen& st) {
  DatiModali& D = st.Modi;
  const int n = st.Telaio.NTraversi;
  DimensionaMasseSpettro(D, n);
  LeggiMasseGen(st.S, n, D.Masse);
  if (st.S.Errore == 1) return false;
  MasseDiCalcolo(D, n, st.Opz.SistInt);
  LeggiSpettro(st.S, D.ParSpettro, D.PeriodiTR, D.OrdinateTR);
  return st.S.Errore != 1;
}

// Forces and displacements of mode k on the traversi, then on the whole frame. The mode has
// no member loads: CarAsteModo stays as ParteModaleGen cleared it.
void SoluzioneModo(StatoGen& st, int k) {
  AzzeraMat(st.Spost);
  AzzeraMat(st.FModali);  // the previous mode left its nodal residuals there
  ForzeModo(st.Modi, k, st.Telaio, st.ForzeTraversi, st.Spost, st.FModali);
  SoluzioneDaTraversi(st.Telaio, st.Opz.DefTag, st.Modello, st.CarAsteModo, st.FModali, st.Spost,
                      st.Forze);
}

}  // namespace

bool ParteModaleGen(StatoGen& st) {
  if (!ControllaModale(st.S, st.Telaio, st.Modello, st.NModi)) return false;
  const int nModi = static_cast<int>(st.NModi);
  if (!LeggiDatiModali(st)) return false;
  const TelaioGenerico& T = st.Telaio;
  const ModelloTelaio& M = st.Modello;
  DatiModali& D = st.Modi;
  DimensionaModi(D, T.NTraversi, nModi);
  st.CarAsteModo.Ridimensiona(0, T.NAste, 0, 2);
  st.FModali.Ridimensiona(0, T.NNodi, 0, 3);
  FileUscita& out = st.Report();
  const bool SistInt = st.Opz.SistInt;
  IntestazioneSchema(out, st.NumSchema, st.S.sep, true);
  StampaMasseGen(out, T.NTraversi, D.Masse);
  StampaSpettro(out, D.ParSpettro, D.PeriodiTR, D.OrdinateTR);
  CalcolaModi(D, M.KCond, T.NTraversi, nModi);
  for (int k = 1; k <= nModi; ++k) {
    SoluzioneModo(st, k);
    StampaModo(out, st.S.Traboccati, SistInt, T.NTraversi, k, D.Omega2, D.Autovettori, D.Periodi,
               D.BetaModo, D.Partecipazione, st.ForzeTraversi);
    if (!st.Opz.OutRid)
      StampaRisultatiGen(out, st.S.Traboccati, SistInt, 0, T.NNodi, T.NAste, T.NTraversi, M.NGdlT,
                         T.CodVincolo, T.CostElastiche, T.GruppiTraversi, M.Gdl, st.Spost, st.Forze,
                         st.FModali);
    CombinaSRSSGen(st.Somme, k == 1 ? 0 : 1, T.NAste, M.NGdl, st.Spost, st.Forze);
  }
  CombinaSRSSGen(st.Somme, 2, T.NAste, M.NGdl, st.Spost, st.Forze);
  PassoRisultatiGen(st, -1);
  return true;
}

}  // namespace qx
