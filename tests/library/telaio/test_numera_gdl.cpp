#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/base/FineAnticipata.h"
#include "library/telaio/NumeraGdl.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

// A frame description for the numbering: codes per node, members as node pairs (or 8 nodes
// for "Q8"), traverso groups as lists.
struct Telaio {
  std::vector<std::string> codici;
  std::vector<std::string> tipi;
  std::vector<std::vector<int>> estremi;
  std::vector<std::vector<int>> gruppi;
  std::vector<PiedeTelaio> piedi;
  bool conPiedi = false;

  Array<int> Gdl;
  Array<PiedeTelaio> Piedi;
  int NGdlT = -9, NGdl = -9, Banda = -9, NGdlTE = -9;

  void Numera() {
    const int nn = static_cast<int>(codici.size());
    const int na = static_cast<int>(tipi.size());
    Array<std::string> cod(0, nn);
    Array<Asta> aste(0, na);
    for (int m = 1; m <= na; ++m) {
      EXPECT_TRUE(TipoAstaDaCodice(tipi[m - 1], aste(m).Tipo)) << tipi[m - 1];
      for (std::size_t j = 0; j < estremi[m - 1].size(); ++j)
        aste(m).Estremi[j + 1] = estremi[m - 1][j];
    }
    for (int n = 1; n <= nn; ++n) cod(n) = codici[n - 1];
    std::vector<int> lista;
    for (const auto& g : gruppi) {
      lista.insert(lista.end(), g.begin(), g.end());
      lista.push_back(0);
    }
    Array<int> gt(0, static_cast<int>(lista.size()));
    for (std::size_t p = 0; p < lista.size(); ++p) gt(static_cast<int>(p) + 1) = lista[p];
    Piedi.Ridimensiona(0, static_cast<int>(piedi.size()));
    for (std::size_t r = 0; r < piedi.size(); ++r) Piedi(static_cast<int>(r) + 1) = piedi[r];
    TelaioGenerico T;
    T.NNodi = nn;
    T.NAste = na;
    T.NTraversi = static_cast<int>(gruppi.size());
    T.Aste = aste;
    T.Nodi.Ridimensiona(0, nn);
    for (int n = 1; n <= nn; ++n) T.Nodi(n).CodVincolo = cod(n);
    T.GruppiTraversi = gt;
    ModelloTelaio M;
    M.NGdlT = M.NGdl = M.Banda = M.NGdlTE = -9;
    if (conPiedi)
      NumeraGdl(T, M, Piedi, static_cast<int>(piedi.size()));
    else
      NumeraGdl(T, M);
    Gdl = M.Gdl;
    NGdlT = M.NGdlT;
    NGdl = M.NGdl;
    Banda = M.Banda;
    NGdlTE = M.NGdlTE;
  }
  std::vector<int> Nodo(int n) const { return {Gdl(n, 1), Gdl(n, 2), Gdl(n, 3)}; }
};

using V = std::vector<int>;

TEST(NumeraGdl, TraversoVincolatoPrendeZeroESenzaNumero) {
  Telaio t;
  t.codici = {"000", "000", "100", "000", "000", "0"};
  t.gruppi = {{1, 2}, {4, 3}, {5, 6}};
  t.Numera();
  EXPECT_EQ(t.NGdlT, 2);
  EXPECT_EQ(t.NGdlTE, 2);
  EXPECT_EQ(t.Nodo(1), (V{1, 3, 4}));
  EXPECT_EQ(t.Nodo(2), (V{1, 5, 6}));
  EXPECT_EQ(t.Nodo(3), (V{0, 7, 8}));
  EXPECT_EQ(t.Nodo(4), (V{0, 9, 10}));
  EXPECT_EQ(t.Nodo(5), (V{2, 11, 12}));
  EXPECT_EQ(t.Nodo(6), (V{2, 13, 14}));  // a short code leaves the rest free
  EXPECT_EQ(t.NGdl, 14);
  EXPECT_EQ(t.Banda, 1);  // no members
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(t.Gdl(0, k), 0);
}

TEST(NumeraGdl, NodoPerNodoSenzaTraversi) {
  Telaio t;
  t.codici = {"100", "010", "111"};
  t.Numera();
  EXPECT_EQ(t.NGdlT, 0);
  EXPECT_EQ(t.NGdlTE, 0);
  EXPECT_EQ(t.Nodo(1), (V{0, 1, 2}));
  EXPECT_EQ(t.Nodo(2), (V{3, 0, 4}));
  EXPECT_EQ(t.Nodo(3), (V{0, 0, 0}));
  EXPECT_EQ(t.NGdl, 4);
}

