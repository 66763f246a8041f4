/*
 * Turns a stiffness and its masses into modal quantities, all left in R. Both entry points have
 * Jacobi fill every mode first, then work through the first NModi one by one. The plane one
 * excites each degree of freedom equally; the space one spreads the earthquake direction over the
 * floors through a vector r.
 */
#include "library/modale/AnalisiModale.h"

#include <cmath>

#include "library/modale/Jacobi.h"

namespace qx {

namespace {

// 2·pi and pi as the period and angle formulas write them (15 significant digits).
constexpr double kDuePi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;

// All modes with the default tolerance and sweep limit.
void Autosoluzione(const Matrice& K, const Array<double>& M, int N, Matrice& Autovettori,
                   Vettore& Omega2) {
  // The zeros select Jacobi's defaults; they sit in local variables because Jacobi stores the
  // chosen values back through its references.
  double RTOL = 0;
  int NSMAX = 0;
  Jacobi(K, M, N, RTOL, NSMAX, Autovettori, Omega2);
}

}  // namespace

void AnalisiModale(const Matrice& K, const Vettore& M, int N, int NModi, ModiCalcolati& R) {
  Vettore& Omega2 = R.Omega2;
  Matrice& Autovettori = R.Autovettori;
  Vettore &Periodi = R.Periodi, &Partecipazione = R.Partecipazione, &MassaModale = R.MassaModale;
  Matrice& InerziaModale = R.InerziaModale;
  Assert(NModi >= 1 && NModi <= N, "NModi outside 1..N");
  Autosoluzione(K, M, N, Autovettori, Omega2);
  for (int i = 1; i <= NModi; ++i) {
    Periodi(i) = kDuePi / std::sqrt(Omega2(i));
    double L = 0, Mg = 0;
    for (int j = 1; j <= N; ++j) {
      InerziaModale(j, i) = M(j) * Autovettori(j, i);
      L = L + InerziaModale(j, i);
      // The modes are mass-normalised, so Mg is 1 up to rounding, except for N = 1, where Jacobi
      // returns the shape 1 and Mg is M(1).
      Mg = Mg + Autovettori(j, i) * InerziaModale(j, i);
    }
    Partecipazione(i) = L / Mg;
    MassaModale(i) = Mg;
  }
}

void AnalisiModaleSpa(const Matrice& K, const Matrice& M, int NImpalcati, int NModi,
                      double AngoloSisma, ModiCalcolati& R) {
  Vettore& Omega2 = R.Omega2;
  Matrice& Autovettori = R.Autovettori;
  Vettore &Periodi = R.Periodi, &Partecipazione = R.Partecipazione, &MassaModale = R.MassaModale;
  Matrice& InerziaModale = R.InerziaModale;
  const int n = NImpalcati;
  const int N = 3 * n;
  Assert(NModi >= 1 && NModi <= N, "NModi outside 1..3 NImpalcati");
  const double a = (AngoloSisma / 180) * kPi;
  Vettore r(1, N);
  for (int f = 1; f <= n; ++f) {
    // Unit ground motion along AngoloSisma: at 0 degrees with two floors r is (1, 1, 0, 0, 0, 0).
    r(f) = std::cos(a);
    r(f + n) = std::sin(a);
    r(f + 2 * n) = 0;
  }

  Autosoluzione(K, M, N, Autovettori, Omega2);

  Vettore d(1, N);
  for (int i = 1; i <= NModi; ++i) {
    Periodi(i) = kDuePi / std::sqrt(Omega2(i));
    for (int j = 1; j <= N; ++j) {
      double somma = 0;
      // Both triangles of M are read here, while Jacobi uses just the upper one, so M must be
      // filled symmetrically.
      for (int l = 1; l <= N; ++l) somma = somma + Autovettori(l, i) * M(l, j);
      d(j) = somma;
    }
    double Pr = 0, Mg = 0;
    for (int j = 1; j <= N; ++j) Pr = Pr + d(j) * r(j);
    for (int j = 1; j <= N; ++j) Mg = Mg + d(j) * Autovettori(j, i);
    Partecipazione(i) = Pr / Mg;
    for (int j = 1; j <= N; ++j) InerziaModale(j, i) = d(j);
    MassaModale(i) = Mg;
  }
}

}  // namespace qx
