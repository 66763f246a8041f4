#include "library/telaio/NumeraGdl.h"

#include <algorithm>

#include "library/base/Asserzioni.h"
#include "library/telaio/CopreTabelle.h"

namespace qx {

namespace {

// Character k (1-based) of a restraint code restrains its component when it is "1"; a code
// shorter than k leaves the component free.
bool Vincolato(const std::string& codice, int k) {
  return static_cast<int>(codice.size()) >= k && codice[static_cast<std::size_t>(k - 1)] == '1';
}

using dettaglio_telaio::Copre;
using dettaglio_telaio::Copre2;

void ControllaTabelle(int NNodi, int NAste, const Array<Asta>& Aste, const Array<Nodo>& Nodi,
                      const Array<int>& Gdl) {
  bool ok = Copre2(Gdl, NNodi, 3) && (NNodi <= 0 || Copre(Nodi, NNodi));
  if (NAste > 0) ok = ok && Copre(Aste, NAste);
  AssertThrow(ok,
              "ERRORE 1 in NumeraGdl - tabelle Gdl, CodVincolo, TipoAsta o Estremi insufficienti");
}

// Marks every component of nodes 1..NNodi as not yet numbered.
void Marca(int NNodi, Array<int>& Gdl) {
  // -1 is used because 0 already means restrained.
  for (int n = 1; n <= NNodi; ++n)
    for (int k = 1; k <= 3; ++k) Gdl(n, k) = -1;
}

// Position of the 0 that closes the group list starting at p; every listed node is checked.
int FineGruppo(const Array<int>& GruppiTraversi, int p, int NNodi) {
  int q = p;
  while (true) {
    // The bound is tested before each read, so a list that lacks its 0 stops here when the table
    // runs out.
    AssertThrow(q <= GruppiTraversi.Hi1(),
                "ERRORE 2 in NumeraGdl - lista di traverso senza lo 0 di chiusura");
    const int nodo = GruppiTraversi(q);
    if (nodo == 0) return q;
    AssertThrow(nodo >= 1 && nodo <= NNodi,
                "ERRORE 3 in NumeraGdl - nodo di traverso fuori dai limiti");
    ++q;
  }
}

// One shared horizontal equation per group, 0 for a group with a node restrained in x.
void NumeraTraversi(int NNodi, int NTraversi, const Array<Nodo>& Nodi,
                    const Array<int>& GruppiTraversi, Array<int>& Gdl, int& c) {
  if (NTraversi <= 0) return;
  AssertThrow(GruppiTraversi.Allocato() && GruppiTraversi.Lo1() <= 1,
              "ERRORE 2 in NumeraGdl - lista di traverso senza lo 0 di chiusura");
  int p = 1;
  for (int g = 1; g <= NTraversi; ++g) {
    const int fine = FineGruppo(GruppiTraversi, p, NNodi);
    int t = c + 1;
    for (int q = p; q < fine; ++q)
      if (Vincolato(Nodi(GruppiTraversi(q)).CodVincolo, 1)) t = 0;
    for (int q = p; q < fine; ++q) Gdl(GruppiTraversi(q), 1) = t;
    if (t != 0) ++c;
    p = fine + 1;
  }
}

// Vertical displacement then rotation of each foot node, in ascending node number.
void NumeraPiedi(int NNodi, const Array<Nodo>& Nodi, Array<int>& Gdl,
                 Array<PiedeTelaio>& PiediTelaio, int& c) {
  for (int n = 1; n <= NNodi; ++n) {
    for (int k = 2; k <= 3; ++k) {
      if (Gdl(n, k) != -1) continue;
      if (Vincolato(Nodi(n).CodVincolo, k)) {
        Gdl(n, k) = 0;
      } else if (RegistraGdlNodo(PiediTelaio, n, c + 1, k)) {
        ++c;
        Gdl(n, k) = c;
      }
    }
  }
}

void NumeraRestanti(int NNodi, const Array<Nodo>& Nodi, Array<int>& Gdl, int& c) {
  for (int n = 1; n <= NNodi; ++n) {
    for (int k = 1; k <= 3; ++k) {
      if (Gdl(n, k) != -1) continue;
      if (Vincolato(Nodi(n).CodVincolo, k)) {
        Gdl(n, k) = 0;
      } else {
        ++c;
        Gdl(n, k) = c;
      }
    }
  }
}

// 1 + the largest spread of non-retained equations among the end nodes of one member.
// An end node 0 carries no equation.
int CalcolaBanda(int NNodi, int NAste, const Array<Asta>& Aste, const Array<int>& Gdl, int NGdl,
                 int NGdlTE) {
  int banda = 0;
  for (int m = 1; m <= NAste; ++m) {
    const Asta& a = Aste(m);
    const int e = EstremiTipoAsta(a.Tipo);
    int lo = NGdl, hi = NGdlTE;
    for (int j = 1; j <= e; ++j) {
      const int nodo = a.Estremi[static_cast<std::size_t>(j)];
      AssertThrow(nodo >= 0 && nodo <= NNodi,
                  "ERRORE 4 in NumeraGdl - nodo di un'asta fuori dai limiti");
      if (nodo == 0) continue;
      for (int k = 1; k <= 3; ++k) {
        const int d = Gdl(nodo, k);
        if (d > NGdlTE) {
          lo = std::min(lo, d);
          hi = std::max(hi, d);
        }
      }
    }
    if (hi > lo && hi - lo > banda) banda = hi - lo;
  }
  return banda + 1;
}

}  // namespace

bool RegistraGdlNodo(Array<PiedeTelaio>& PiediTelaio, int Nodo, int NumGdl, int K) {
  if (!PiediTelaio.Allocato()) return false;
  // The search covers the whole table, not just NPiedi records, and stops at the first match.
  for (int r = std::max(1, PiediTelaio.Lo1()); r <= PiediTelaio.Hi1(); ++r) {
    PiedeTelaio& piede = PiediTelaio(r);
    if (piede.Nodo != Nodo) continue;
    if (K == 2) piede.GdlVerticale = NumGdl;
    if (K == 3) piede.GdlRotazione = NumGdl;
    return true;
  }
  return false;
}

namespace {

void Numera(const TelaioGenerico& T, ModelloTelaio& M, Array<PiedeTelaio>* PiediTelaio,
            int NPiedi) {
  M.Gdl.Ridimensiona(0, std::max(T.NNodi, 0), 0, 3);
  ControllaTabelle(T.NNodi, T.NAste, T.Aste, T.Nodi, M.Gdl);
  int c = 0;
  Marca(T.NNodi, M.Gdl);
  NumeraTraversi(T.NNodi, T.NTraversi, T.Nodi, T.GruppiTraversi, M.Gdl, c);
  M.NGdlT = c;
  if (PiediTelaio != nullptr && NPiedi != 0) NumeraPiedi(T.NNodi, T.Nodi, M.Gdl, *PiediTelaio, c);
  M.NGdlTE = c;
  NumeraRestanti(T.NNodi, T.Nodi, M.Gdl, c);
  M.NGdl = c;
  M.Banda = CalcolaBanda(T.NNodi, T.NAste, T.Aste, M.Gdl, M.NGdl, M.NGdlTE);
}

}  // namespace

void NumeraGdl(const TelaioGenerico& T, ModelloTelaio& M) {
  Numera(T, M, nullptr, 0);
}

void NumeraGdl(const TelaioGenerico& T, ModelloTelaio& M, Array<PiedeTelaio>& PiediTelaio,
               int NPiedi) {
  Numera(T, M, &PiediTelaio, NPiedi);
}

}  // namespace qx