TEST(NumeraGdl, NodoInDueGruppiEGruppoVuoto) {
  Telaio t;
  t.codici = {"C00", "000", "0C0"};
  t.gruppi = {{1, 2}, {}, {2, 3}};
  t.Numera();
  // Group 1 takes 1, the empty group 2 (carried by no node), group 3 takes 3 and node 2 ends
  // with the later group's number.
  EXPECT_EQ(t.NGdlT, 3);
  EXPECT_EQ(t.Nodo(1), (V{1, 4, 5}));
  EXPECT_EQ(t.Nodo(2), (V{3, 6, 7}));
  EXPECT_EQ(t.Nodo(3), (V{3, 8, 9}));
  EXPECT_EQ(t.NGdl, 9);
}

TEST(NumeraGdl, EquazioniDeiPiediDopoITraversi) {
  Telaio t;
  // Nodes 1, 3 on the traverso; feet at nodes 4 and 2 (records in that order) and 5.
  t.codici = {"000", "000", "000", "000", "010"};
  t.gruppi = {{1, 3}};
  t.piedi = {{1, 4, 77, 78}, {2, 2, 0, 0}, {3, 5, 55, 0}};
  t.conPiedi = true;
  t.Numera();
  EXPECT_EQ(t.NGdlT, 1);
  EXPECT_EQ(t.Nodo(2)[1], 2);
  EXPECT_EQ(t.Nodo(2)[2], 3);
  EXPECT_EQ(t.Nodo(4)[1], 4);
  EXPECT_EQ(t.Nodo(4)[2], 5);
  EXPECT_EQ(t.Nodo(5)[1], 0);  // restrained vertically: record keeps its field
  EXPECT_EQ(t.Nodo(5)[2], 6);
  EXPECT_EQ(t.NGdlTE, 6);
  EXPECT_EQ(t.Piedi(1).GdlVerticale, 4);
  EXPECT_EQ(t.Piedi(1).GdlRotazione, 5);
  EXPECT_EQ(t.Piedi(1).Colonna, 1);
  EXPECT_EQ(t.Piedi(2).GdlVerticale, 2);
  EXPECT_EQ(t.Piedi(2).GdlRotazione, 3);
  EXPECT_EQ(t.Piedi(3).GdlVerticale, 55);
  EXPECT_EQ(t.Piedi(3).GdlRotazione, 6);
  // Remaining: node 1 y, r; node 2 x; node 3 y, r; node 4 x; node 5 x.
  EXPECT_EQ(t.Nodo(1), (V{1, 7, 8}));
  EXPECT_EQ(t.Nodo(2)[0], 9);
  EXPECT_EQ(t.Nodo(3), (V{1, 10, 11}));
  EXPECT_EQ(t.Nodo(4)[0], 12);
  EXPECT_EQ(t.Nodo(5)[0], 13);
  EXPECT_EQ(t.NGdl, 13);

  // Without the grid flag (or with no grid nodes) the feet are ordinary nodes.
  Telaio p = t;
  p.conPiedi = false;
  p.Numera();
  EXPECT_EQ(p.NGdlTE, 1);
  EXPECT_EQ(p.Nodo(2), (V{4, 5, 6}));
  EXPECT_EQ(p.Piedi(2).GdlVerticale, 0);
}

TEST(RegistraGdlNodo, PrimoPiedeCorrispondente) {
  Array<PiedeTelaio> piedi(0, 3);
  piedi(1) = {1, 7, 0, 0};
  piedi(2) = {2, 9, 0, 0};
  piedi(3) = {3, 9, 0, 0};
  EXPECT_TRUE(RegistraGdlNodo(piedi, 9, 12, 3));
  EXPECT_EQ(piedi(2).GdlRotazione, 12);
  EXPECT_EQ(piedi(3).GdlRotazione, 0);
  EXPECT_TRUE(RegistraGdlNodo(piedi, 7, 4, 2));
  EXPECT_EQ(piedi(1).GdlVerticale, 4);
  EXPECT_FALSE(RegistraGdlNodo(piedi, 8, 5, 2));
  Array<PiedeTelaio> vuota(0, 0);
  EXPECT_FALSE(RegistraGdlNodo(vuota, 7, 1, 2));
}

