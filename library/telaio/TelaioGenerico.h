// The tables of one plane frame, as every frame program hands them to the analysis: nodes
// with their restraints and springs, the traverso lists, the members with their type, ends,
// section, soil and rigid-end data and moduli, and the section types. A reader or a builder
// fills them; the model (ModelloTelaio) and the solution steps read them.
#pragma once

#include "library/base/Matrice.h"
#include "library/dati/Asta.h"
#include "library/dati/Nodo.h"
#include "library/dati/Sezione.h"

namespace qx {

struct TelaioGenerico {
  int NNodi = 0, NAste = 0, NTraversi = 0;

  // Nodes 1..NNodi (Nodo: coordinates, restraint code, spring constants); VincoliElastici when
  // some node has a spring.
  Array<Nodo> Nodi;
  bool VincoliElastici = false;

  // The NTraversi node lists one after another from index 1, each closed by 0.
  Array<int> GruppiTraversi;

  // Members 1..NAste (Asta: kind, ends, section, soil, rigid ends, moduli); AsteWinkler /
  // AsteTrattiRigidi when some member has soil / rigid ends.
  Array<Asta> Aste;
  bool AsteWinkler = false, AsteTrattiRigidi = false;

  SezioniTelaio Sez;

  // Sets the counts and sizes every table from index 0 (GruppiTraversi to hold NNodi nodes
  // and NTraversi closing zeros), all empty or zero.
  void Dimensiona(int NNodi, int NAste, int NTraversi, int NTipiSez);

  // Every member takes the moduli ECalc, GCalc.
  void ImpostaModuli(double ECalc, double GCalc);
};

}  // namespace qx
