// Factorisation of the floor system, once per run, and the solutions that use its factors.
#include "library/matrici/Matrici.h"
#include "library/solutori/FattorizzazioneLU.h"
#include "library/solutori/PivotNullo.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"
#include "space/LabileSpa.h"
#include "space/SistemaSpa.h"

namespace qx {

namespace {

void Fattorizza(SistemaSpa& K) {
  if (!K.Griglia()) {
    DuplicaMat(K.KImpalcati, K.KCondSpa);
    Triang(K.KImpalcati, K.IPVT);
    return;
  }
  const int n3 = 3 * K.NImpalcati, g3 = 3 * K.NNodiGraticcio;
  // The grid block in band form, every term of its upper triangle inside the band of 3g.
  Matrice banda(0, g3, 0, g3);
  for (int i = 1; i <= g3; ++i)
    for (int j = 1; j <= g3 + 1 - i; ++j) banda(i, j) = K.KGraticcio(i, i + j - 1);
  Matrice accoppiamento(0, n3, 0, g3);
  for (int i = 1; i <= n3; ++i)
    for (int j = 1; j <= g3; ++j) accoppiamento(i, j) = K.KImpalcatiGraticcio(i, j);
  DuplicaMat(K.KImpalcati, K.KCondSpa);
  DuplicaMat(banda, K.KGraticcio);
  // The floor stiffness for the modes: the grid condensed out of the copies.
  TriangK2(K.KCondSpa, accoppiamento, banda, g3, 1);
  for (int i = 1; i <= n3; ++i)
    for (int j = 1; j < i; ++j) K.KCondSpa(i, j) = K.KCondSpa(j, i);
  TriangK2(K.KImpalcati, K.KImpalcatiGraticcio, K.KGraticcio, g3, 0);
}

}  // namespace

void FattorizzaSpa(SistemaSpa& K, const TabellaGraticcio& Tab) {
  // A zero pivot ends the program as the solver says, and a line names where.
  try {
    Fattorizza(K);
  } catch (const ErrorePivotNullo& e) {
    throw ErroreFatale(e.Testo() + "\n" + TestoLabileSpa(K, Tab, e.Equazione()));
  }
}

void RisolveSistemaSpa(const SistemaSpa& K, Vettore& SpostSpa) {
  if (K.Griglia())
    RisolveK2(K.KImpalcati, K.KImpalcatiGraticcio, K.KGraticcio, 3 * K.NNodiGraticcio, 0, SpostSpa);
  else
    Risolve(K.KImpalcati, SpostSpa, K.IPVT);
}

void SpostamentiGraticcio(const SistemaSpa& K, Vettore& SpostSpa) {
  if (!K.Griglia()) return;
  const int n3 = 3 * K.NImpalcati, g3 = 3 * K.NNodiGraticcio;
  for (int d = 1; d <= g3; ++d) SpostSpa(n3 + d) = 0;
  RisolveK2(K.KImpalcati, K.KImpalcatiGraticcio, K.KGraticcio, g3, 2, SpostSpa);
}

}  // namespace qx
