// Back into one frame from the floor and grid displacements: its retained displacements
// through its placement, the rest by back-substitution through its condensed blocks, the
// actions of the floors and the grid on it, its storey forces and shears, its end forces;
// then its report section, its rows of the result tables and, for a mode, its records in the
// per-mode file; and the closing notes of a solved part of a case.
#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"
#include "library/matrici/Matrici.h"
#include "library/risultati/StampaSpostamentiTraversi.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/RigidezzaPiano.h"
#include "library/telaio/SoluzioneTelaio.h"
#include "plane_generic/RisultatiGen.h"
#include "plane_rect/CarichiRet.h"
#include "plane_rect/StampaRisultatiRet.h"
#include "space/StatoSpa.h"
#include "space/ValoriModo.h"

namespace qx {

namespace {

PosizioneTelaio PosizioneCorrente(const StatoSpa& st) {
  const PiantaTelaio& p = st.Telai(st.Tel.Numero);
  return Posizione(p.Angolo, p.X, p.Y);
}

// The first node of each traverso list, in turn: f(j, node, position of the list's first
// node); the lists are walked from index 1, each closed by 0.
template <typename F>
void PerTraverso(const TelaioGenerico& T, F f) {
  int p = 1;
  for (int j = 1; j <= T.NTraversi; ++j) {
    f(j, T.GruppiTraversi(p), p);
    while (T.GruppiTraversi(p) != 0) ++p;
    ++p;
  }
}

double Soglia(bool SistInt) {
  return SistInt ? 0.005 : 0.05;
}

// Every member end force within the bound of the run's units (0.005 kN or kNm, 0.05 t or tm).
bool SolTrascurabili(bool SistInt, int NAste, const ForzeEstremita& F) {
  const double soglia = Soglia(SistInt);
  for (const Vettore* v : {&F.N1, &F.V1, &F.M1, &F.N2, &F.V2, &F.M2})
    for (int m = 1; m <= NAste; ++m)
      if (std::fabs((*v)(m)) > soglia) return false;
  return true;
}

// The same bound on the result tables of a rectangular-mesh frame, which alone hold its
// envelope (the end forces are those of its last mode).
bool SolTrascurabiliRet(bool SistInt, const TelaioRet& R, const RisultatiRet& Ris) {
  const double soglia = Soglia(SistInt);
  auto entro = [&](const Matrice& t, int righe) {
    for (int i = 1; i <= righe; ++i)
      for (int f = 1; f <= R.nPiani; ++f)
        if (std::fabs(t(i, f)) > soglia) return false;
    return true;
  };
  for (const Matrice* t : {&Ris.MsinTravi, &Ris.MdesTravi, &Ris.VsinTravi, &Ris.VdesTravi})
    if (!entro(*t, R.nPil - 1)) return false;
  for (const Matrice* t :
       {&Ris.MinfPilastri, &Ris.MsupPilastri, &Ris.VPilastri, &Ris.SforzoPilastri})
    if (!entro(*t, R.nPil)) return false;
  if (!R.Fondazione) return true;
  for (const Vettore* t : {&Ris.MsinFond, &Ris.MdesFond, &Ris.VsinFond, &Ris.VdesFond})
    for (int k = 0; k <= R.nPil; ++k)
      if (std::fabs((*t)(k)) > soglia) return false;
  return true;
}

// Traversi on floors rising one after the other: their drifts are storey drifts, printed
// beside the displacements.
int PianiPerSpostamenti(const TelaioCorrente& tel) {
  for (int j = 2; j <= tel.T.NTraversi; ++j)
    if (tel.ImpalcatoTraverso(j) <= tel.ImpalcatoTraverso(j - 1)) return 0;
  return tel.T.NTraversi;
}

// What the frame's drifts and storey shears are compared with (RigidezzaPiano.h): besides
// its own displacements and column shears, the floors' motions, of which its traverso
// displacements are made (a frame that stands where the floors do not move has drifts that
// are the rounding of theirs), and the retained forces, reduced loads and storey forces of
// which its storey shears are summed.
constexpr const char* kSenzaRigidezza = "       +++++++";

ScalaSoluzione ScalaTelaioSpa(const StatoSpa& st) {
  const TelaioCorrente& tel = st.Tel;
  ScalaSoluzione s = ScalaDellaSoluzione(tel.T, tel.M, tel.Spost, tel.F);
  const PosizioneTelaio pos = PosizioneCorrente(st);
  const Vettore& U = st.Caso.SpostSpa;
  const int n = st.NImpalcati;
  for (int f = 1; f <= n; ++f) {
    s.ConSpostamento(U(f));
    s.ConSpostamento(U(f + n));
  }
  for (int j = 1; j <= tel.T.NTraversi; ++j) {
    s.ConSpostamento(pos.d * U(tel.ImpalcatoTraverso(j) + 2 * n));
    for (double x : {tel.ForzeRitenute(j), tel.CaricoRidottoT(j), tel.ForzaPiano(j)})
      s.ConTaglio(x);
  }
  return s;
}

void StampaRigidezze(StatoSpa& st, bool SenzaRigaVuota) {
  FileUscita& out = st.Report();
  const TelaioCorrente& tel = st.Tel;
  if (!SenzaRigaVuota) out.Riga();
  out.Riga("Rigidezza del telaio a ciascun piano");
  out.Riga();
  out.Riga("piano     forza      taglio    spo.ass.    spo.rel.     rigidezza");
  out.Riga("           (kN)       (kN)       (mm)        (mm)        (kN/mm)");
  // The highest node (or node 0, at the origin): the frame's height.
  double H = tel.T.Nodi(0).Y;
  for (int n = 1; n <= tel.T.NNodi; ++n)
    if (tel.T.Nodi(n).Y > H) H = tel.T.Nodi(n).Y;
  if (!(H > 0)) H = 1;  // a frame without height: drifts compared with 1 m
  const ScalaSoluzione scala = ScalaTelaioSpa(st);
  std::string riga;
  for (int j = tel.T.NTraversi; j >= 1; --j) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"###    ">, j);
    FormattaNumero(riga, kModello<"#####.##    ">, tel.ForzaPiano(j), st.S.Traboccati);
    FormattaNumero(riga, kModello<"#####.##   ">, tel.TaglioPiano(j), st.S.Traboccati);
    FormattaNumero(riga, kModello<"####.####   ">, 1000 * tel.SpostTrav(j), st.S.Traboccati);
    FormattaNumero(riga, kModello<"####.####">, 1000 * tel.SpostRelTrav(j), st.S.Traboccati);
    // A drift not above 1E-15 of the frame's height, or the rounding of a zero: no stiffness.
    if (std::fabs(tel.SpostRelTrav(j) / H) > 1E-15)
      FormattaRigidezza(riga, kModello<"   ######.####">, kSenzaRigidezza, tel.TaglioPiano(j),
                        tel.SpostRelTrav(j), scala);
    else
      riga += kSenzaRigidezza;
    out.Riga(riga);
  }
}

}  // namespace

void RicavaSpostamentiTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  const TelaioGenerico& T = tel.T;
  const ModelloTelaio& M = tel.M;
  const Vettore& U = st.Caso.SpostSpa;
  const int n = st.NImpalcati;
  const PosizioneTelaio pos = PosizioneCorrente(st);
  tel.SpostTrav.Ridimensiona(0, T.NTraversi);
  tel.SpostRelTrav.Ridimensiona(0, T.NTraversi);
  // The frame's reduced loads come off its nodal loads: they are its share of the floor and
  // grid loads, which come back as the actions of the floors and the grid.
  PerTraverso(T, [&](int j, int nodo, int) { tel.CarNodi(nodo, 1) -= tel.CaricoRidottoT(j); });
  for (int j = T.NTraversi + 1; j <= M.NGdlTE; ++j) {
    int k = j;
    const int nodo = CercaPiedeTelaio(tel.PiediTelaio, k, 2);
    tel.CarNodi(nodo, k) -= tel.CaricoRidottoT(j);
  }
  tel.SpostRitenuti.Ridimensiona(0, M.NGdlTE);
  for (int j = 1; j <= T.NTraversi; ++j) {
    const int f = tel.ImpalcatoTraverso(j);
    tel.SpostRitenuti(j) = pos.c * U(f) + pos.s * U(f + n) + pos.d * U(f + 2 * n);
    tel.SpostTrav(j) = tel.SpostRitenuti(j);
    tel.SpostRelTrav(j) = j == 1 ? tel.SpostTrav(j) : tel.SpostTrav(j) - tel.SpostTrav(j - 1);
  }
  if (st.Griglia()) {
    for (int d = 1; d <= 3 * st.NNodiGraticcio; ++d) {
      int colonna = 0;
      TipoGdlGrat tipo;
      TipoGdlGraticcio(d, st.Graticcio, colonna, tipo);
      const int r = CercaPiedeTelaio(tel.PiediTelaio, colonna, 1);
      if (r == 0) continue;
      const PiedeTelaio& piede = tel.PiediTelaio(r);
      const double v = U(3 * n + d);
      if (tipo == TipoGdlGrat::Verticale) {
        if (piede.GdlVerticale != 0) tel.SpostRitenuti(piede.GdlVerticale) = v;
      } else if (piede.GdlRotazione != 0) {
        tel.SpostRitenuti(piede.GdlRotazione) += tipo == TipoGdlGrat::RotX ? pos.s * v : -pos.c * v;
      }
    }
  }
  for (int j = 1; j <= M.NGdlTE; ++j) tel.Spost(j) = tel.SpostRitenuti(j);
  for (int j = M.NGdlTE + 1; j <= M.NGdl; ++j) tel.Spost(j) = tel.CaricoRidottoA(j - M.NGdlTE);
}

void SollecitazioniTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  TelaioGenerico& T = tel.T;
  const int nr = tel.M.NGdlTE;
  tel.ForzeRitenute.Ridimensiona(0, nr);
  tel.ForzaPiano.Ridimensiona(0, nr);
  tel.TaglioPiano.Ridimensiona(0, T.NTraversi);
  tel.F.Dimensiona(T.NAste);
  // The actions of the floors (and of the grid on the feet) are the retained forces less the
  // frame's own reduced loads, which step 2 of the displacements took off its nodal loads.
  if (nr > 0) ProdottoMat(tel.M.KTT, tel.SpostRitenuti, tel.ForzeRitenute);
  PerTraverso(T, [&](int j, int nodo, int p) {
    tel.CarNodi(nodo, 1) += tel.ForzeRitenute(j);
    tel.ForzaPiano(j) = tel.CarNodi(nodo, 1);
    for (int q = p + 1; T.GruppiTraversi(q) != 0; ++q)
      tel.ForzaPiano(j) += tel.CarNodi(T.GruppiTraversi(q), 1);
  });
  for (int j = T.NTraversi + 1; j <= nr; ++j) {
    int k = j;
    const int nodo = CercaPiedeTelaio(tel.PiediTelaio, k, 2);
    tel.CarNodi(nodo, k) += tel.ForzeRitenute(j);
    tel.ForzaPiano(j) = tel.CarNodi(nodo, k);
  }
  if (T.NTraversi > 0) {
    tel.TaglioPiano(T.NTraversi) = tel.ForzaPiano(T.NTraversi);
    for (int j = T.NTraversi - 1; j >= 1; --j)
      tel.TaglioPiano(j) = tel.TaglioPiano(j + 1) + tel.ForzaPiano(j);
  }
  T.ImpostaModuli(st.ECalc, st.GCalc);
  SoluzioneDaTraversi(T, st.Opz.DefTag, tel.M, tel.CarAste, tel.CarNodi, tel.Spost, tel.F);
  AzioniTelaio(st);
}

void AzioniTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  CalcolaAzioniNodi(tel.T, tel.M, tel.Spost, tel.CarNodi, tel.Azioni);
}

void DistribuisceRisultatiTelaio(StatoSpa& st) {
  TelaioCorrente& tel = st.Tel;
  if (!tel.Ret) return;
  const TelaioGenerico& T = tel.T;
  DimensionaRisultatiRet(tel.R, T.NTraversi, tel.Ris);
  // The traverso displacements it gives are the frame's own; the space frame's stand in
  // SpostTrav.
  DistribuisciRisultatiRet(tel.R, st.Opz.DefEst, T, tel.M.Gdl, tel.Spost, tel.CarNodi, tel.F,
                           tel.Ris);
}

void ScriviRigheTabelle(StatoSpa& st, bool ConValori) {
  const TelaioCorrente& tel = st.Tel;
  const TelaioGenerico& T = tel.T;
  st.Tab.SenzaValori = !ConValori;
  RegistraSpostamenti(st.Tab, T.NTraversi, tel.Numero, tel.SpostTrav);
  if (tel.Ret)
    ScriviRisultatiRet(st.Tab, tel.R, st.Sez, tel.Ris);
  else
    ScriviRisultatiGen(st.Tab, T, tel.F);
  st.Tab.SenzaValori = false;
}

