// The load-scheme loop of a rectangular-mesh frame run: each scheme read, its column of the
// result tables opened, its modal part and then its static part solved, each followed by the
// results step and the closing notes, and the storey stiffness after the static part.
#include "library/base/TestoNumero.h"
#include "library/dati/ControlliDati.h"
#include "library/formato/RigheReport.h"
#include "library/modale/Spettro.h"
#include "library/risultati/StampaSpostamentiTraversi.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_rect/CarichiRet.h"
#include "plane_rect/LettoreCarichiRet.h"
#include "plane_rect/RigidezzeTelai.h"
#include "plane_rect/StampeDatiRet.h"
#include "plane_rect/StatoRet.h"

namespace qx {

// ConForzeOriz picks the parts to run: 1 means given horizontal forces, and any value above 1 is
// the number of modes. With ConForzeOriz = 5 and ConCarVert = 1 a scheme runs the modal part and
// then the static one; with 5 and no other load it runs the modal part alone, and with every code
// at 0 it is only read.
void AnalizzaSchemiRet(StatoRet& st) {
  st.NumSchema = 0;
  while (AltriDati(st.S)) {
    ++st.NumSchema;
    LeggiSchemaRet(st);
    TabelleOutput(st.Tab, 0);
    const SchemaCaricoRet& C = st.C;
    if (C.ConForzeOriz > 1) ParteModaleRet(st);
    if (C.ConForzeOriz == 1 || C.ConCarVert + C.ConMomNodi + C.ConForzeVert > 0) {
      ParteStaticaRet(st);
      // The stiffness is worked out from R, Spost and Forze, which at this point hold the static
      // solution just computed, so the call has to follow ParteStaticaRet.
      if (st.Opz.CalcRig)
        StampaRigidezzeTelai(st.Report(), st.S.Traboccati, st.Opz.SistInt, st.T, st.Telai,
                             st.TraversiPiani, st.R,
                             ScalaDellaSoluzione(st.Telaio, st.Modello, st.Spost, st.Forze));
    }
  }
}

// The reading order is the order of the data in the input: loads first, then masses and spectrum,
// which are read only when a modal analysis is asked for.
void LeggiSchemaRet(StatoRet& st) {
  StatoLettura& S = st.S;
  AggiungiEco(S.eco, "    Schema di carico n. " + TestoNumero(st.NumSchema, S.sep));
  LeggiCarichiRet(S, st.T, st.Telaio, st.C);
  if (!(st.C.ConForzeOriz > 1)) return;
  AggiungiEco(S.eco, "richiesta analisi modale, con uso di " +
                         TestoNumero(st.C.ConForzeOriz, S.sep) + "modi");
  // The fourth number is then the number of modes: a whole number of them.
  ControllaNumeroModi(st.C.ConForzeOriz);
  DatiModali& D = st.Modi;
  const int n = st.Telaio.NTraversi;
  // The arrays are sized for n traversi before LeggiMasseRet fills D.Masse, and MasseDiCalcolo
  // works on masses already read.
  DimensionaMasseSpettro(D, n);
  LeggiMasseRet(S, n, D.Masse);
  MasseDiCalcolo(D, n, st.Opz.SistInt);
  LeggiSpettro(S, D.ParSpettro, D.PeriodiTR, D.OrdinateTR);
}

// Each call feeds the next: FormaCarichiRet turns the scheme into CarAste and CarNodi,
// SoluzioneStatica uses them to get Spost and Forze, and Azioni and R must both be filled from
// these before PassoRisultatiRet prints them.
void ParteStaticaRet(StatoRet& st) {
  FileUscita& out = st.Report();
  IntestazioneSchema(out, st.NumSchema, st.S.sep, false);
  StampaCarichiRet(out, st.Opz.SistInt, st.T, st.Telaio, st.C);
  FormaCarichiRet(st.T, st.Telaio, st.C, st.CarAste, st.CarNodi);
  SoluzioneStatica(st.Telaio, st.Opz.DefTag, st.Modello, st.CarAste, st.CarNodi, st.Spost,
                   st.Forze);
  CalcolaAzioniNodi(st.Telaio, st.Modello, st.Spost, st.CarNodi, st.Azioni);
  DistribuisciRet(st);
  PassoRisultatiRet(st, 0);
}

void DistribuisciRet(StatoRet& st) {
  DistribuisciRisultatiRet(st.T, st.Opz.DefEst, st.Telaio, st.Modello.Gdl, st.Spost, st.CarNodi,
                           st.Forze, st.R);
}

void StampaTraversiRet(StatoRet& st) {
  Vettore rel(0, st.Telaio.NTraversi);
  // The first traverso is measured from the base, the others from the one below: displacements 2,
  // 5 and 9 give 2, 3 and 4.
  for (int j = 1; j <= st.Telaio.NTraversi; ++j)
    rel(j) = j == 1 ? st.R.SpostTrav(1) : st.R.SpostTrav(j) - st.R.SpostTrav(j - 1);
  // These differences are storey drifts only if the traversi are the floors; otherwise -1 goes in
  // place of the floor count.
  StampaSpostamentiTraversi(st.Report(), st.S.Traboccati, st.TraversiPiani ? st.T.nPiani : -1,
                            st.Telaio.NTraversi, st.R.SpostTrav, rel);
}

void PassoRisultatiRet(StatoRet& st, int CodiceCaso) {
  FileUscita& out = st.Report();
  if (CodiceCaso < 0) {
    out.Riga();
    out.Riga();
    out.Riga();
    out.Riga("ANALISI MODALE - inviluppo dei modi");
  }
  StampaTraversiRet(st);
  StampaRisultatiRet(out, st.S.Traboccati, st.Opz.SistInt, CodiceCaso, st.T, st.Telaio.Sez, st.R,
                     st.Soluzione());
  RegistraSpostamenti(st.Tab, st.Telaio.NTraversi, 1, st.R.SpostTrav);
  ScriviRisultatiRet(st.Tab, st.T, st.Telaio.Sez, st.R);
  StampaNoteRet(st);
}

void StampaNoteRet(StatoRet& st) {
  FileUscita& out = st.Report();
  out.Riga();
  out.Riga();
  out.Riga("Il calcolo e' stato eseguito :");
  out.Riga(st.Opz.DefEst ? "- tenendo conto della deformazione estensionale dei pilastri"
                         : "- trascurando la deformazione estensionale dei pilastri");
  if (st.Opz.DefTag) {
    out.Riga("- tenendo conto della deformazione a taglio di travi e pilastri");
    if (st.T.Fondazione)
      out.Riga("- trascurando la deformazione a taglio della trave di fondazione");
  } else {
    out.Riga("- trascurando la deformazione a taglio delle aste");
  }
  out.Riga();
  out.Riga();
}

}  // namespace qx
