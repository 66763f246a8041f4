/*
 * Fills a member's natural stiffness Kb from the numbers in ParametriAsta. The simpler forms write
 * closed expressions entry by entry, while the soil beam gets its bending block from a 4 x 4
 * inversion. Two of the rigid-end forms first have the plain form fill Kb for the flexible length,
 * then carry it to the member's ends with H · Kb · Hᵀ. Temporaries live in the caller's LavoroAsta
 * and are overwritten on each call, so two simultaneous calls need separate ones.
 */
#include "library/aste/RigidezzeNaturali.h"

#include <cmath>

#include "library/aste/ProdottiAsta.h"
#include "library/matrici/Matrici.h"

namespace qx {

namespace {

// Shear parameter φ = 3·E·I·Chi / (G·A·L²).
double ParametroTaglio(double E, double G, double Chi, double A, double I, double L) {
  // Halving L makes φ four times as large, so it must be formed with the length that really bends.
  return 3 * E * I * Chi / (G * A * std::pow(L, 2));
}

}  // namespace

void RigNatCerniere(int TipoCerniere, const ParametriAsta& p, Matrice& Kb) {
  const double E = p.E, A = p.A, I = p.I, L = p.L;
  AzzeraMat(Kb);
  // With both ends hinged Kb is 1 x 1, so no second row may be written. Hinge types 1 and 2 give
  // the same numbers.
  if (TipoCerniere == 3) {
    Kb(1, 1) = E * A / L;
  } else {
    Kb(1, 1) = 3 * E * I / L;
    Kb(2, 2) = E * A / L;
  }
}

void RigNatCerniereTaglio(int TipoCerniere, const ParametriAsta& p, Matrice& Kb) {
  const double E = p.E, G = p.G, Chi = p.Chi, A = p.A, I = p.I, L = p.L;
  AzzeraMat(Kb);
  const double fi = ParametroTaglio(E, G, Chi, A, I, L);
  if (TipoCerniere == 3) {
    Kb(1, 1) = E * A / L;
  } else {
    // This is what remains of the RigNatTraveTaglio matrix when the moment at one end is set to
    // zero and its rotation eliminated.
    Kb(1, 1) = (3 * E * I / L) / (1 + fi);
    Kb(2, 2) = E * A / L;
  }
}

void RigNatTraveTaglio(const ParametriAsta& p, Matrice& Kb) {
  const double E = p.E, G = p.G, Chi = p.Chi, A = p.A, I = p.I, L = p.L;
  AzzeraMat(Kb);
  const double fi = ParametroTaglio(E, G, Chi, A, I, L);
  // With φ = 0.25 the diagonal is 2.5·EI/L and the coupling 0.5·EI/L; the coupling turns negative
  // once φ exceeds 0.5.
  Kb(1, 1) = (4 * E * I / L) * (1 + fi) / (1 + 4 * fi);
  Kb(2, 2) = Kb(1, 1);
  Kb(1, 2) = (2 * E * I / L) * (1 - 2 * fi) / (1 + 4 * fi);
  Kb(2, 1) = Kb(1, 2);
  Kb(3, 3) = E * A / L;
}

void RigNatTrattiRigidi(const ParametriAsta& p, Matrice& Kb) {
  const double E = p.E, A = p.A, I = p.I, L = p.L, a = p.a, b = p.b;
  AzzeraMat(Kb);
  // r is the member's length over its flexible length, so a + b must stay below 1.
  const double r = 1 / ((1 - a) - b);
  // These are the entries of H · K0 · Hᵀ multiplied out. With a = b = 0.25, r is 2, the diagonal
  // 26·EI/L and the coupling 22·EI/L.
  Kb(1, 1) = (4 * E * I / L) * r * (1 + 3 * a * r + 3 * std::pow(a, 2) * std::pow(r, 2));
  Kb(2, 2) = (4 * E * I / L) * r * (1 + 3 * b * r + 3 * std::pow(b, 2) * std::pow(r, 2));
  Kb(1, 2) = (2 * E * I / L) * r * (1 + 3 * a * r + 3 * b * r + 6 * a * b * std::pow(r, 2));
  Kb(2, 1) = Kb(1, 2);
  Kb(3, 3) = r * E * A / L;
}

void RigNatTrattiRigidiTaglio(const ParametriAsta& p, Matrice& Kb, LavoroAsta& Lav) {
  const double L = p.L, a = p.a, b = p.b;
  const double r = 1 / ((1 - a) - b);
  Matrice& H = Lav.H3;
  AzzeraMat(H);
  H(1, 1) = 1 + a * r;
  H(1, 2) = a * r;
  H(2, 1) = b * r;
  H(2, 2) = 1 + b * r;
  H(3, 3) = 1;
  // The flexible part's own stiffness, its shear parameter formed with the flexible length.
  ParametriAsta flessibile = p;
  // L = 5, a = 0.1, b = 0.2 leave 3.5. The axial term also uses this length, because the rigid
  // ends do not stretch.
  flessibile.L = L * ((1 - a) - b);
  RigNatTraveTaglio(flessibile, Kb);
  dettaglio_aste::Prodotto(H, Kb, Kb);
  dettaglio_aste::Trasposta(H, H);
  dettaglio_aste::Prodotto(Kb, H, Kb);
}

// Deflection between the ends w(s) = C1·e^(λs)·sin(λs) + C2·e^(λs)·cos(λs)
// + C3·e^(-λs)·sin(λs) + C4·e^(-λs)·cos(λs). Av gives w(0), w'(0), w(L), w'(L) from C1..C4;
// Bf gives the end forces Vi, Mi, Vj, Mj. The bending block is Bf · Av⁻¹.
void RigNatWinkler(const ParametriAsta& p, Matrice& Kb, LavoroAsta& Lav) {
  const double k = p.k, Bw = p.Bw, E = p.E, A = p.A, I = p.I, L = p.L;
  // λ is the inverse of a length, so x is a pure number that sets how quickly an end's effect
  // fades along the beam.
  const double lambda = std::pow(k * Bw / (4 * E * I), 0.25);
  const double x = lambda * L;
  const double ep = std::pow(2.71828182845905, x);
  const double em = std::pow(2.71828182845905, -x);
  const double sn = std::sin(x);
  const double cs = std::cos(x);

  Matrice& Av = Lav.Av;
  Av(1, 1) = 0;
  Av(1, 2) = 1;
  Av(1, 3) = 0;
  Av(1, 4) = 1;
  Av(2, 1) = lambda;
  Av(2, 2) = lambda;
  Av(2, 3) = lambda;
  Av(2, 4) = -lambda;
  Av(3, 1) = sn * ep;
  Av(3, 2) = cs * ep;
  Av(3, 3) = sn * em;
  Av(3, 4) = cs * em;
  Av(4, 1) = lambda * (sn * ep + cs * ep);
  Av(4, 2) = lambda * (cs * ep - sn * ep);
  Av(4, 3) = lambda * (cs * em - sn * em);
  Av(4, 4) = lambda * (-sn * em - cs * em);

  Matrice& Bf = Lav.Bf;
  Bf(1, 1) = lambda;
  Bf(1, 2) = -lambda;
  Bf(1, 3) = lambda;
  Bf(1, 4) = lambda;
  Bf(2, 1) = -1;
  Bf(2, 2) = 0;
  Bf(2, 3) = 1;
  Bf(2, 4) = 0;
  Bf(3, 1) = lambda * (sn * ep - cs * ep);
  Bf(3, 2) = lambda * (sn * ep + cs * ep);
  Bf(3, 3) = lambda * (-sn * em - cs * em);
  Bf(3, 4) = lambda * (sn * em - cs * em);
  Bf(4, 1) = cs * ep;
  Bf(4, 2) = -sn * ep;
  Bf(4, 3) = -cs * em;
  Bf(4, 4) = sn * em;

  // The factor 2·λ² comes from differentiating w twice; the shear rows carry one more λ of their
  // own.
  ProdottoCostMat(2 * E * I * std::pow(lambda, 2), Bf, Bf);
  InversaMat(Av);
  dettaglio_aste::Prodotto(Bf, Av, Bf);

  AzzeraMat(Kb);
  InserMat(Bf, Kb, 1, 1);
  Kb(5, 5) = E * A / L;
}

// The segment at end 1 moves rigidly as vi + ψi·s, the one at end 2 as vj - ψj·t (t from
// end 2): H carries the flexible part's end forces to the member's ends, S is the soil under
// the two segments.
void RigNatWinklerTrattiRigidi(const ParametriAsta& p, Matrice& Kb, LavoroAsta& Lav) {
  const double k = p.k, Bw = p.Bw, L = p.L, a = p.a, b = p.b;
  Matrice& H = Lav.H5;
  AzzeraMat(H);
  for (int i = 1; i <= 5; ++i) H(i, i) = 1;
  // The flexible part's shear acts a·L away from end 1 and adds that moment there.
  H(2, 1) = a * L;
  H(4, 3) = -b * L;
  dettaglio_aste::Trasposta(H, Lav.Ht5);

  ParametriAsta flessibile = p;
  flessibile.L = L * ((1 - a) - b);
  // This call overwrites Av and Bf but not H5 or Ht5, which are therefore ready beforehand.
  RigNatWinkler(flessibile, Kb, Lav);
  dettaglio_aste::Prodotto(H, Kb, Lav.P5);
  dettaglio_aste::Prodotto(Lav.P5, Lav.Ht5, Kb);

  const double kb = k * Bw;
  Matrice& S = Lav.S5;
  AzzeraMat(S);
  // Integrals of 1, s and s² over the segment, times kb: for a·L = 0.5 they are 0.5, 0.125 and
  // about 0.0417.
  S(1, 1) = kb * a * L;
  S(1, 2) = kb * std::pow(a * L, 2) / 2;
  S(2, 1) = S(1, 2);
  S(2, 2) = kb * std::pow(a * L, 3) / 3;
  S(3, 3) = kb * b * L;
  S(3, 4) = -kb * std::pow(b * L, 2) / 2;
  S(4, 3) = S(3, 4);
  S(4, 4) = kb * std::pow(b * L, 3) / 3;
  SommaMat(Kb, S, Kb);
}

}  // namespace qx
