/*
 * Splits each nodal residual, by the character of the node's restraint code, into a spring force,
 * a support action and an unbalance, then sums the x unbalances by traverso equation.
 */
#include "library/telaio/AzioniNodi.h"

#include <string>

namespace qx {

namespace {

// Keeps a table whose bounds already match without clearing it, as the node loop overwrites its
// rows 1..NNodi.
void Dimensiona(Matrice& m, int NNodi) {
  if (m.NDim() != 2 || m.Lo1() != 0 || m.Hi1() != NNodi || m.Lo2() != 0 || m.Hi2() != 3)
    m.Ridimensiona(0, NNodi, 0, 3);
}

char Carattere(const std::string& codice, int k) {
  return k <= static_cast<int>(codice.size()) ? codice[static_cast<std::size_t>(k - 1)] : '\0';
}

}  // namespace

void CalcolaAzioniNodi(const TelaioGenerico& T, const ModelloTelaio& M, const Vettore& Spost,
                       const Matrice& Residui, AzioniNodi& A) {
  const int NNodi = T.NNodi, NGdlT = M.NGdlT;
  for (Matrice* m : {&A.Molle, &A.Vincoli, &A.Squilibri}) Dimensiona(*m, NNodi);
  if (A.Traversi.NDim() != 1 || A.Traversi.Lo1() != 0 || A.Traversi.Hi1() != NGdlT)
    A.Traversi.Ridimensiona(0, NGdlT);
  A.Traversi.Riempi(0);
  for (int i = 1; i <= NNodi; ++i) {
    const std::string& codice = T.Nodi(i).CodVincolo;
    for (int k = 1; k <= 3; ++k) {
      const char c = Carattere(codice, k);
      const int e = M.Gdl(i, k);
      double molla = 0, vincolo = 0, squilibrio = Residui(i, k);
      if (c == 'C') {
        // With constant 200, displacement 0.04 and residual 10, the spring takes 8 and the
        // unbalance left is 2.
        molla = T.Nodi(i).CostElastiche[k] * (e != 0 ? Spost(e) : 0.0);
        squilibrio -= molla;
      } else if (c == '1') {
        vincolo = squilibrio;
        squilibrio = 0;
      }
      A.Molle(i, k) = molla;
      A.Vincoli(i, k) = vincolo;
      A.Squilibri(i, k) = squilibrio;
    }
    // Equation 0 and equations beyond NGdlT belong to no traverso and are skipped.
    const int e = M.Gdl(i, 1);
    if (e >= 1 && e <= NGdlT) A.Traversi(e) += A.Squilibri(i, 1);
  }
}

}  // namespace qx
