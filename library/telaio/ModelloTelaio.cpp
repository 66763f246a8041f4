#include "library/telaio/ModelloTelaio.h"

#include <algorithm>

#include "library/aste/Geometria.h"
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
  M.UltimaColonna.clear();
}

namespace {

// M.UltimaColonna from the members' equations, as the assembly will pair them.
void UltimeColonne(const TelaioGenerico& T, ModelloTelaio& M) {
  const int nr = M.NGdlTE;
  M.UltimaColonna.assign(static_cast<std::size_t>(std::max(nr, 0)), 0);
  const Array<int>& Gdl = M.Gdl;
  for (int m = 1; m <= T.NAste; ++m) {
    int eq[6], ultima = 0;
    for (int j = 0; j < 2; ++j) {
      const int nodo = T.Aste(m).Estremi[static_cast<std::size_t>(j + 1)];
      for (int k = 1; k <= 3; ++k) {
        const bool valido = nodo >= 1 && nodo <= Gdl.Hi1();  // else the assembly refuses it
        const int e = valido ? Gdl(nodo, k) : 0;
        eq[3 * j + k - 1] = e;
        if (e > nr && e <= M.NGdl) ultima = std::max(ultima, e - nr);
      }
    }
    if (ultima == 0) continue;
    for (const int e : eq)
      if (e >= 1 && e <= nr) {
        int& u = M.UltimaColonna[static_cast<std::size_t>(e - 1)];
        u = std::max(u, ultima);
      }
  }
}

// The pages that the assembly and the condensation write, taken at once: all of KAA, KTT, and
// each row of KTA up to its last coupled column (the rest of KTA stays untouched).
void PreparaBlocchi(ModelloTelaio& M) {
  M.KAA.PreparaScrittura(0, M.KAA.Size());
  M.KTT.PreparaScrittura(0, M.KTT.Size());
  const std::size_t s = static_cast<std::size_t>(M.KTA.Stride());
  for (int t = 1; t <= M.NGdlTE; ++t) {
    const int u = M.UltimaColonna[static_cast<std::size_t>(t - 1)];
    if (u > 0)
      M.KTA.PreparaScrittura(static_cast<std::size_t>(t) * s, static_cast<std::size_t>(u) + 1);
  }
}

// Member m's stiffness by its type into the blocks.
void AssemblaAsta(const TelaioGenerico& T, bool DefTag, int m, const BlocchiRigidezza& K,
                  ModelloTelaio& M) {
  LavoroTelaio& W = M.Lavoro;
  const Asta& asta = T.Aste(m);
  const int a = asta.Estremi[1], b = asta.Estremi[2];
  const Sezione& z = T.Sez(asta.SezAsta);
  const DatiRigidezza d = {asta.Tipo,
                           DefTag,
                           T.Nodi(b).X - T.Nodi(a).X,
                           T.Nodi(b).Y - T.Nodi(a).Y,
                           z.A,
                           z.AChi,
                           z.I,
                           asta.KwCalcolo(),
                           asta.Bw,
                           asta.Tratti[1],
                           asta.Tratti[2],
                           asta.E,
                           asta.G};
  double L = 0, Sen = 0, Cos = 0;
  W.Rigidezze.Forma(d, L, Sen, Cos, W.RotAsta, W.KGlobAsta, W.Asta);
  W.NodiElemento(1) = a;
  W.NodiElemento(2) = b;
  AssemblaRigidezza(2, W.NodiElemento, M.Gdl, W.KGlobAsta, K);
}

}  // namespace

void AssemblaTelaio(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M) {
  UltimeColonne(T, M);
  if (M.KTA.Lo1() == 0 && M.KTA.Lo2() == 0 && M.KTA.Hi1() == M.NGdlTE) PreparaBlocchi(M);
  const BlocchiRigidezza K = {M.NGdlTE, M.Banda, M.KTT, M.KTA, M.KAA};
  int m = 1;
  try {
    for (; m <= T.NAste; ++m) AssemblaAsta(T, DefTag, m, K, M);
  } catch (const ErroreAstaNulla&) {
    // Every member is assembled before any other step forms it: here it gets its number.
    throw ErroreAstaNulla(m);
  }
  if (T.VincoliElastici) AssemblaVincoliElastici(T.NNodi, T.Nodi, M.Gdl, K);
}

namespace {

// Runs one phase of TriangK2 on the model; a zero pivot gets the line that names where the
// frame has no stiffness.
void FaseTriangK2(const TelaioGenerico& T, ModelloTelaio& M, int Fase, const std::string& Dove) {
  try {
    TriangK2(M.KTT, M.KTA, M.KAA, M.Banda, Fase, M.Diagonale, M.Ultime());
  } catch (const ErrorePivotNullo& e) {
    throw ErroreFatale(e.Testo() + "\n" + TestoStrutturaLabile(T, M.Gdl, e.Equazione(), Dove));
  }
}

}  // namespace

void CondensaModello(const TelaioGenerico& T, ModelloTelaio& M, const std::string& Dove) {
  FaseTriangK2(T, M, 1, Dove);
  // Sized for every frame, also one without retained equations: a model that condenses one
  // frame after another must never keep the previous frame's block.
  const int n = M.NGdlTE;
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
