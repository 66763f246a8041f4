// The temporary files of the frames. Written once in the frame loop, frame after frame:
// GEOMSPA.TMP holds each frame's data (its generic tables, the floors of its traversi and,
// with the grid in use, its feet), MATRSPA.TMP its numbering and condensed blocks. Every pass
// of a load case over the frames reads them back in the same order. CARSPA.TMP carries a
// static case's frame loads and their reduction from the load pass to the back-substitution.
// Writer and reader of each group are side by side below, in the same order.
#include <string>

#include "space/StatoSpa.h"

namespace qx {

namespace {

// The two directions of one layout: the same calls write a group (Scrive, on a frame that is
// only read) or read it back (Legge, into a frame sized for it), so writer and reader cannot
// part.
struct Scrive {
  ScritturaTemp& f;
  template <typename A>
  void Tab(const A& a, int righe = -1) {
    f.Mat(a, righe);
  }
  void Testo(const std::string& t) { f.Testo(t); }
  void Intero(const int& v) { f.Interi(&v, 1); }
  void Numero(const double& v) { f.Numeri({v}); }
  // A node: its coordinates and restraint code, then its springs where the frame's nodes have
  // some.
  void Punto(const Nodo& n, bool Molle) {
    f.Numeri({n.X, n.Y});
    f.Testo(n.CodVincolo);
    if (Molle) f.Numeri({n.CostElastiche[1], n.CostElastiche[2], n.CostElastiche[3]});
  }
  // A member: its kind, ends and section, then its soil and its rigid ends where the frame's
  // members have some.
  void Membro(const Asta& a, bool Winkler, bool TrattiRigidi) {
    f.Interi({static_cast<int>(a.Tipo), a.Estremi[1], a.Estremi[2], a.SezAsta});
    if (Winkler) f.Numeri({a.Bw, a.Kw});
    if (TrattiRigidi) f.Numeri({a.Tratti[1], a.Tratti[2]});
  }
};

struct Legge {
  LetturaTemp& f;
  template <typename A>
  void Tab(A& a, int righe = -1) {
    f.Mat(a, righe);
  }
  void Testo(std::string& t) { t = f.Testo(); }
  void Intero(int& v) { f.Interi(&v, 1); }
  void Numero(double& v) { f.Numeri(&v, 1); }
  void Punto(Nodo& n, bool Molle) {
    double xy[2];
    f.Numeri(xy, 2);
    n.X = xy[0];
    n.Y = xy[1];
    n.CodVincolo = f.Testo();
    if (Molle) f.Numeri(n.CostElastiche.data() + 1, 3);
  }
  void Membro(Asta& a, bool Winkler, bool TrattiRigidi) {
    int v[4];
    f.Interi(v, 4);
    if (v[0] < 0 || v[0] > static_cast<int>(TipoAsta::Q8)) f.Guasto();
    a.Tipo = static_cast<TipoAsta>(v[0]);
    a.Estremi[1] = v[1];
    a.Estremi[2] = v[2];
    a.SezAsta = v[3];
    double n[2];
    if (Winkler) {
      f.Numeri(n, 2);
      a.Bw = n[0];
      a.Kw = n[1];
    }
    if (TrattiRigidi) {
      f.Numeri(n, 2);
      a.Tratti[1] = n[0];
      a.Tratti[2] = n[1];
    }
  }
};

// A rectangular-mesh frame's description as its results need it, after its counts: plan
// numbers, spans, section types (the heights and rigid lengths are not needed after the
// condensation; the members' rigid lengths travel with the generic tables).
template <typename D, typename R>
void TabelleRet(D& d, R& T) {
  d.Tab(T.Numerazione);
  d.Tab(T.Luci);
  d.Tab(T.SezTravi);
  d.Tab(T.SezPilastri);
  if (!T.Fondazione) return;
  d.Intero(T.FondSez(0));
  d.Tab(T.FondSez);
  d.Numero(T.FondB(0));
  d.Tab(T.FondB);
  d.Numero(T.FondK(0));
  d.Tab(T.FondK);
}

// The generic tables of the frame (both kinds) after its counts, its numbering and the
// floors of its traversi.
template <typename D, typename C>
void TabelleGeneriche(D& d, C& tel) {
  auto& T = tel.T;
  for (int n = 1; n <= T.NNodi; ++n) d.Punto(T.Nodi(n), T.VincoliElastici);
  d.Tab(tel.M.Gdl, T.NNodi);
  for (int m = 1; m <= T.NAste; ++m) d.Membro(T.Aste(m), T.AsteWinkler, T.AsteTrattiRigidi);
  d.Tab(T.GruppiTraversi, T.NNodi + T.NTraversi);
  d.Tab(tel.ImpalcatoTraverso, T.NTraversi);
}

// The feet on the grid, after their count.
template <typename D, typename P>
void Piedi(D& d, P& piedi) {
  for (int k = 1; k <= piedi.Hi1(); ++k) {
    auto& p = piedi(k);
    d.Intero(p.Colonna);
    d.Intero(p.Nodo);
    d.Intero(p.GdlVerticale);
    d.Intero(p.GdlRotazione);
  }
}

// The frame's own loads and their reduction in a static case.
template <typename D, typename C>
void Carichi(D& d, C& tel) {
  d.Tab(tel.CarNodi);
  d.Tab(tel.CarAste);
  d.Tab(tel.CaricoRidottoA);
  d.Tab(tel.CaricoRidottoT);
}

void ScriviTelaio(ScritturaTemp& f, const TelaioCorrente& tel, bool Griglia) {
  Scrive d{f};
  if (tel.Ret) {
    const TelaioRet& R = tel.R;
    f.Interi({R.nPil, R.nPiani, R.Fondazione ? 1 : 0, R.TrattiRigidi});
    TabelleRet(d, R);
  }
  const TelaioGenerico& T = tel.T;
  f.Interi({T.NNodi, T.NAste, T.NTraversi, T.VincoliElastici ? 1 : 0, T.AsteWinkler ? 1 : 0,
            T.AsteTrattiRigidi ? 1 : 0});
  TabelleGeneriche(d, tel);
  if (!Griglia) return;
  f.Interi({tel.PiediTelaio.Hi1() > 0 ? tel.PiediTelaio.Hi1() : 0});
  Piedi(d, tel.PiediTelaio);
}

void RileggiTelaio(LetturaTemp& f, StatoSpa& st) {
  Legge d{f};
  TelaioCorrente& tel = st.Tel;
  if (tel.Ret) {
    TelaioRet& R = tel.R;
    int conteggi[4];
    f.Interi(conteggi, 4);
    R.AltVar = false;
    R.NPilastri = R.nPil = conteggi[0];
    R.NPiani = R.nPiani = conteggi[1];
    R.Fondazione = conteggi[2] != 0;
    R.TrattiRigidi = conteggi[3];
    R.NTipiSez = R.nSez = st.NTipiSez;
    DimensionaTelaioRet(R);
    TabelleRet(d, R);
  }
  TelaioGenerico& T = tel.T;
  int conteggi[6];
  f.Interi(conteggi, 6);
  T.Dimensiona(conteggi[0], conteggi[1], conteggi[2], st.NTipiSez);
  T.Sez = st.Sez;
  T.VincoliElastici = conteggi[3] != 0;
  T.AsteWinkler = conteggi[4] != 0;
  T.AsteTrattiRigidi = conteggi[5] != 0;
  tel.M.Gdl.Ridimensiona(0, T.NNodi, 0, 3);
  tel.ImpalcatoTraverso.Ridimensiona(0, T.NTraversi);
  TabelleGeneriche(d, tel);
  T.ImpostaModuli(st.ECalc, st.GCalc);
  int n = 0;
  if (st.Griglia()) f.Interi(&n, 1);
  tel.PiediTelaio.Ridimensiona(0, n > 0 ? n : 0);
  Piedi(d, tel.PiediTelaio);
}

void ScriviModello(ScritturaTemp& f, const ModelloTelaio& M) {
  f.Interi({M.NGdl, M.NGdlTE, M.NGdlT, M.Banda});
  f.Mat(M.KCond);  // the condensed retained block, both triangles
  f.Mat(M.KTA);
  f.Mat(M.KAA);
}

// The condensed retained block comes back into KTT, both triangles: the solutions read it
// whole, and its factors are never needed.
void RileggiModello(LetturaTemp& f, ModelloTelaio& M) {
  int conteggi[4];
  f.Interi(conteggi, 4);
  M.NGdl = conteggi[0];
  M.NGdlTE = conteggi[1];
  M.NGdlT = conteggi[2];
  M.Banda = conteggi[3];
  DimensionaBlocchi(M);
  f.Mat(M.KTT);
  f.Mat(M.KTA);
  f.Mat(M.KAA);
}

// The load and result vectors of the frame, zero, for its numbering.
void DimensionaVettori(TelaioCorrente& tel) {
  const ModelloTelaio& M = tel.M;
  tel.Spost.Ridimensiona(0, M.NGdl);
  tel.CaricoRidottoT.Ridimensiona(0, M.NGdlTE);
  tel.CaricoRidottoA.Ridimensiona(0, M.NGdl - M.NGdlTE);
}

}  // namespace

void ApriFileTelaiScrittura(StatoSpa& st) {
  st.MatrScr.Apri(st.Temp, kFileMatrSpa);
  st.GeomScr.Apri(st.Temp, kFileGeomSpa);
}

void ScriviTelaioTemp(StatoSpa& st) {
  ScriviTelaio(st.GeomScr, st.Tel, st.Griglia());
  ScriviModello(st.MatrScr, st.Tel.M);
}

void ChiudiFileTelaiScrittura(StatoSpa& st) {
  st.MatrScr.Chiudi();
  st.GeomScr.Chiudi();
}

void ApriFileTelaiLettura(StatoSpa& st) {
  st.MatrLet.Apri(st.Temp, kFileMatrSpa);
  st.GeomLet.Apri(st.Temp, kFileGeomSpa);
}

void RileggiTelaioTemp(StatoSpa& st, int i) {
  TelaioCorrente& tel = st.Tel;
  tel.Numero = i;
  tel.Ret = st.Telai(i).Tipo == "R";
  RileggiTelaio(st.GeomLet, st);
  RileggiModello(st.MatrLet, tel.M);
  DimensionaVettori(tel);
}

void ChiudiFileTelaiLettura(StatoSpa& st) {
  // Every pass reads the files to their end: anything left over does not belong to this run.
  st.MatrLet.Finito();
  st.GeomLet.Finito();
  st.MatrLet.Chiudi();
  st.GeomLet.Chiudi();
}

void ScriviCarichiTelaio(StatoSpa& st) {
  Scrive d{st.CarScr};
  const TelaioCorrente& tel = st.Tel;
  Carichi(d, tel);
}

void RileggiCarichiTelaio(StatoSpa& st, bool ConCarichi) {
  TelaioCorrente& tel = st.Tel;
  tel.CarNodi.Ridimensiona(0, tel.T.NNodi, 0, 3);
  tel.CarAste.Ridimensiona(0, tel.T.NAste, 0, 2);
  DimensionaVettori(tel);
  if (!ConCarichi) return;
  Legge d{st.CarLet};
  Carichi(d, tel);
}

void CancellaFileTemp(StatoSpa& st) {
  st.Temp.Cancella(kFileMatrSpa);
  st.Temp.Cancella(kFileGeomSpa);
}

}  // namespace qx
