// The model step of a rectangular-mesh frame run: the telai of the storey stiffness, the
// generic plane-frame model built from the frame, its numbering, assembly and condensation
// onto the traverso equations.
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/TestoNumero.h"
#include "library/solutori/CondensazioneStatica.h"
#include "library/telaio/Assemblaggio.h"
#include "library/telaio/NumeraGdl.h"
#include "plane_rect/FormaSchemaRet.h"
#include "plane_rect/NumerazioneMaglia.h"
#include "plane_rect/RigidezzeTelai.h"
#include "plane_rect/StatoRet.h"

namespace qx {

namespace {

void DimensionaModello(StatoRet& st) {
  const int n = st.NNodi, m = LimiteAsteMaglia(st.T.nPil, st.T.nPiani);
  st.X.Ridimensiona(0, n);
  st.Y.Ridimensiona(0, n);
  st.CodVincolo.Ridimensiona(0, n);
  st.GruppiTraversi.Ridimensiona(0, n + LimiteTraversiMaglia(st.T.nPil, st.T.nPiani));
  st.Estremi.Ridimensiona(0, m, 0, 2);
  st.TipoAsta.Ridimensiona(0, m);
  st.SezAsta.Ridimensiona(0, m);
  for (Vettore* v : {&st.Bw, &st.Kw, &st.EAsta, &st.GAsta}) v->Ridimensiona(0, m);
  st.Tratti.Ridimensiona(0, m, 0, 2);
  st.Gdl.Ridimensiona(0, n, 0, 3);
}

// The tables of the loads and results, sized from the members and traversi made.
void DimensionaSchemi(StatoRet& st) {
  DimensionaSchemaRet(st.T, st.NTraversi, st.C);
  DimensionaRisultatiRet(st.T, st.NTraversi, st.R);
  st.CarNodi.Ridimensiona(0, st.NNodi, 0, 3);
  st.CarAste.Ridimensiona(0, st.NAste, 0, 2);
  for (Vettore* v : {&st.N1, &st.V1, &st.M1, &st.N2, &st.V2, &st.M2}) v->Ridimensiona(0, st.NAste);
}

// A traverso chain that no member reaches (only beams of a null section type on a floor
// without columns) has no horizontal stiffness: refused before the factorisation, naming its
// floor, instead of ending on a zero pivot.
bool ControllaTraversi(StatoRet& st) {
  const TelaioRet& T = st.T;
  int catena = 0, pos = 1;
  for (int f = 1; f <= T.nPiani; ++f) {
    int sinistro_prec = -1;
    for (int c = T.nPil - 1; c >= 1; --c) {
      if (T.SezTravi(c, f) == 0) continue;
      const int L = NodoMaglia(T.nPil, c, f);
      if (L + 1 != sinistro_prec) {
        ++catena;
        if (st.GruppiTraversi(pos) == 0) {
          InterrompiLettura(st.S, "Esecuzione interrotta: il traverso" +
                                      TestoNumeroMessaggio(catena) + " del piano" +
                                      TestoNumeroMessaggio(f) + " non è collegato ad alcuna asta");
          return false;
        }
        while (st.GruppiTraversi(pos) != 0) ++pos;
        ++pos;
      }
      sinistro_prec = L;
    }
  }
  return true;
}

// With shear deformability a beam or column divides by the shear area of its section.
bool ControllaAreeTaglio(StatoRet& st) {
  if (!st.Opz.DefTag) return true;
  for (int m = 1; m <= st.NAste; ++m) {
    const int s = st.SezAsta(m);
    if (st.TipoAsta(m)[0] != 'W' && st.AChi(s) == 0) {
      InterrompiLettura(st.S, "Esecuzione interrotta: Area a taglio nulla per la sezione tipo" +
                                  TestoNumeroMessaggio(s));
      return false;
    }
  }
  return true;
}

void AssemblaAste(StatoRet& st) {
  Array<int> nodi(0, 2);
  Matrice rot(0, 6, 0, 6), kglob(0, 6, 0, 6);
  LavoroAsta lavoro;
  double L, sen, cos;
  for (int m = 1; m <= st.NAste; ++m) {
    const int a = st.Estremi(m, 1), b = st.Estremi(m, 2), s = st.SezAsta(m);
    RigidezzaTipoAsta(st.TipoAsta(m), st.Opz.DefTag, st.X(a), st.X(b), st.Y(a), st.Y(b), st.A(s),
                      st.AChi(s), st.I(s), 1000 * st.Kw(m), st.Bw(m), st.Tratti(m, 1),
                      st.Tratti(m, 2), st.EAsta(m), st.GAsta(m), L, sen, cos, rot, kglob, lavoro);
    nodi(1) = a;
    nodi(2) = b;
    AssemblaRigidezza(2, nodi, st.Gdl, kglob, st.NGdlT, st.Banda, st.KTT, st.KTA, st.KAA);
  }
}

}  // namespace

bool FormaModelloRet(StatoRet& st) {
  TelaioRet& T = st.T;
  if (st.Opz.CalcRig) st.Telai = TrovaTelai(T, st.I);
  st.NNodi = NodiMaglia(T.nPil, T.nPiani);
  DimensionaModello(st);
  FormaSchemaRet(T, st.Opz.DefEst, st.A, st.I,
                 {st.X, st.Y, st.CodVincolo, st.GruppiTraversi, st.TipoAsta, st.Estremi, st.SezAsta,
                  st.Bw, st.Kw, st.Tratti},
                 st.NAste, st.NTraversi);
  for (int m = 1; m <= st.NAste; ++m) {
    st.EAsta(m) = st.ECalc;
    st.GAsta(m) = st.GCalc;
  }
  st.TraversiPiani = TraversiSonoPiani(T, st.NTraversi, st.GruppiTraversi);
  DimensionaSchemi(st);
  if (!ControllaTraversi(st) || !ControllaAreeTaglio(st)) return false;
  Array<PiedeTelaio> piedi(0, 0);
  NumeraGdl(st.NNodi, st.NAste, st.NTraversi, st.TipoAsta, st.Estremi, st.CodVincolo,
            st.GruppiTraversi, st.Gdl, st.NGdlT, st.NGdl, st.Banda, piedi, false, 0, st.NGdlTE);
  const int nt = st.NGdlT, na = st.NGdl - st.NGdlT;
  st.KTT.Ridimensiona(0, nt, 0, nt);
  st.KTA.Ridimensiona(0, nt, 0, na);
  st.KAA.Ridimensiona(0, na, 0, st.Banda);
  st.Spost.Ridimensiona(0, st.NGdl);
  AssemblaAste(st);
  TriangK2(st.KTT, st.KTA, st.KAA, st.Banda, 1);
  if (nt > 0) {
    st.KCond.Ridimensiona(0, nt, 0, nt);
    for (int j = 1; j <= nt; ++j)
      for (int i = 1; i <= j; ++i) st.KCond(i, j) = st.KCond(j, i) = st.KTT(i, j);
    TriangK2(st.KTT, st.KTA, st.KAA, st.Banda, 2);
  }
  return true;
}

}  // namespace qx
