// The model step of a rectangular-mesh frame run: the telai of the storey stiffness, the
// generic plane-frame model built from the frame, its numbering, assembly and condensation
// onto the traverso equations.
#include "library/base/TestoNumero.h"
#include "library/telaio/ModelloTelaio.h"
#include "plane_rect/FormaSchemaRet.h"
#include "plane_rect/NumerazioneMaglia.h"
#include "plane_rect/RigidezzeTelai.h"
#include "plane_rect/StatoRet.h"

namespace qx {

namespace {

// The tables of the loads and results, sized from the members and traversi made.
void DimensionaSchemi(StatoRet& st) {
  const TelaioGenerico& G = st.Telaio;
  DimensionaSchemaRet(st.T, G.NTraversi, st.C);
  DimensionaRisultatiRet(st.T, G.NTraversi, st.R);
  st.CarNodi.Ridimensiona(0, G.NNodi, 0, 3);
  st.CarAste.Ridimensiona(0, G.NAste, 0, 2);
  st.Forze.Dimensiona(G.NAste);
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
        if (st.Telaio.GruppiTraversi(pos) == 0) {
          InterrompiLettura(st.S, "Esecuzione interrotta: il traverso" +
                                      TestoNumeroMessaggio(catena) + " del piano" +
                                      TestoNumeroMessaggio(f) + " non è collegato ad alcuna asta");
          return false;
        }
        while (st.Telaio.GruppiTraversi(pos) != 0) ++pos;
        ++pos;
      }
      sinistro_prec = L;
    }
  }
  return true;
}

// The soil stiffness of a tronco divides by its width and modulus: a tronco of width or
// modulus 0 or below is refused.
bool ControllaTronchi(StatoRet& st) {
  const TelaioGenerico& G = st.Telaio;
  for (int m = 1; m <= G.NAste; ++m) {
    if (G.TipoAsta(m)[0] == 'W' && !(G.Bw(m) > 0 && G.Kw(m) > 0)) {
      InterrompiLettura(st.S, "Esecuzione interrotta: trave di fondazione - tronco" +
                                  TestoNumeroMessaggio(G.Estremi(m, 1) - 1) +
                                  "larghezza B o costante K non positiva");
      return false;
    }
  }
  return true;
}

// With shear deformability a beam or column divides by the shear area of its section.
bool ControllaAreeTaglio(StatoRet& st) {
  if (!st.Opz.DefTag) return true;
  const TelaioGenerico& G = st.Telaio;
  for (int m = 1; m <= G.NAste; ++m) {
    const int s = G.SezAsta(m);
    if (G.TipoAsta(m)[0] != 'W' && G.Sez.AChi(s) == 0) {
      InterrompiLettura(st.S, "Esecuzione interrotta: Area a taglio nulla per la sezione tipo" +
                                  TestoNumeroMessaggio(s));
      return false;
    }
  }
  return true;
}

}  // namespace

bool FormaModelloRet(StatoRet& st) {
  const TelaioRet& T = st.T;
  TelaioGenerico& G = st.Telaio;
  if (st.Opz.CalcRig) st.Telai = TrovaTelai(T, G.Sez.I);
  FormaSchemaRet(T, st.Opz.DefEst, G);
  G.ImpostaModuli(st.ECalc, st.GCalc);
  st.TraversiPiani = TraversiSonoPiani(T, G.NTraversi, G.GruppiTraversi);
  DimensionaSchemi(st);
  if (!ControllaTraversi(st) || !ControllaTronchi(st) || !ControllaAreeTaglio(st)) return false;
  FormaModello(G, st.Opz.DefTag, st.Modello);
  st.Spost.Ridimensiona(0, st.Modello.NGdl);
  return true;
}

}  // namespace qx
