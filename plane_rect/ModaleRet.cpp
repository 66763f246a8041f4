// The modal part of a rectangular-mesh frame load scheme: the modes of the condensed
// traverso stiffness with the traverso masses, per mode the spectral forces, the whole
// frame's displacements, end forces and printouts, and the SRSS envelope.
#include "library/formato/RigheReport.h"
#include "library/matrici/Matrici.h"
#include "library/modale/Spettro.h"
#include "library/modale/StampaModo.h"
#include "library/telaio/ControlloModale.h"
#include "library/telaio/DatiModali.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_rect/StampeDatiRet.h"
#include "plane_rect/StatoRet.h"

namespace qx {

namespace {

// Forces and displacements of mode k on the traversi, then on the whole frame.
void SoluzioneModo(StatoRet& st, int k) {
  AzzeraMat(st.Spost);
  AzzeraMat(st.CarAste);
  AzzeraMat(st.CarNodi);
  ForzeModo(st.Modi, k, st.Telaio, st.C.ForzeTraversi, st.Spost, st.CarNodi);
  SoluzioneDaTraversi(st.Telaio, st.Opz.DefTag, st.Modello, st.CarAste, st.CarNodi, st.Spost,
                      st.Forze);
  CalcolaAzioniNodi(st.Telaio, st.Modello, st.Spost, st.CarNodi, st.Azioni);
  DistribuisciRet(st);
}

}  // namespace

void ParteModaleRet(StatoRet& st) {
  // The fourth number of the scheme is the number of modes, a whole number (LeggiSchemaRet).
  ControllaModale(st.Telaio, st.Modello, st.C.ConForzeOriz);
  const int nModi = static_cast<int>(st.C.ConForzeOriz);
  const int n = st.Telaio.NTraversi;
  DatiModali& D = st.Modi;
  DimensionaModi(D, n, nModi);
  FileUscita& out = st.Report();
  const bool SistInt = st.Opz.SistInt;
  IntestazioneSchema(out, st.NumSchema, st.S.sep, true);
  StampaMasseRet(out, n, D.Masse);
  StampaSpettro(out, D.ParSpettro, D.PeriodiTR, D.OrdinateTR);
  CalcolaModi(D, st.Modello.KCond, n, nModi);
  for (int k = 1; k <= nModi; ++k) {
    SoluzioneModo(st, k);
    StampaModo(out, st.S.Traboccati, SistInt, n, k, D, st.C.ForzeTraversi);
    if (!st.Opz.OutRid) {
      StampaTraversiRet(st);
      StampaRisultatiRet(out, st.S.Traboccati, SistInt, 0, st.T, st.Telaio.Sez, st.R,
                         st.Soluzione());
    }
    CombinaSRSSRet(st.Somme, k == 1 ? 0 : 1, st.T, n, st.R);
  }
  CombinaSRSSRet(st.Somme, 2, st.T, n, st.R);
  PassoRisultatiRet(st, -1);
}

}  // namespace qx
