// The modal part of a generic plane frame load scheme: traverso masses and spectrum, the
// modes of the condensed traverso stiffness, per mode the spectral forces, the displacements
// of the whole frame, the end forces and the printouts, and the SRSS envelope.
#include <algorithm>
#include <utility>
#include <vector>

#include "library/formato/RigheReport.h"
#include "library/matrici/Matrici.h"
#include "library/modale/Spettro.h"
#include "library/modale/StampaModo.h"
#include "library/solutori/RisolveK2.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/ControlloModale.h"
#include "library/telaio/DatiModali.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

void LeggiDatiModali(StatoGen& st) {
  DatiModali& D = st.Modi;
  const int n = st.Telaio.NTraversi;
  DimensionaMasseSpettro(D, n);
  LeggiMasseGen(st.S, n, D.Masse);
  MasseDiCalcolo(D, n, st.Opz.SistInt);
  LeggiSpettro(st.S, D.ParSpettro, D.PeriodiTR, D.OrdinateTR);
}

// The displacements of modes primo..primo + m - 1 on the traversi, then on the whole frame,
// into Modi[0..m - 1]: the back-substitutions of the group share their passes over the
// elimination data. The nodal forces ForzeModo leaves in FModali are those of the group's
// last mode; SoluzioneModo forms each mode's again.
void SpostamentiModi(StatoGen& st, int primo, int m, std::vector<Vettore>& Modi) {
  Vettore* v[kVettoriInsieme];
  for (int j = 0; j < m; ++j) {
    Vettore& s = Modi[static_cast<std::size_t>(j)];
    AzzeraMat(s);
    ForzeModo(st.Modi, primo + j, st.Telaio, st.ForzeTraversi, s, st.FModali);
    v[j] = &s;
  }
  SpostamentiDaTraversi(st.Modello, v, m);
}

// Forces of mode k, its displacements (from SpostamentiModi, taken into st.Spost) and end
// forces. The mode has no member loads: CarAsteModo stays as ParteModaleGen cleared it.
void SoluzioneModo(StatoGen& st, int k, Vettore& SpostModo) {
  AzzeraMat(st.FModali);  // the previous mode left its nodal residuals there
  ForzeModo(st.Modi, k, st.Telaio, st.ForzeTraversi, SpostModo, st.FModali);
  std::swap(st.Spost, SpostModo);
  SoluzioneDaSpostamenti(st.Telaio, st.Opz.DefTag, st.Modello, st.CarAsteModo, st.FModali, st.Spost,
                         st.Forze);
  CalcolaAzioniNodi(st.Telaio, st.Modello, st.Spost, st.FModali, st.Azioni);
}

// How many modes solve together: a group's vectors take at most about 2 MiB.
int ModiInsieme(const StatoGen& st) {
  const std::size_t byte = (st.Spost.Size() + 1) * sizeof(double);
  const std::size_t n = (std::size_t{2} << 20) / byte;
  return static_cast<int>(std::clamp<std::size_t>(n, 1, kVettoriInsieme));
}

}  // namespace

void ParteModaleGen(StatoGen& st) {
  ControllaModale(st.Telaio, st.Modello, st.Testa.NModi);
  const int nModi = static_cast<int>(st.Testa.NModi);
  LeggiDatiModali(st);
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
  const int gruppo = std::min(ModiInsieme(st), nModi);
  std::vector<Vettore> Modi(static_cast<std::size_t>(gruppo), st.Spost);
  for (int k = 1; k <= nModi; ++k) {
    const int j = (k - 1) % gruppo;
    if (j == 0) SpostamentiModi(st, k, std::min(gruppo, nModi - k + 1), Modi);
    SoluzioneModo(st, k, Modi[static_cast<std::size_t>(j)]);
    StampaModo(out, st.S.Traboccati, SistInt, T.NTraversi, k, D, st.ForzeTraversi);
    if (!st.Opz.OutRid)
      StampaRisultatiGen(out, st.S.Traboccati, SistInt, 0, T, M, {st.Spost, st.Forze, st.Azioni});
    CombinaSRSSGen(st.Somme, k == 1 ? 0 : 1, T.NAste, M.NGdl, st.Spost, st.Forze);
  }
  CombinaSRSSGen(st.Somme, 2, T.NAste, M.NGdl, st.Spost, st.Forze);
  // The envelope reports its spring forces, of the enveloped displacements.
  CalcolaAzioniNodi(T, M, st.Spost, st.CarNodi, st.Azioni);
  PassoRisultatiGen(st, -1);
}

}  // namespace qx
