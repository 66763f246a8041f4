#include "library/telaio/ModelloTelaio.h"

#include "library/solutori/PivotNullo.h"
#include "library/telaio/Assemblaggio.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/StrutturaLabile.h"

namespace qx {

void DimensionaBlocchi(ModelloTelaio& M) {
  const int nr = M.NGdlTE, na = M.NGdl - M.NGdlTE;
  M.KTT.Ridimensiona(0, nr, 0, nr);
  M.KTA.Ridimensiona(0, nr, 0, na);
  M.KAA.Ridimensiona(0, na, 0, M.Banda);
}

void AssemblaTelaio(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M) {
  LavoroTelaio& W = M.Lavoro;
  const SezioniTelaio& S = T.Sez;
  double L = 0, Sen = 0, Cos = 0;
  for (int m = 1; m <= T.NAste; ++m) {
    const int a = T.Estremi(m, 1), b = T.Estremi(m, 2), s = T.SezAsta(m);
    const DatiRigidezza d = {
        &T.TipoAsta(m), DefTag,  T.X(b) - T.X(a), T.Y(b) - T.Y(a), S.A(s),     S.AChi(s), S.I(s),
        T.KwCalcolo(m), T.Bw(m), T.Tratti(m, 1),  T.Tratti(m, 2),  T.EAsta(m), T.GAsta(m)};
    W.Rigidezze.Forma(d, L, Sen, Cos, W.RotAsta, W.KGlobAsta, W.Asta);
    W.NodiElemento(1) = a;
    W.NodiElemento(2) = b;
    AssemblaRigidezza(2, W.NodiElemento, M.Gdl, W.KGlobAsta, M.NGdlTE, M.Banda, M.KTT, M.KTA,
                      M.KAA);
  }
  if (T.VincoliElastici == 1)
    AssemblaVincoliElastici(T.NNodi, M.Gdl, T.CostElastiche, M.NGdlTE, M.Banda, M.KTT, M.KTA,
                            M.KAA);
}

namespace {

// Runs one phase of TriangK2 on the model; a zero pivot gets the line that names where the
// frame has no stiffness.
void FaseTriangK2(const TelaioGenerico& T, ModelloTelaio& M, int Fase, const std::string& Dove) {
  try {
    TriangK2(M.KTT, M.KTA, M.KAA, M.Banda, Fase, M.Diagonale);
  } catch (const ErrorePivotNullo& e) {
    throw ErroreFatale(e.Testo() + "\n" + TestoStrutturaLabile(T, M.Gdl, e.Equazione(), Dove));
  }
}

}  // namespace

void CondensaModello(const TelaioGenerico& T, ModelloTelaio& M, const std::string& Dove) {
  FaseTriangK2(T, M, 1, Dove);
  const int n = M.NGdlTE;
  if (n == 0) return;
  M.KCond.Ridimensiona(0, n, 0, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= j; ++i) M.KCond(i, j) = M.KCond(j, i) = M.KTT(i, j);
}

void FattorizzaModello(const TelaioGenerico& T, ModelloTelaio& M) {
  if (M.NGdlTE > 0) FaseTriangK2(T, M, 2, "");
}

void FormaModello(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M) {
  NumeraGdl(T, M);
  DimensionaBlocchi(M);
  AssemblaTelaio(T, DefTag, M);
  CondensaModello(T, M);
  FattorizzaModello(T, M);
}

}  // namespace qx
