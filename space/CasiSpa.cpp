// The load cases of a space frame, one after another while the data file holds data: the
// two leading numbers, the floor record and heading, the modal part, the frames' own loads
// (read, printed, reduced onto each frame's retained equations, kept in CARSPA.TMP and
// carried onto the floors and the grid), the solution of the floor system and the
// back-substitution into every frame.
#include <string>

#include "library/base/TestoNumero.h"
#include "library/formato/RigheReport.h"
#include "library/solutori/RisolveK2.h"
#include "library/telaio/ControlloTelaio.h"
#include "library/telaio/FormaCarichi.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_rect/CarichiRet.h"
#include "plane_rect/LettoreCarichiRet.h"
#include "plane_rect/StampeDatiRet.h"
#include "space/StampeImpalcati.h"
#include "space/StatoSpa.h"

namespace qx {

namespace {

void LeggiCarichiTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  const TelaioGenerico& T = tel.T;
  tel.CarNodi.Ridimensiona(0, T.NNodi, 0, 3);
  tel.CarAste.Ridimensiona(0, T.NAste, 0, 2);
  if (tel.Ret) {
    DimensionaSchemaRet(tel.R, T.NTraversi, tel.CarRet);
    LeggiCarichiRet(st.S, tel.R, T, tel.CarRet);
    FormaCarichiRet(tel.R, T, tel.CarRet, tel.CarAste, tel.CarNodi);
    return;
  }
  // A modal request heading a generic frame's scheme asks nothing of this program.
  LeggiCarichiGen(st.S, T.NNodi, T.NAste, tel.Testa, tel.CarNodi, tel.CarAste);
  ControllaCarichiAste(T, tel.CarAste);
}

// Nothing for a frame whose scheme holds no load.
void StampaCarichiTelaio(StatoSpa& st) {
  const TelaioCorrente& tel = st.Tel;
  const SchemaCaricoRet& c = tel.CarRet;
  const bool vuoto = tel.Ret ? c.ConCarVert + c.ConMomNodi + c.ConForzeVert + c.ConForzeOriz == 0
                             : tel.Testa.NCarNodali + tel.Testa.NCarAste == 0;
  if (vuoto) return;
  FileUscita& out = st.Report();
  RigheVuote(out, 3);
  out.Riga("TELAIO N." + TestoNumeroRiga(tel.Numero, st.S.sep) + "- schema di carico n." +
           TestoNumeroRiga(st.Caso.NumSchema, st.S.sep));
  const TelaioGenerico& T = tel.T;
  if (tel.Ret) {
    StampaCarichiRet(out, st.Opz.SistInt, tel.R, T, c);
    return;
  }
  RigheVuote(out, 2);
  StampaCarichiGen(out, st.Opz.SistInt, T.NNodi, T.NAste, tel.Testa, tel.CarNodi, tel.CarAste);
}

// The frame's load vector reduced onto its retained equations (T) and the rest (A).
void RiduceCarichiTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  ModelloTelaio& M = tel.M;
  FormaCarichi(tel.T, M, tel.CarAste, tel.CarNodi, tel.Spost);
  RisolveK2(M.KTT, M.KTA, M.KAA, M.Banda, 1, tel.Spost);
  for (int j = 1; j <= M.NGdlTE; ++j) tel.CaricoRidottoT(j) = tel.Spost(j);
  for (int j = M.NGdlTE + 1; j <= M.NGdl; ++j) tel.CaricoRidottoA(j - M.NGdlTE) = tel.Spost(j);
}

