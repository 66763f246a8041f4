/*
 * Adds stiffness terms into the blocks KTT, KTA and KAA that TriangK2 later factorises. Each
 * public function checks the blocks' sizes, takes a raw view of them and passes its terms to
 * Aggiungi, which picks the block from the two equation numbers and keeps only the upper triangle.
 * Terms accumulate on what the blocks already hold, so their starting values must be in place
 * before the first call. Equation 0 marks a component without an equation, and the element and
 * spring loops skip it.
 */
#include "library/telaio/Assemblaggio.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "library/base/Asserzioni.h"

namespace qx {

namespace {

// Raw view of one block for the inner loops.
struct VistaBlocco {
  double* d;
  int s, l1, l2;  // row stride, lower bounds
  // No bounds check here: indices must have been validated before. With l1 = l2 = 1 and s = 4, (2,
  // 3) is d[6].
  double& operator()(int i, int j) const { return d[(i - l1) * s + (j - l2)]; }
};

VistaBlocco VistaDi(Matrice& m) {
  return {m.Dati(), m.Stride(), m.Lo1(), m.Lo2()};
}

// The three blocks; the highest equation that they hold is NR + NA.
struct VistaBlocchi {
  VistaBlocco tt, ta, aa;
  int nr, na, banda;
};

bool Basso(const Matrice& m) {
  return m.Allocato() && m.NDim() == 2 && m.Lo1() <= 1 && m.Lo2() <= 1;
}

// Whether the blocks, as sized, hold every term that NR and Banda can address.
bool BlocchiCorretti(int NR, int Banda, const Matrice& KTT, const Matrice& KTA,
                     const Matrice& KAA) {
  return NR >= 0 && Basso(KTT) && Basso(KTA) && Basso(KAA) && KTT.Hi1() >= NR && KTT.Hi2() >= NR &&
         KTA.Hi1() >= NR && KAA.Hi2() >= Banda;
}

bool BlocchiCorretti(const BlocchiRigidezza& K) {
  return BlocchiCorretti(K.NGdlT, K.Banda, K.KTT, K.KTA, K.KAA);
}

// na is the smaller of KTA's columns and KAA's rows, so an equation accepted by EquazioneValida
// has a place in both: 10 columns and 8 rows give na = 8.
VistaBlocchi Vista(const BlocchiRigidezza& K) {
  return {VistaDi(K.KTT),
          VistaDi(K.KTA),
          VistaDi(K.KAA),
          K.NGdlT,
          std::max(0, std::min(K.KTA.Hi2(), K.KAA.Hi1())),
          K.Banda};
}

// The term (I, J), 1 <= I, J <= NR + NA, added where it is stored.
inline void Aggiungi(const VistaBlocchi& v, int I, int J, double valore) {
  // The mirrored term (J, I) carries the value, so this one is dropped.
  if (I > J) return;
  if (J <= v.nr) {
    v.tt(I, J) += valore;
  } else if (I <= v.nr) {
    // With nr = 6 and banda = 4, (5, 9) goes to KTA(5, 3) and (8, 10) to KAA(2, 3), while (7, 11)
    // lies outside the band and is dropped silently.
    v.ta(I, J - v.nr) += valore;
  } else if (J - I < v.banda) {
    v.aa(I - v.nr, J - I + 1) += valore;
  }
}

inline bool EquazioneValida(const VistaBlocchi& v, int e) {
  return e >= 1 && e <= v.nr + v.na;
}

// Equations of the element's components into L, node by node (x, y, rotation); a node 0
// carries none.
void EquazioniElemento(int NNodiEl, const Array<int>& NodiElemento, const Array<int>& Gdl,
                       const VistaBlocchi& v, int* L) {
  for (int j = 1; j <= NNodiEl; ++j) {
    const int nodo = NodiElemento(j);
    AssertThrow(nodo >= 0 && nodo <= Gdl.Hi1(),
                "ERRORE 3 in AssemblaRigidezza - nodo fuori dai limiti della tabella Gdl");
    for (int k = 1; k <= 3; ++k) {
      // Node 0 still fills its three places with 0, which keeps L aligned with the rows of
      // KElemento.
      const int e = nodo == 0 ? 0 : Gdl(nodo, k);
      AssertThrow(e == 0 || EquazioneValida(v, e),
                  "ERRORE 4 in AssemblaRigidezza - numero di equazione fuori dai limiti di KTT, "
                  "KTA o KAA");
      L[3 * (j - 1) + k - 1] = e;
    }
  }
}

}  // namespace

void AssemblaTermine(int I, int J, double Valore, const BlocchiRigidezza& K) {
  if (I > J) return;
  AssertThrow(BlocchiCorretti(K),
              "ERRORE 1 in AssemblaTermine - dimensioni di KTT, KTA o KAA non corrette");
  const VistaBlocchi v = Vista(K);
  AssertThrow(EquazioneValida(v, I) && EquazioneValida(v, J),
              "ERRORE 2 in AssemblaTermine - numero di equazione fuori dai limiti di KTT, KTA o "
              "KAA");
  Aggiungi(v, I, J, Valore);
}

void AssemblaRigidezza(int NNodiEl, const Array<int>& NodiElemento, const Array<int>& Gdl,
                       const Matrice& KElemento, const BlocchiRigidezza& K) {
  if (NNodiEl <= 0) return;
  AssertThrow(BlocchiCorretti(K),
              "ERRORE 1 in AssemblaRigidezza - dimensioni di KTT, KTA o KAA non corrette");
  const int n = 3 * NNodiEl;
  AssertThrow(Basso(KElemento) && KElemento.Hi1() >= n && KElemento.Hi2() >= n &&
                  NodiElemento.Allocato() && NodiElemento.Lo1() <= 1 &&
                  NodiElemento.Hi1() >= NNodiEl && Gdl.Allocato() && Gdl.NDim() == 2 &&
                  Gdl.Lo2() <= 1 && Gdl.Hi2() >= 3,
              "ERRORE 2 in AssemblaRigidezza - KElemento, NodiElemento o Gdl insufficienti");
  const VistaBlocchi v = Vista(K);

  // Members have 2 nodes: their equation list lives on the stack.
  std::array<int, 24> locale;
  // Declared outside the if because L may point into it until the end of the function.
  std::vector<int> grande;
  int* L = locale.data();
  if (n > static_cast<int>(locale.size())) {
    grande.resize(static_cast<std::size_t>(n));
    L = grande.data();
  }
  // Every equation is checked here before any term is added, so a number out of range leaves the
  // blocks unchanged.
  EquazioniElemento(NNodiEl, NodiElemento, Gdl, v, L);

  const double* ke = KElemento.Dati();
  const int ske = KElemento.Stride();
  const int l1 = KElemento.Lo1(), l2 = KElemento.Lo2();
  for (int r = 0; r < n; ++r) {
    if (L[r] == 0) continue;
    const double* riga = ke + (r + 1 - l1) * ske + (1 - l2);
    for (int s = 0; s < n; ++s) {
      // Both (r, s) and (s, r) come through and Aggiungi keeps the one with I <= J. When equations
      // descend along the element, that one lies in KElemento's lower triangle, so both triangles
      // must be filled.
      if (L[s] != 0) Aggiungi(v, L[r], L[s], riga[s]);
    }
  }
}

void AssemblaVincoliElastici(int NNodi, const Array<Nodo>& Nodi, const Array<int>& Gdl,
                             const BlocchiRigidezza& K) {
  if (NNodi <= 0) return;
  AssertThrow(BlocchiCorretti(K),
              "ERRORE 1 in AssemblaVincoliElastici - dimensioni di KTT, KTA o KAA non corrette");
  AssertThrow(Gdl.Allocato() && Gdl.NDim() == 2 && Gdl.Lo1() <= 1 && Gdl.Lo2() <= 1 &&
                  Gdl.Hi1() >= NNodi && Gdl.Hi2() >= 3 && Nodi.Allocato() && Nodi.Lo1() <= 1 &&
                  Nodi.Hi1() >= NNodi,
              "ERRORE 2 in AssemblaVincoliElastici - tabelle Gdl o CostElastiche insufficienti");
  const VistaBlocchi v = Vista(K);
  for (int n = 1; n <= NNodi; ++n) {
    const Nodo& nodo = Nodi(n);
    for (int k = 1; k <= 3; ++k) {
      const int e = Gdl(n, k);
      if (e == 0) continue;
      // Checked node by node: on a failure, the springs of earlier nodes have already been added.
      AssertThrow(EquazioneValida(v, e),
                  "ERRORE 3 in AssemblaVincoliElastici - numero di equazione fuori dai limiti di "
                  "KTT, KTA o KAA");
      // A spring to ground touches only the diagonal; components sharing an equation sum their
      // constants there.
      Aggiungi(v, e, e, nodo.CostElastiche[static_cast<std::size_t>(k)]);
    }
  }
}

}  // namespace qx
