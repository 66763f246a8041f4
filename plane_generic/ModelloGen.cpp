// The stiffness model of a generic plane frame and its load-scheme loop with the static part
// of each scheme: numbering, assembly, condensation onto the traverso equations, and per
// scheme the load vector, the solution, the end forces, the results and the notes.
#include "library/aste/FormaCarichi.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/TestoNumero.h"
#include "library/matrici/Matrici.h"
#include "library/solutori/CondensazioneStatica.h"
#include "library/telaio/Assemblaggio.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/SollecitazioniAste.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

void AssemblaAste(StatoGen& st) {
  st.NodiElemento.Ridimensiona(0, 2);
  LavoroAsta lavoro;
  for (int m = 1; m <= st.nAste; ++m) {
    const int a = st.EstremiNodi(m, 1), b = st.EstremiNodi(m, 2), s = st.SezioniAste(m);
    RigidezzaTipoAsta(st.TipoAsta(m), st.Opz.DefTag, st.X(a), st.X(b), st.Y(a), st.Y(b), st.A(s),
                      st.AChi(s), st.I(s), 1000 * st.Kw(m), st.Bw(m), st.Tratti(m, 1),
                      st.Tratti(m, 2), st.EAsta(m), st.GAsta(m), st.L, st.Sen, st.Cos, st.RotAsta,
                      st.KGlobAsta, lavoro);
    st.NodiElemento(1) = a;
    st.NodiElemento(2) = b;
    AssemblaRigidezza(2, st.NodiElemento, st.Gdl, st.KGlobAsta, st.NGdlT, st.Banda, st.KTT, st.KTA,
                      st.KAA);
  }
}

// The symmetric copy of the condensed traverso block, kept for the modes.
void CopiaCondensata(StatoGen& st) {
  const int n = st.NGdlT;
  st.KCond.Ridimensiona(0, n, 0, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= j; ++i) st.KCond(i, j) = st.KCond(j, i) = st.KTT(i, j);
}

void StampaNote(StatoGen& st) {
  FileUscita& out = st.Report();
  out.Riga();
  out.Riga();
  out.Riga("Il calcolo e' stato eseguito :");
  out.Riga("- tenendo conto della deformazione estensionale delle aste");
  if (st.Opz.DefTag) {
    out.Riga("- tenendo conto della deformazione a taglio delle aste");
    if (st.AsteWinkler == 1)
      out.Riga("- trascurando la deformazione a taglio delle aste su suolo alla Winkler");
  } else {
    out.Riga("- trascurando la deformazione a taglio delle aste");
  }
  out.Riga();
  out.Riga();
}

}  // namespace

void FormaModelloGen(StatoGen& st) {
  Array<PiedeTelaio> piedi(0, 0);
  NumeraGdl(st.nNodi, st.nAste, st.nTrav, st.TipoAsta, st.EstremiNodi, st.CodVincolo,
            st.GruppiTraversi, st.Gdl, st.NGdlT, st.NGdl, st.Banda, piedi, false, 0, st.NGdlTE);
  const int nt = st.NGdlT, na = st.NGdl - st.NGdlT;
  st.KTT.Ridimensiona(0, nt, 0, nt);
  st.KTA.Ridimensiona(0, nt, 0, na);
  st.KAA.Ridimensiona(0, na, 0, st.Banda);
  st.Spost.Ridimensiona(0, st.NGdl);
  AssemblaAste(st);
  if (st.VincoliElastici == 1)
    AssemblaVincoliElastici(st.nNodi, st.Gdl, st.CostElastiche, st.NGdlT, st.Banda, st.KTT, st.KTA,
                            st.KAA);
  TriangK2(st.KTT, st.KTA, st.KAA, st.Banda, 1);
  if (st.NGdlT > 0) {
    CopiaCondensata(st);
    TriangK2(st.KTT, st.KTA, st.KAA, st.Banda, 2);
  }
}

bool AnalizzaSchemiGen(StatoGen& st) {
  StatoLettura& S = st.S;
  st.NumSchema = 0;
  while (AltriDati(S)) {
    ++st.NumSchema;
    S.Errore = 0;
    LeggiCarichiGen(S, st.Modale, st.NNodi, st.NAste, st.NCarNodali, st.NCarAste, st.NModi,
                    st.CarNodi, st.CarAste);
    if (S.Errore == 1) return false;
    if (st.Modale && !ParteModaleGen(st)) return false;
    if (st.NCarNodali > 0 || st.NCarAste > 0) ParteStaticaGen(st);
  }
  return true;
}

void ParteStaticaGen(StatoGen& st) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  out.Riga();
  out.Riga();
  out.Riga();
  out.Riga("SCHEMA DI CARICO N." + TestoNumeroRiga(st.NumSchema, st.S.sep));
  out.Riga();
  StampaCarichiGen(out, o.SistInt, st.NNodi, st.NAste, st.NCarNodali, st.NCarAste, st.CarNodi,
                   st.CarAste);
  FormaCarichi(st.AsteTrattiRigidi, st.nNodi, st.nAste, st.X, st.Y, st.A, st.I, st.ECalc,
               st.TipoAsta, st.EstremiNodi, st.SezioniAste, st.Kw, st.Bw, st.Tratti, st.Gdl,
               st.CarAste, st.CarNodi, st.Spost);
  RisolveK2(st.KTT, st.KTA, st.KAA, st.Banda, 0, st.Spost);
  SollecitazioniAste(o.DefTag, st.AsteTrattiRigidi, st.nAste, st.X, st.Y, st.A, st.AChi, st.I,
                     st.EAsta, st.GAsta, st.TipoAsta, st.EstremiNodi, st.SezioniAste, st.Kw, st.Bw,
                     st.Tratti, st.Gdl, st.CarAste, st.CarNodi, st.Spost, st.N1, st.V1, st.M1,
                     st.N2, st.V2, st.M2);
  PassoRisultatiGen(st, 0);
}

void PassoRisultatiGen(StatoGen& st, int Caso) {
  FileUscita& out = st.Report();
  st.AzioniNodi = st.CarNodi;
  if (Caso == -1) {
    out.Riga();
    out.Riga();
    out.Riga();
    out.Riga("ANALISI MODALE - inviluppo dei modi");
  }
  StampaRisultatiGen(out, st.Opz.SistInt, Caso, st.nNodi, st.nAste, st.nTrav, st.NGdlT,
                     st.CodVincolo, st.CostElastiche, st.GruppiTraversi, st.Gdl, st.Spost, st.M1,
                     st.M2, st.V1, st.V2, st.N1, st.N2, st.AzioniNodi);
  StampaNote(st);
}

}  // namespace qx