// The reduced loads onto the floors (a force P on a traverso gives c P, s P, d P) and the
// grid (a foot's vertical force on its node's vertical, its moment s M about x and -c M about
// y): the transposes of the maps of the assembly.
void TrasferisceCarichiTelaio(StatoSpa& st) {
  const TelaioCorrente& tel = st.Tel;
  const PiantaTelaio& p = st.Telai(tel.Numero);
  const PosizioneTelaio pos = Posizione(p.Angolo, p.X, p.Y);
  Vettore& F = st.Caso.SpostSpa;
  const int n = st.NImpalcati;
  for (int j = 1; j <= tel.T.NTraversi; ++j) {
    const int f = tel.ImpalcatoTraverso(j);
    const double P = tel.CaricoRidottoT(j);
    F(f) += pos.c * P;
    F(f + n) += pos.s * P;
    F(f + 2 * n) += pos.d * P;
  }
  if (!st.Griglia()) return;
  for (int k = 1; k <= tel.PiediTelaio.Hi1(); ++k) {
    const PiedeTelaio& piede = tel.PiediTelaio(k);
    const int e = CercaPilastro(piede.Colonna, st.Graticcio);
    const NodoGraticcio& nodo = st.Graticcio.Nodi(e);
    if (piede.GdlVerticale != 0)
      F(3 * n + nodo.GdlVerticale) += tel.CaricoRidottoT(piede.GdlVerticale);
    if (piede.GdlRotazione != 0) {
      const double R = tel.CaricoRidottoT(piede.GdlRotazione);
      F(3 * n + nodo.GdlRotX) += pos.s * R;
      F(3 * n + nodo.GdlRotY) += -pos.c * R;
    }
  }
}

void CarichiTelai(StatoSpa& st) {
  if (!st.Caso.Statico()) IntestazioneSchema(st.Report(), st.Caso.NumSchema, st.S.sep, false);
  ApriFileTelaiLettura(st);
  st.CarScr.Apri(st.Temp, kFileCarSpa);
  for (int i = 1; i <= st.NTelaiSpa; ++i) {
    RileggiTelaioTemp(st, i);
    LeggiCarichiTelaio(st);
    StampaCarichiTelaio(st);
    RiduceCarichiTelaio(st);
    ScriviCarichiTelaio(st);
    TrasferisceCarichiTelaio(st);
  }
  ChiudiFileTelaiLettura(st);
  st.CarScr.Chiudi();
}

void SoluzioneStaticaSpa(StatoSpa& st) {
  CasoSpa& C = st.Caso;
  FileUscita& out = st.Report();
  RisolveSistemaSpa(st.K, C.SpostSpa);
  RigheVuote(out, 2);
  out.Riga("RISULTATI");
  StampaMovimentiImpalcati(out, st.S.Traboccati, st.NImpalcati, C.SpostSpa);
  const bool carichi = C.ConCarichiTelaio();
  ApriFileTelaiLettura(st);
  if (carichi) st.CarLet.Apri(st.Temp, kFileCarSpa);
  for (int i = 1; i <= st.NTelaiSpa; ++i) {
    ControllaInterruzione(st.S);
    RileggiTelaioTemp(st, i);
    RileggiCarichiTelaio(st, carichi);
    RicavaSpostamentiTelaio(st);
    SollecitazioniTelaio(st);
    DistribuisceRisultatiTelaio(st);
    StampaRisultatiTelaio(st, 0, nullptr);
  }
  StampaNoteFinali(st);
  ChiudiFileTelaiLettura(st);
  if (carichi) {
    st.CarLet.Finito();
    st.CarLet.Chiudi();
    st.Temp.Cancella(kFileCarSpa);
  }
}

}  // namespace

void AnalizzaCasiSpa(StatoSpa& st) {
  StatoLettura& S = st.S;
  CasoSpa& C = st.Caso;
  C.NumSchema = 0;
  while (AltriDati(S)) {
    ++C.NumSchema;
    C.ConForzeImpalcati = 0;
    C.ConCarichiTelai = 0;
    LeggiNumero(S, C.ConForzeImpalcati);
    if (AltriDati(S)) LeggiNumero(S, C.ConCarichiTelai);
    if (C.ConForzeImpalcati == 0 && C.ConCarichiTelai == 0) continue;  // an empty case
    TabelleOutput(st.Tab, 0);
    if (C.ConForzeImpalcati != 0) {
      LeggiSchemaCaricoSpa(S, st.NImpalcati, C);
      StampaTestataSchema(st.Report(), S.sep, st.Opz.SistInt, st.NImpalcati, C);
    }
    if (C.Modale()) {
      EseguiAnalisiModale(st);
      StampaNoteFinali(st);
    }
    if (!C.Statico() && !C.ConCarichiTelaio()) continue;
    FormaCarichiImpalcati(st.NImpalcati, C);
    if (C.ConCarichiTelaio()) CarichiTelai(st);
    SoluzioneStaticaSpa(st);
  }
}

}  // namespace qx
