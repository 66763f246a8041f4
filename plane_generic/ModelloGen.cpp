// The stiffness model of a generic plane frame and its load-scheme loop with the static part
// of each scheme: numbering, assembly, condensation onto the traverso equations, and per
// scheme the load vector, the solution, the end forces, the results and the notes.
#include "library/formato/RigheReport.h"
#include "library/telaio/AstaNulla.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/ControlloTelaio.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_generic/StatoGen.h"

namespace qx {

namespace {

// The notes on shear follow DefTag. The Winkler line is an exception to shear being counted, so it
// appears only inside that branch.
void StampaNote(StatoGen& st) {
  FileUscita& out = st.Report();
  out.Riga();
  out.Riga();
  out.Riga("Il calcolo e' stato eseguito :");
  out.Riga("- tenendo conto della deformazione estensionale delle aste");
  if (st.Opz.DefTag) {
    out.Riga("- tenendo conto della deformazione a taglio delle aste");
    if (st.Telaio.AsteWinkler)
      out.Riga("- trascurando la deformazione a taglio delle aste su suolo alla Winkler");
  } else {
    out.Riga("- trascurando la deformazione a taglio delle aste");
  }
  out.Riga();
  out.Riga();
}

}  // namespace

void FormaModelloGen(StatoGen& st) {
  // The second callback supplies the message text for a member number, so the shared model code
  // needs no wording of its own.
  NominaAstaNulla([&] { FormaModello(st.Telaio, st.Opz.DefTag, st.Modello); },
                  [&](int asta) { return TestoAstaNullaGen(st.Telaio, asta); });
  // Possible only now, because NGdl is known once the model is formed. The modal part copies this
  // vector to size those of its modes.
  st.Spost.Ridimensiona(0, st.Modello.NGdl);
}

void AnalizzaSchemiGen(StatoGen& st) {
  StatoLettura& S = st.S;
  st.NumSchema = 0;
  // The data give no count of schemes: the loop goes on until no data are left, and accepts none
  // at all.
  while (AltriDati(S)) {
    ++st.NumSchema;
    LeggiCarichiGen(S, st.Telaio.NNodi, st.Telaio.NAste, st.Testa, st.CarNodi, st.CarAste);
    ControllaCarichiAste(st.Telaio, st.CarAste);
    // Must come before the next scheme is read, because it reads the masses and the spectrum that
    // follow the loads in the file.
    if (st.Testa.Modale) ParteModaleGen(st);
    // A scheme can have both parts. With no loads and no modal request it prints nothing but still
    // takes a number.
    if (st.Testa.NCarNodali > 0 || st.Testa.NCarAste > 0) ParteStaticaGen(st);
  }
}

void ParteStaticaGen(StatoGen& st) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  IntestazioneSchema(out, st.NumSchema, st.S.sep, false);
  out.Riga();
  StampaCarichiGen(out, o.SistInt, st.Telaio.NNodi, st.Telaio.NAste, st.Testa, st.CarNodi,
                   st.CarAste);
  // Solution, nodal actions and printout must stay in this order, since each uses the st.Spost and
  // st.Forze just computed.
  SoluzioneStatica(st.Telaio, o.DefTag, st.Modello, st.CarAste, st.CarNodi, st.Spost, st.Forze);
  CalcolaAzioniNodi(st.Telaio, st.Modello, st.Spost, st.CarNodi, st.Azioni);
  PassoRisultatiGen(st, 0);
}

// Shared ending of the static part and of the modal envelope. Single modes print their results
// without it, so the notes are not repeated after each mode.
void PassoRisultatiGen(StatoGen& st, int Caso) {
  FileUscita& out = st.Report();
  if (Caso == -1) {
    out.Riga();
    out.Riga();
    out.Riga();
    out.Riga("ANALISI MODALE - inviluppo dei modi");
  }
  StampaRisultatiGen(out, st.S.Traboccati, st.Opz.SistInt, Caso, st.Telaio, st.Modello,
                     {st.Spost, st.Forze, st.Azioni});
  StampaNote(st);
}

}  // namespace qx
