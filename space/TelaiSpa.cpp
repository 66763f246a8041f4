// One plane frame of the frame loop: its data read by the readers of its own program, the
// floor of each of its traversi and its feet on the grid, its data section in the report,
// and its numbering, assembly and condensation onto the retained equations (traversi first,
// then, with the grid in use, the vertical displacement and rotation of each foot).
#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"
#include "library/dati/LeggiAste.h"
#include "library/dati/LeggiRecordComuni.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"
#include "library/telaio/AstaNulla.h"
#include "library/telaio/ControlloTelaio.h"
#include "plane_generic/LettoriGen.h"
#include "plane_generic/StampeGen.h"
#include "plane_rect/FormaSchemaRet.h"
#include "plane_rect/LettoriRet.h"
#include "plane_rect/StampeDatiRet.h"
#include "space/StatoSpa.h"

namespace qx {

namespace {

void LeggiTelaioGen(StatoSpa& st) {
  StatoLettura& S = st.S;
  TelaioCorrente& tel = st.Tel;
  double conteggi[4];
  LeggiConteggiTelaio(S, "Nodi appartenenti al graticcio di fondazione ",
                      "nodi appartenenti al graticcio", TestoNumeroMessaggio(tel.Numero), conteggi);
  TelaioGenerico& T = tel.T;
  T.Dimensiona(static_cast<int>(conteggi[0]), static_cast<int>(conteggi[1]),
               static_cast<int>(conteggi[2]), st.NTipiSez);
  T.Sez = st.Sez;
  tel.NPiediTelaio = static_cast<int>(conteggi[3]);
  LeggiNodiGen(S, T.NNodi, T.Nodi, T.VincoliElastici);
  LeggiTraversiGen(S, T.NTraversi, T.GruppiTraversi);
  // Traverso j must carry equation j: the floors move it through the frame's retained
  // equation j.
  ControllaTraversi(T, " del telaio " + TestoNumeroMessaggio(tel.Numero));
  LeggiAste(S, T.NNodi, T.NAste, st.NTipiSez, T.Aste, T.AsteWinkler, T.AsteTrattiRigidi);
  ControllaAsteAnalizzabili(T, st.Opz.DefTag);
  ControllaAsteTelaio(T);
}

// The dimension record of a rectangular-mesh frame of the space frame: lines, floors and
// the foundation code (the section types are the run's).
void LeggiDimensioniTelaioRet(StatoLettura& S, TelaioRet& R, int NTipiSez) {
  for (double* v : {&R.NPilastri, &R.NPiani, &R.CodiceFondazione}) LeggiNumero(S, *v);
  const bool codice = DecodificaCodiceFondazione(R.CodiceFondazione, R.TrattiRigidi, R.Fondazione);
  AggiungiEco(S.eco, "numero di pilastri: " + Eco(S, R.NPilastri));
  AggiungiEco(S.eco, "numero di piani: " + Eco(S, R.NPiani));
  if (codice && R.Fondazione) AggiungiEco(S.eco, "e' presente la trave di fondazione");
  if (codice && R.TrattiRigidi > 0)
    AggiungiEco(S.eco, "si considerano tratti rigidi agli estremi delle aste");
  // A code outside the list would otherwise leave the previous frame's decode in place.
  ControllaCodiceFondazione(R);
  ControllaDimensioniRet(R);
  R.NTipiSez = NTipiSez;
  R.nSez = NTipiSez;
  DimensionaTelaioRet(R);
}

void LeggiTelaioRet(StatoSpa& st) {
  StatoLettura& S = st.S;
  TelaioCorrente& tel = st.Tel;
  TelaioRet& R = tel.R;
  LeggiDimensioniTelaioRet(S, R, st.NTipiSez);
  LeggiNumerazione(S, R);
  if (st.Griglia()) {
    RegistraPilastriRet(R.nPil, R.Numerazione, tel.Numero, st.Graticcio);
    NumeraPiediRet(R.nPil, R.Numerazione, tel.PiediTelaio);
  }
  LeggiAltezze(S, R);
  LeggiLuci(S, R);
  LeggiAsteRet(S, R);
  if (!st.Opz.DefEst) VerificaContinuitaRitti(R, st.Sez);
}

}  // namespace

void LeggiTelaio(StatoSpa& st, int i) {
  TelaioCorrente& tel = st.Tel;
  tel.Numero = i;
  tel.Ret = st.Telai(i).Tipo == "R";
  tel.PiediTelaio.Ridimensiona(0, 0);
  if (tel.Ret)
    LeggiTelaioRet(st);
  else
    LeggiTelaioGen(st);
  const bool suolo = tel.Ret ? tel.R.Fondazione : tel.T.AsteWinkler;
  if (!tel.Ret && tel.T.VincoliElastici) st.ConVincoliElastici = true;
  if (suolo) {
    st.ConTraviFondazione = true;
    if (!st.Opz.DefEst)
      InterrompiLettura(
          "Esecuzione interrotta:  il programma non consente l'ipotesi di aste inestensibili "
          "quando esiste una trave di fondazione");
  }
  if (tel.Ret) {
    tel.T.Sez = st.Sez;
    FormaSchemaRet(tel.R, st.Opz.DefEst, tel.T);
  }
  tel.T.ImpostaModuli(st.ECalc, st.GCalc);
  tel.ImpalcatoTraverso.Ridimensiona(0, tel.T.NTraversi);
  if (tel.Ret) ControllaModelloRet(tel.R, tel.T, st.Opz.DefTag);
}

void LeggiImpalcatiTraversi(StatoSpa& st) {
  StatoLettura& S = st.S;
  TelaioCorrente& tel = st.Tel;
  for (int j = 1; j <= tel.T.NTraversi; ++j) {
    double f = 0;
    LeggiNumero(S, f);
    AggiungiEco(S.eco, "traverso " + Eco(S, j) + " appartenente all'impalcato " + Eco(S, f));
    if (!(f >= 1 && f <= st.NImpalcati && f == std::floor(f)))
      InterrompiLettura("Esecuzione interrotta: Il numero d'ordine " + TestoNumeroMessaggio(f) +
                        "dell'impalcato corrispondente al traverso " + TestoNumeroMessaggio(j) +
                        " non è accettabile");
    tel.ImpalcatoTraverso(j) = static_cast<int>(f);
  }
  if (!tel.Ret && st.Griglia())
    LeggiNodiGraticcio(S, tel.NPiediTelaio, tel.T, tel.Numero, st.Graticcio, tel.PiediTelaio);
}

void StampaTelaio(StatoSpa& st) {
  FileUscita& out = st.Report();
  const TelaioCorrente& tel = st.Tel;
  const TelaioGenerico& T = tel.T;
  const SezioniTelaio& z = st.Sez;
  RigheVuote(out, 3);
  out.Riga("TELAIO N." + TestoNumeroRiga(tel.Numero, st.S.sep));
  out.Riga();
  if (tel.Ret) {
    StampaAltezze(out, tel.R);
    StampaAsteRet(out, st.Opz.SistInt, tel.R, z);
  } else {
    StampaNodiGen(out, T);
    StampaAsteGen(out, st.Opz.SistInt, st.Opz.DefTag, T);
  }
  RigheVuote(out, 3);
  out.Riga("CORRISPONDENZA TRA TRAVERSI ED IMPALCATI");
  out.Riga();
  out.Riga("traverso       impalcato");
  std::string riga;
  for (int j = T.NTraversi; j >= 1; --j) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"  ###            ">, j);
    FormattaEtichetta(riga, kModello<"###">, tel.ImpalcatoTraverso(j));
    out.Riga(riga);
  }
}

void CondensaTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  if (st.Griglia())
    NumeraGdl(tel.T, tel.M, tel.PiediTelaio, tel.PiediTelaio.Hi1());
  else
    NumeraGdl(tel.T, tel.M);
  DimensionaBlocchi(tel.M);
  const std::string Dove = " del telaio " + TestoNumeroMessaggio(tel.Numero);
  NominaAstaNulla([&] { AssemblaTelaio(tel.T, st.Opz.DefTag, tel.M); },
                  [&](int asta) {
                    return tel.Ret ? TestoAstaNullaRet(tel.R, tel.T.Sez, asta, Dove)
                                   : TestoAstaNullaGen(tel.T, asta, Dove);
                  });
  CondensaModello(tel.T, tel.M, Dove);
}

}  // namespace qx
