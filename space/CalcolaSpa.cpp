#include "space/CalcolaSpa.h"

#include "library/risultati/ChiusuraCalcolo.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "space/StatoSpa.h"

namespace qx {

bool CalcolaSpa(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO,
                const std::string& DirTemp, const std::string&, const std::string&, char Separatore,
                Messaggi& msg) {
  StatoSpa st(Opzioni, msg, Separatore);
  const NotaTabelle nota(msg, st.Tab);
  try {
    // The folder first: a run that cannot keep its frames, or whose temporary files would
    // replace the data file or the report, leaves the report untouched.
    st.Temp.Apri(DirTemp, msg);
    st.Temp.ControllaFileUtente(FI, "il file dati");
    st.Temp.ControllaFileUtente(FO, "il report");
    if (!ApriFileSpa(st, FI, FO)) return false;
    LeggiDatiSpa(st);
    StampaDatiSpa(st, FI);
    ElaboraTelai(st);
    FattorizzaSpa(st.K, st.Graticcio);
    AnalizzaCasiSpa(st);
    CancellaFileTemp(st);
    if (!ChiudiFileSpa(st, FI, FO)) return false;
    // A solution that held values that are not finite numbers printed fields of "+": the
    // report is complete but cannot be used.
    ControllaRisultati(st.Tel.M, st.S.Traboccati);
    return true;
  } catch (const DatiRifiutati& e) {
    MostraRifiuto(st.S, e);
  } catch (const ErroreTemp& e) {
    // What was written is kept, the temporary files stay for inspection.
    st.file.ChiudiTutti();
    msg.Avviso(kTitoloErroreCalcolo, e.Testo());
  } catch (...) {
    // A fatal end keeps the frames' files: the report and the message say where they are.
    ChiudiFineFatale(st.S, st.Temp.NotaFileConservati());
  }
  return false;
}

bool ApriFileSpa(StatoSpa& st, const std::string& FI, const std::string& FO) {
  return ApriFileCalcolo(st.S, FI, FO);
}

bool ChiudiFileSpa(StatoSpa& st, const std::string& FI, const std::string& FO) {
  // The temporary folder may be the current one, whose lock the run holds already.
  st.Tab.CartellaRiservata = st.Temp.Descrittore();
  return ChiudiCalcoloConTabelle(st.S, st.Tab, FI, FO);
}

void ElaboraTelai(StatoSpa& st) {
  ApriFileTelaiScrittura(st);
  for (int i = 1; i <= st.NTelaiSpa; ++i) {
    LeggiTelaio(st, i);
    LeggiImpalcatiTraversi(st);
    StampaTelaio(st);
    CondensaTelaio(st);
    const PiantaTelaio& p = st.Telai(i);
    FormaMatSpa(st.K, Posizione(p.Angolo, p.X, p.Y), st.Tel.T.NTraversi, st.Tel.ImpalcatoTraverso,
                st.Tel.M.KCond, st.Tel.PiediTelaio, st.Graticcio);
    ScriviTelaioTemp(st);
  }
  if (st.Griglia()) ControllaGraticcioCompleto(st.Graticcio);
  ChiudiFileTelaiScrittura(st);
}

}  // namespace qx