TEST(NumeraGdl, LarghezzaDiBanda) {
  struct Caso {
    const char* nome;
    Telaio t;
    int banda;
  };
  std::vector<Caso> casi;
  {
    // Column 1-2 over a fixed foot, beam 2-3: equations 1..3 at node 2, 4..6 at node 3.
    Telaio t;
    t.codici = {"111", "000", "000"};
    t.tipi = {"T", "T"};
    t.estremi = {{1, 2}, {2, 3}};
    casi.push_back({"portal half", t, 6});
  }
  {
    // Members between traverso nodes whose other components are restrained: one
    // non-retained equation per member at most.
    Telaio t;
    t.codici = {"011", "011", "001", "011"};
    t.tipi = {"T", "P", "T"};
    t.estremi = {{1, 2}, {2, 3}, {3, 4}};
    t.gruppi = {{1, 2, 3, 4}};
    casi.push_back({"only retained couplings", t, 1});
  }
  {
    // A Q8 spreads the band over all its 8 nodes; node 0 ends carry nothing.
    Telaio t;
    t.codici = std::vector<std::string>(10, "000");
    t.tipi = {"T", "Q8"};
    t.estremi = {{1, 2}, {1, 3, 5, 7, 0, 0, 0, 10}};
    casi.push_back({"Q8", t, 30});
  }
  {
    // The same Q8 nodes on a plain member only reach its two ends.
    Telaio t;
    t.codici = std::vector<std::string>(10, "000");
    t.tipi = {"T", "T"};
    t.estremi = {{1, 2}, {1, 10}};
    casi.push_back({"long member", t, 30});
  }
  {
    Telaio t;
    t.codici = {"000", "000", "000", "000"};
    t.tipi = {"T"};
    t.estremi = {{4, 1}};
    casi.push_back({"reversed ends", t, 12});
  }
  for (auto& c : casi) {
    c.t.Numera();
    EXPECT_EQ(c.t.Banda, c.banda) << c.nome;
  }
}

TEST(NumeraGdl, RifiutaIndiciFuoriDalleSueTabelle) {
  auto fallisce = [](Telaio t, const std::string& testo) {
    EXPECT_EQ(prova::MessaggioFatale([&] { t.Numera(); }), testo);
  };
  Telaio base;
  base.codici = {"000", "000", "000"};
  base.tipi = {"T"};
  base.estremi = {{1, 2}};

  Telaio t = base;
  t.gruppi = {{1, 4}};
  fallisce(t, "ERRORE 3 in NumeraGdl - nodo di traverso fuori dai limiti");
  t.gruppi = {{1, -1}};
  fallisce(t, "ERRORE 3 in NumeraGdl - nodo di traverso fuori dai limiti");
  t = base;
  t.estremi = {{1, 4}};
  fallisce(t, "ERRORE 4 in NumeraGdl - nodo di un'asta fuori dai limiti");
  t.estremi = {{-2, 1}};
  fallisce(t, "ERRORE 4 in NumeraGdl - nodo di un'asta fuori dai limiti");
  t = base;
  t.tipi = {"Q8"};  // every one of its eight ends is checked
  t.estremi = {{1, 2, 3, 1, 2, 3, 1, 4}};
  fallisce(t, "ERRORE 4 in NumeraGdl - nodo di un'asta fuori dai limiti");

  // A group list that runs past its table without the closing 0, and too small tables.
  TelaioGenerico T;
  T.NNodi = 3;
  T.NAste = 1;
  T.NTraversi = 1;
  T.Aste.Ridimensiona(0, 1);
  T.Aste(1).Tipo = TipoAsta::T;
  T.Nodi.Ridimensiona(0, 3);
  T.Aste(1).Estremi[1] = 1;
  T.Aste(1).Estremi[2] = 2;
  T.GruppiTraversi.Ridimensiona(0, 2);
  T.GruppiTraversi(1) = 1;
  T.GruppiTraversi(2) = 2;
  ModelloTelaio M;
  try {
    NumeraGdl(T, M);
    ADD_FAILURE();
  } catch (const ErroreFatale& e) {
    EXPECT_EQ(e.Testo(), "ERRORE 2 in NumeraGdl - lista di traverso senza lo 0 di chiusura");
  }
  T.NTraversi = 0;
  T.Nodi.Ridimensiona(0, 2);
  try {
    NumeraGdl(T, M);
    ADD_FAILURE();
  } catch (const ErroreFatale& e) {
    EXPECT_EQ(e.Testo(),
              "ERRORE 1 in NumeraGdl - tabelle Gdl, CodVincolo, TipoAsta o Estremi insufficienti");
  }
}

}  // namespace
}  // namespace qx