void StampaRisultatiTelaio(StatoSpa& st, int CasoRisultato, ScritturaTemp* FileModo) {
  FileUscita& out = st.Report();
  TelaioCorrente& tel = st.Tel;
  const TelaioGenerico& T = tel.T;
  const OpzioniCalcolo& o = st.Opz;
  const bool modoRidotto = CasoRisultato > 0 && o.OutRid;
  if (!modoRidotto || o.CalcRig) {
    RigheVuote(out, 3);
    std::string titolo = "TELAIO N." + TestoNumeroRiga(tel.Numero, st.S.sep);
    if (CasoRisultato == -1) titolo += "- inviluppo dei modi";
    if (CasoRisultato > 0 && !o.OutRid)
      titolo += "- modo n." + TestoNumeroRiga(CasoRisultato, st.S.sep);
    out.Riga(titolo);
  }
  tel.Trascurabili = tel.Ret && CasoRisultato == -1 ? SolTrascurabiliRet(o.SistInt, tel.R, tel.Ris)
                                                    : SolTrascurabili(o.SistInt, T.NAste, tel.F);
  if (CasoRisultato <= 0) ScriviRigheTabelle(st, true);
  if (!modoRidotto) {
    StampaSpostamentiTraversi(out, st.S.Traboccati,
                              tel.Ret ? tel.R.nPiani : PianiPerSpostamenti(tel), T.NTraversi,
                              tel.SpostTrav, tel.SpostRelTrav);
    if (tel.Trascurabili) {
      out.Riga();
      out.Riga("I valori delle caratteristiche della sollecitazione sono trascurabili");
    } else if (tel.Ret) {
      StampaRisultatiRet(out, st.S.Traboccati, o.SistInt, CasoRisultato, tel.R, st.Sez, tel.Ris,
                         SoluzioneRet{T, tel.M, tel.Spost, tel.Azioni});
    } else {
      StampaRisultatiGen(out, st.S.Traboccati, o.SistInt, CasoRisultato, T, tel.M,
                         {tel.Spost, tel.F, tel.Azioni});
    }
  }
  if (o.CalcRig && CasoRisultato != -1) StampaRigidezze(st, modoRidotto);
  if (CasoRisultato > 0) {
    const TelaioCorrente& c = tel;
    PerValoriModo(c, [&](double x) { FileModo->Valore(x); });
  }
}

void StampaNoteFinali(StatoSpa& st) {
  FileUscita& out = st.Report();
  const OpzioniCalcolo& o = st.Opz;
  RigheVuote(out, 2);
  out.Riga("Il calcolo e' stato eseguito :");
  out.Riga("- trascurando l'interazione tra aste di telai distinti che incidono");
  out.Riga("  in uno stesso punto nodale");
  if (st.ConTelaiRet && !o.DefEst) {
    out.Riga("- trascurando la deformazione estensionale dei pilastri");
    out.Riga("  di telai a maglie rettangolari o trapezie");
  } else {
    out.Riga("- tenendo conto della deformazione estensionale delle aste");
  }
  if (o.DefTag) {
    out.Riga("- tenendo conto della deformazione a taglio delle aste");
    if (st.ConTraviFondazione)
      out.Riga("- trascurando la deformazione a taglio delle aste su suolo alla Winkler");
  } else {
    out.Riga("- trascurando la deformazione a taglio delle aste");
  }
  out.Riga();
  out.Riga("Attenzione:");
  out.Riga("- l'effettivo sforzo normale in ciascun pilastro dello schema spaziale");
  out.Riga("  deve essere valutato  come somma  degli sforzi normali dei telai cui");
  out.Riga("  esso appartiene");
  if (st.ConVincoliElastici || st.ConTraviFondazione) {
    out.Riga("- la correttezza dei risultati ottenuti  potrebbe essere inficiata  da");
    out.Riga("  cedimenti differenziali  dovuti alla presenza di  vincoli cedevoli o");
    out.Riga("  travi di fondazione");
  }
  RigheVuote(out, 2);
}

}  // namespace qx
