// The modal part of a rectangular-mesh frame load scheme: the modes of the condensed
// traverso stiffness with the traverso masses, per mode the spectral forces, the whole
// frame's displacements, end forces and printouts, and the SRSS envelope.
#include <cmath>

#include "library/formato/RigheReport.h"
#include "library/matrici/Matrici.h"
#include "library/modale/AnalisiModale.h"
#include "library/modale/Spettro.h"
#include "library/modale/StampaModo.h"
#include "library/telaio/ControlloModale.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_rect/StampeDatiRet.h"
#include "plane_rect/StatoRet.h"

namespace qx {

namespace {

void DimensionaModi(StatoRet& st, int nModi) {
  const int n = st.Telaio.NTraversi;
  st.Omega2.Ridimensiona(0, n);
  st.Autovettori.Ridimensiona(0, n, 0, n);
  for (Vettore* v : {&st.Periodi, &st.BetaModo, &st.Partecipazione, &st.MassaModale})
    v->Ridimensiona(0, nModi);
  st.InerziaModale.Ridimensiona(0, n, 0, nModi);
}

// Forces and displacements of mode k on the traversi, then on the whole frame.
void SoluzioneModo(StatoRet& st, int k) {
  AzzeraMat(st.Spost);
  AzzeraMat(st.CarAste);
  AzzeraMat(st.CarNodi);
  st.BetaModo(k) = OrdinataSpettroTipo(st.Periodi(k), st.ParSpettro, st.PeriodiTR, st.OrdinateTR);
  const double c = st.BetaModo(k) * st.Partecipazione(k) * kGravita;
  const double d = c / st.Omega2(k);
  for (int j = 1, p = 1; j <= st.Telaio.NTraversi; ++j) {
    st.C.ForzeTraversi(j) = c * st.InerziaModale(j, k);
    st.Spost(j) = st.Autovettori(j, k) * d;
    st.CarNodi(st.Telaio.GruppiTraversi(p), 1) = st.C.ForzeTraversi(j);
    while (st.Telaio.GruppiTraversi(p) != 0) ++p;
    ++p;
  }
  SoluzioneDaTraversi(st.Telaio, st.Opz.DefTag, st.Modello, st.CarAste, st.CarNodi, st.Spost,
                      st.Forze);
  DistribuisciRet(st);
}

}  // namespace

bool ParteModaleRet(StatoRet& st) {
  // The fourth number of the scheme is the number of modes (a whole number of them).
  const double modi = std::floor(st.C.ConForzeOriz);
  if (!ControllaModale(st.S, st.Telaio, st.Modello, modi)) return false;
  const int nModi = static_cast<int>(modi);
  DimensionaModi(st, nModi);
  FileUscita& out = st.Report();
  const bool SistInt = st.Opz.SistInt;
  IntestazioneSchema(out, st.NumSchema, st.S.sep, true);
  StampaMasseRet(out, st.Telaio.NTraversi, st.Masse);
  StampaSpettro(out, st.ParSpettro, st.PeriodiTR, st.OrdinateTR);
  AnalisiModale(st.Modello.KCond, st.MasseCalc, st.Telaio.NTraversi, nModi, st.Omega2,
                st.Autovettori, st.Periodi, st.Partecipazione, st.InerziaModale, st.MassaModale);
  for (int k = 1; k <= nModi; ++k) {
    SoluzioneModo(st, k);
    StampaModo(out, SistInt, st.Telaio.NTraversi, k, st.Omega2, st.Autovettori, st.Periodi,
               st.BetaModo, st.Partecipazione, st.C.ForzeTraversi);
    if (!st.Opz.OutRid) {
      StampaTraversiRet(st);
      StampaRisultatiRet(out, SistInt, 0, st.T, st.A(), st.I(), st.R, st.Soluzione());
    }
    CombinaSRSSRet(st.Somme, k == 1 ? 0 : 1, st.T, st.Telaio.NTraversi, st.R);
  }
  CombinaSRSSRet(st.Somme, 2, st.T, st.Telaio.NTraversi, st.R);
  PassoRisultatiRet(st, -1);
  return true;
}

}  // namespace qx
