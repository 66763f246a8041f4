// The data phase of a generic plane frame run: every data record read in its fixed order,
// the run's tables sized from the counts, then the report header and the data tables.
#include "library/dati/LeggiAste.h"
#include "library/dati/LeggiRecordComuni.h"
#include "library/dati/TestoDati.h"
#include "library/formato/StampaIntestazione.h"
#include "library/telaio/ControlloTelaio.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

// The frame's tables from its counts, and the tables of the load schemes.
void DimensionaTabelle(StatoGen& st, int NNodi, int NAste, int NTraversi, int NTipiSez) {
  st.Telaio.Dimensiona(NNodi, NAste, NTraversi, NTipiSez);
  st.CarNodi.Ridimensiona(0, NNodi, 0, 3);
  st.CarAste.Ridimensiona(0, NAste, 0, 2);
  st.Forze.Dimensiona(NAste);
  st.ForzeTraversi.Ridimensiona(0, NTraversi);
}

}  // namespace

void LeggiDatiGen(StatoGen& st) {
  StatoLettura& S = st.S;
  LeggiIntestazione(S, st.Titolo);
  int nNodi = 0, nAste = 0, nTraversi = 0, nTipiSez = 0;
  LeggiDimensioniGen(S, nNodi, nAste, nTraversi, nTipiSez);
  DimensionaTabelle(st, nNodi, nAste, nTraversi, nTipiSez);
  TelaioGenerico& T = st.Telaio;
  LeggiNodiGen(S, T.NNodi, T.Nodi, T.VincoliElastici);
  LeggiTraversiGen(S, T.NTraversi, T.GruppiTraversi);
  ControllaTraversi(T);
  LeggiMaterialeESezioni(st, T.Sez);
  LeggiAste(S, T.NNodi, T.NAste, T.Sez.NTipiSez, T.Aste, T.AsteWinkler, T.AsteTrattiRigidi);
  T.ImpostaModuli(st.ECalc, st.GCalc);
  ControllaAsteAnalizzabili(T, st.Opz.DefTag);
  ControllaAsteTelaio(T);
}

void StampaDatiGen(StatoGen& st, const std::string& FI) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  StampaIntestazione(out, "DUVARU 2.0", FI, st.Titolo);
  const TelaioGenerico& T = st.Telaio;
  StampaNodiGen(out, T);
  StampaAsteGen(out, o.SistInt, o.DefTag, T);
  StampaModuli(out, st.S.sep, o.SistInt, o.DefTag, st.E, st.G);
}

}  // namespace qx
