/*
 * Builds global stiffness matrices from natural ones. Each RigAsta routine fills the natural
 * stiffness Kb and the equilibrium matrix Aeq in the work slot numbered by its count of natural
 * forces, then RigGlobale expands them to 6 x 6 and rotates them in one pass. The order of the
 * natural forces in Kb must match the columns of Aeq.
 */
#include "library/aste/RigidezzeGlobali.h"

#include "library/aste/ProdottiAsta.h"
#include "library/aste/RigidezzeNaturali.h"
#include "library/matrici/Matrici.h"

namespace qx {

namespace {

// Natural forces of the hinged forms: 2 (moment at the end without hinge, N), or 1 (N) for a
// member hinged at both ends.
int NumeroForzeCerniere(int TipoCerniere) {
  return TipoCerniere == 3 ? 1 : 2;
}

}  // namespace

// Columns are Mi, Mj and N, with N positive in tension. The end shears balance the moments: L = 4,
// Mi = 8, Mj = 4 give 3 at end 1 and -3 at end 2.
void EquilibrioTrave(double L, Matrice& Aeq) {
  AzzeraMat(Aeq);
  Aeq(1, 3) = -1;
  Aeq(2, 1) = 1 / L;
  Aeq(2, 2) = 1 / L;
  Aeq(3, 1) = 1;
  Aeq(4, 3) = 1;
  Aeq(5, 1) = -1 / L;
  Aeq(5, 2) = -1 / L;
  Aeq(6, 2) = 1;
}

// The row of a hinged end's moment stays zero, so that member adds no stiffness to the rotation of
// the node there.
void EquilibrioCerniere(int TipoCerniere, double L, Matrice& Aeq) {
  AzzeraMat(Aeq);
  switch (TipoCerniere) {
    case 1:  // Mj, N
      Aeq(1, 2) = -1;
      Aeq(2, 1) = 1 / L;
      Aeq(4, 2) = 1;
      Aeq(5, 1) = -1 / L;
      Aeq(6, 1) = 1;
      break;
    case 2:  // Mi, N
      Aeq(1, 2) = -1;
      Aeq(2, 1) = 1 / L;
      Aeq(3, 1) = 1;
      Aeq(4, 2) = 1;
      Aeq(5, 1) = -1 / L;
      break;
    default:  // N
      Aeq(1, 1) = -1;
      Aeq(4, 1) = 1;
      break;
  }
}

// The soil also carries load, so the end shears no longer follow from the moments: transverse
// force and moment at each end are separate natural forces, with N fifth. Hence no length is
// needed.
void EquilibrioWinkler(Matrice& Aeq) {
  AzzeraMat(Aeq);
  Aeq(2, 1) = 1;
  Aeq(3, 2) = 1;
  Aeq(5, 3) = 1;
  Aeq(6, 4) = 1;
  Aeq(1, 5) = -1;
  Aeq(4, 5) = 1;
}

// Computes (RotAsta · Aeq) · Kb · (RotAsta · Aeq)ᵀ. The number of natural forces is read from the
// bounds of Kb, so Aeq must have as many columns.
void RigGlobale(const Matrice& RotAsta, const Matrice& Aeq, const Matrice& Kb, Matrice& KGlobAsta,
                LavoroAsta& Lav) {
  int ndim, lb1, lb2, n, ub2;
  LimitiMat(Kb, ndim, lb1, lb2, n, ub2);
  Matrice T, Tt, W;  // only for a form with a number of natural forces outside the work set
  const bool lavoro = (n == 1 || n == 2 || n == 3 || n == 5);
  if (!lavoro) {
    T.Ridimensiona(0, 6, 0, n);
    Tt.Ridimensiona(0, n, 0, 6);
    W.Ridimensiona(0, 6, 0, n);
  }
  // The references avoid copying: they name either the kept work arrays or the local ones sized
  // just above.
  Matrice& t = lavoro ? Lav.T[n] : T;
  Matrice& tt = lavoro ? Lav.Tt[n] : Tt;
  Matrice& w = lavoro ? Lav.W[n] : W;
  dettaglio_aste::Prodotto(RotAsta, Aeq, t);
  dettaglio_aste::Trasposta(t, tt);
  dettaglio_aste::Prodotto(t, Kb, w);
  dettaglio_aste::Prodotto(w, tt, KGlobAsta);
}

void RigAstaCerniere(int TipoCerniere, const ParametriAsta& p, const Matrice& RotAsta,
                     Matrice& KGlobAsta, LavoroAsta& Lav) {
  // Also the slot index: a member hinged at both ends works in slot 1, the others in slot 2.
  const int n = NumeroForzeCerniere(TipoCerniere);
  RigNatCerniere(TipoCerniere, p, Lav.Kb[n]);
  EquilibrioCerniere(TipoCerniere, p.L, Lav.Aeq[n]);
  RigGlobale(RotAsta, Lav.Aeq[n], Lav.Kb[n], KGlobAsta, Lav);
}

void RigAstaCerniereTaglio(int TipoCerniere, const ParametriAsta& p, const Matrice& RotAsta,
                           Matrice& KGlobAsta, LavoroAsta& Lav) {
  const int n = NumeroForzeCerniere(TipoCerniere);
  RigNatCerniereTaglio(TipoCerniere, p, Lav.Kb[n]);
  EquilibrioCerniere(TipoCerniere, p.L, Lav.Aeq[n]);
  RigGlobale(RotAsta, Lav.Aeq[n], Lav.Kb[n], KGlobAsta, Lav);
}

void RigAstaTraveTaglio(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                        LavoroAsta& Lav) {
  RigNatTraveTaglio(p, Lav.Kb[3]);
  EquilibrioTrave(p.L, Lav.Aeq[3]);
  RigGlobale(RotAsta, Lav.Aeq[3], Lav.Kb[3], KGlobAsta, Lav);
}

// Equilibrium is written over the full length between nodes, as for a plain beam, so the effect of
// the rigid ends has to be in Kb already.
void RigAstaTrattiRigidi(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                         LavoroAsta& Lav) {
  RigNatTrattiRigidi(p, Lav.Kb[3]);
  EquilibrioTrave(p.L, Lav.Aeq[3]);
  RigGlobale(RotAsta, Lav.Aeq[3], Lav.Kb[3], KGlobAsta, Lav);
}

void RigAstaTrattiRigidiTaglio(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                               LavoroAsta& Lav) {
  RigNatTrattiRigidiTaglio(p, Lav.Kb[3], Lav);
  EquilibrioTrave(p.L, Lav.Aeq[3]);
  RigGlobale(RotAsta, Lav.Aeq[3], Lav.Kb[3], KGlobAsta, Lav);
}

void RigAstaWinkler(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                    LavoroAsta& Lav) {
  RigNatWinkler(p, Lav.Kb[5], Lav);
  EquilibrioWinkler(Lav.Aeq[5]);
  RigGlobale(RotAsta, Lav.Aeq[5], Lav.Kb[5], KGlobAsta, Lav);
}

// Differs from the plain Winkler form only in Kb; the natural forces act at the nodes, so the same
// Aeq serves.
void RigAstaWinklerTrattiRigidi(const ParametriAsta& p, const Matrice& RotAsta, Matrice& KGlobAsta,
                                LavoroAsta& Lav) {
  RigNatWinklerTrattiRigidi(p, Lav.Kb[5], Lav);
  EquilibrioWinkler(Lav.Aeq[5]);
  RigGlobale(RotAsta, Lav.Aeq[5], Lav.Kb[5], KGlobAsta, Lav);
}

}  // namespace qx
