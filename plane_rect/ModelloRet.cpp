// The model step of a rectangular-mesh frame run: the telai of the storey stiffness, the
// generic plane-frame model built from the frame, its numbering, assembly and condensation
// onto the traverso equations.
#include "library/base/TestoNumero.h"
#include "library/telaio/AstaNulla.h"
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

}  // namespace

void FormaModelloRet(StatoRet& st) {
  const TelaioRet& T = st.T;
  TelaioGenerico& G = st.Telaio;
  if (st.Opz.CalcRig) st.Telai = TrovaTelai(T, G.Sez);
  FormaSchemaRet(T, st.Opz.DefEst, G);
  G.ImpostaModuli(st.ECalc, st.GCalc);
  st.TraversiPiani = TraversiSonoPiani(T, G.NTraversi, G.GruppiTraversi);
  DimensionaSchemi(st);
  ControllaModelloRet(T, G, st.Opz.DefTag);
  NominaAstaNulla([&] { FormaModello(G, st.Opz.DefTag, st.Modello); },
                  [&](int asta) { return TestoAstaNullaRet(T, G.Sez, asta); });
  st.Spost.Ridimensiona(0, st.Modello.NGdl);
}

}  // namespace qx
