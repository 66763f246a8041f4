// The modal part of a load case: the modes of the floor system, then every frame in turn
// through every mode (its results of each mode into the per-mode file of that mode), and the
// frame's envelope combined from the per-mode files.
#include <string>

#include "library/base/TestoNumero.h"
#include "library/formato/RigheReport.h"
#include "space/CombinaModi.h"
#include "space/StatoSpa.h"
#include "space/ValoriModo.h"

namespace qx {

namespace {

void InviluppoTrascurabile(StatoSpa& st) {
  FileUscita& out = st.Report();
  RigheVuote(out, 3);
  out.Riga("TELAIO N." + TestoNumeroRiga(st.Tel.Numero, st.S.sep) + "- inviluppo dei modi");
  out.Riga();
  out.Riga("I valori di deformazioni e sollecitazioni sono trascurabili");
}

// Frame i through every mode, then its envelope.
void ModiTelaio(StatoSpa& st, int i, FileModi& file_modi, LettureModi& modi) {
  ControllaInterruzione(st.S);  // a long modal part stops between frames when asked to
  TelaioCorrente& tel = st.Tel;
  RileggiTelaioTemp(st, i);
  RileggiCarichiTelaio(st, false);
  bool tuttiTrascurabili = true;
  const int NModi = st.Modi.NModi;
  {
    ScritturaTemp file;  // released before the envelope, which holds the files' readers
    for (int k = 1; k <= NModi; ++k) {
      SpostamentiModo(st.NImpalcati, st.Modi, k, st.Caso.SpostSpa);
      SpostamentiGraticcio(st.K, st.Caso.SpostSpa);
      RicavaSpostamentiTelaio(st);
      SollecitazioniTelaio(st);
      DistribuisceRisultatiTelaio(st);
      file_modi.Scrivi(k, file);
      StampaRisultatiTelaio(st, k, &file);
      if (!tel.Trascurabili) tuttiTrascurabili = false;
      file.Chiudi();
      // The next mode starts from no nodal loads and no displacements.
      tel.Spost.Riempi(0);
      tel.CarNodi.Riempi(0);
    }
  }
  if (tuttiTrascurabili) {
    InviluppoTrascurabile(st);
    ScriviRigheTabelle(st, false);
    return;
  }
  // Each value replaced by its combination, read in the order the modes wrote them.
  modi.Apri(file_modi);
  PerValoriModo(tel, [&](double& x) { modi.Combina(x); });
  modi.Chiudi();
  AzioniTelaio(st);
  StampaRisultatiTelaio(st, -1, nullptr);
}

}  // namespace

void EseguiAnalisiModale(StatoSpa& st) {
  ModiImpalcati(st.Report(), st.S.Traboccati, st.Opz, st.NImpalcati, st.K.KCondSpa, st.Caso,
                st.Modi);
  ApriFileTelaiLettura(st);
  FileModi file_modi;
  file_modi.Apri(st.Temp, st.Modi.NModi);
  LettureModi modi(st.Opz.SovrCQC, st.Modi.CoeffCorrelazione, st.Modi.NModi);
  for (int i = 1; i <= st.NTelaiSpa; ++i) ModiTelaio(st, i, file_modi, modi);
  ChiudiFileTelaiLettura(st);
  file_modi.Cancella(st.Temp);
}

}  // namespace qx
