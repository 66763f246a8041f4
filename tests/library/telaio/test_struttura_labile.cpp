#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/StrutturaLabile.h"

namespace qx {
namespace {

// Equations named after their traverso, node and component, on a frame numbered by NumeraGdl
// whose second traverso is restrained in x (so traverso 3 takes equation 2).
TEST(StrutturaLabile, NomeDellEquazione) {
  const std::vector<std::string> codici = {"000", "000", "100", "000", "000", "010"};
  const std::vector<int> liste = {1, 2, 0, 3, 0, 4, 5, 0};
  TelaioGenerico T;
  T.Dimensiona(6, 0, 3, 0);
  for (int n = 1; n <= 6; ++n) T.Nodi(n).CodVincolo = codici[n - 1];
  for (std::size_t p = 0; p < liste.size(); ++p)
    T.GruppiTraversi(static_cast<int>(p) + 1) = liste[p];
  ModelloTelaio M;
  NumeraGdl(T, M);
  ASSERT_EQ(M.NGdlT, 2);
  ASSERT_EQ(M.Gdl(6, 1), 13);

  const std::string L = "La struttura è labile";
  const struct {
    int equazione;
    std::string testo;
  } casi[] = {
      {1, L + " (rigidezza nulla per lo spostamento orizzontale del traverso  1)"},
      {2, L + " (rigidezza nulla per lo spostamento orizzontale del traverso  3)"},
      {7, L + " (rigidezza nulla per lo spostamento y del nodo  3)"},
      {8, L + " (rigidezza nulla per la rotazione del nodo  3)"},
      {13, L + " (rigidezza nulla per lo spostamento x del nodo  6)"},
      {14, L + " (rigidezza nulla per la rotazione del nodo  6)"},
      {99, L},  // no such equation: the plain statement alone
  };
  for (const auto& c : casi)
    EXPECT_EQ(TestoStrutturaLabile(T, M.Gdl, c.equazione), c.testo) << c.equazione;
  // Where a program has several frames, the frame follows the name.
  EXPECT_EQ(TestoStrutturaLabile(T, M.Gdl, 8, " del telaio  2"),
            L + " (rigidezza nulla per la rotazione del nodo  3 del telaio  2)");
}

}  // namespace
}  // namespace qx
