/*
 * Translates between the mesh's tables by line and floor and the generic model's node and member
 * numbers, once before a solution and once after it. No index map is stored: both directions
 * recount the present members in the builder's order, tronchi, then beams, then columns. A change
 * to that order or to the presence test must be made in all three places, or loads and forces land
 * on the wrong members.
 */
#include "plane_rect/CarichiRet.h"

#include "library/matrici/Matrici.h"
#include "plane_rect/NumerazioneMaglia.h"

namespace qx {

namespace {

// The nodal values of one block into column k of CarNodi, nodes coded "111" skipped.
void CaricaNodi(const TelaioRet& T, const Array<Nodo>& NodiModello, const Matrice& Nodi,
                const Vettore& NodiFond, int k, Matrice& CarNodi) {
  const int p = T.nPil;
  if (T.Fondazione) {
    // The range takes in the two outer tips besides the column feet: with 3 lines, i runs from 0
    // to 4.
    for (int i = 0; i <= p + 1; ++i) {
      const int n = NodoMaglia(p, i, 0);
      if (NodiModello(n).CodVincolo != "111") CarNodi(n, k) = NodiFond(i);
    }
  }
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p; ++c) {
      const int n = NodoMaglia(p, c, f);
      if (NodiModello(n).CodVincolo != "111") CarNodi(n, k) = Nodi(c, f);
    }
  }
}

}  // namespace

void FormaCarichiRet(const TelaioRet& T, const TelaioGenerico& G, const SchemaCaricoRet& C,
                     Matrice& CarAste, Matrice& CarNodi) {
  const SezioniTelaio& Sez = G.Sez;
  const Array<int>& GruppiTraversi = G.GruppiTraversi;
  AzzeraMat(CarNodi);
  AzzeraMat(CarAste);
  const int p = T.nPil;
  if (C.ConCarVert == 1) {
    int m = 0;
    if (T.Fondazione)
      for (int t = 0; t <= p; ++t)
        if (AstaPresente(T.FondSez(t), Sez)) CarAste(++m, 2) = C.CarVertFond(t);
    // The count m carries on from the tronchi. With 3 lines and 4 present tronchi, the first
    // present beam is member 5. Columns come after the beams and take no load here, so the count
    // can stop.
    for (int f = 1; f <= T.nPiani; ++f)
      for (int c = 1; c <= p - 1; ++c)
        if (AstaPresente(T.SezTravi(c, f), Sez)) CarAste(++m, 2) = C.CarVertTravi(c, f);
  }
  if (C.ConMomNodi == 1) CaricaNodi(T, G.Nodi, C.MomNodi, C.MomNodiFond, 3, CarNodi);
  if (C.ConForzeVert == 1) CaricaNodi(T, G.Nodi, C.ForzeVertNodi, C.ForzeVertNodiFond, 2, CarNodi);
  if (C.ConForzeOriz == 1) {
    // The lists lie end to end, each closed by a 0. In 7 6 0 9 8 0, traverso 1 loads node 7, the
    // scan stops at position 3, and traverso 2 starts at position 4. An empty list is a lone 0: it
    // gets no force but still uses up its j.
    for (int j = 1, pos = 1; j <= G.NTraversi; ++j) {
      const int n = GruppiTraversi(pos);
      if (n != 0) CarNodi(n, 1) = C.ForzeTraversi(j);
      while (GruppiTraversi(pos) != 0) ++pos;
      ++pos;
    }
  }
}

void DistribuisciRisultatiRet(const TelaioRet& T, bool DefEst, const TelaioGenerico& G,
                              const Array<int>& Gdl, const Vettore& Spost, const Matrice& CarNodi,
                              const ForzeEstremita& F, RisultatiRet& R) {
  const SezioniTelaio& Sez = G.Sez;
  const int NTraversi = G.NTraversi;
  const Array<int>& GruppiTraversi = G.GruppiTraversi;
  for (int j = 1, pos = 1; j <= NTraversi; ++j) {
    const int n = GruppiTraversi(pos);
    // Equation number 0 means there is no entry in Spost to read; the displacement is then 0, as
    // for an empty list.
    const int e = n != 0 ? Gdl(n, 1) : 0;
    R.SpostTrav(j) = e != 0 ? Spost(e) : 0;
    while (GruppiTraversi(pos) != 0) ++pos;
    ++pos;
  }
  const int p = T.nPil;
  int m = 0;
  if (T.Fondazione) {
    for (int t = 0; t <= p; ++t) {
      if (!AstaPresente(T.FondSez(t), Sez)) continue;
      ++m;
      R.MsinFond(t) = F.M1(m);
      R.VsinFond(t) = F.V1(m);
      R.MdesFond(t) = F.M2(m);
      R.VdesFond(t) = F.V2(m);
    }
  }
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p - 1; ++c) {
      if (!AstaPresente(T.SezTravi(c, f), Sez)) continue;
      ++m;
      R.MsinTravi(c, f) = F.M1(m);
      R.VsinTravi(c, f) = F.V1(m);
      R.MdesTravi(c, f) = F.M2(m);
      R.VdesTravi(c, f) = F.V2(m);
    }
  }
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p; ++c) {
      // An inextensible column's axial force starts from zero at every solution, also where
      // no column stands, so nothing of an earlier scheme or mode runs down the line.
      if (!DefEst) R.SforzoPilastri(c, f) = 0;
      if (!AstaPresente(T.SezPilastri(c, f), Sez)) continue;
      ++m;
      R.MinfPilastri(c, f) = F.M1(m);
      R.MsupPilastri(c, f) = F.M2(m);
      R.VPilastri(c, f) = F.V1(m);
      R.SforzoPilastri(c, f) = DefEst ? F.N1(m) : CarNodi(NodoMaglia(p, c, f), 2);
    }
  }
  if (DefEst) return;
  // Must run downwards, so that the floor above already holds its full sum. Residuals 10, 20, 30
  // on floors 1 to 3 become 60, 50, 30; running upwards, floor 1 would stop at 30.
  for (int c = 1; c <= p; ++c)
    for (int f = T.nPiani - 1; f >= 1; --f) R.SforzoPilastri(c, f) += R.SforzoPilastri(c, f + 1);
}

}  // namespace qx
