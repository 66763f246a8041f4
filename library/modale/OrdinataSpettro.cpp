/*
 * Evaluates the response spectrum at a period. The first element of the parameter record picks the
 * law: 1 interpolates the T-R pairs, while 2, 3 and 4 are reduced to one ParametriSpettro and
 * share a single formula. OrdinateModi applies this to the periods held in Modi, so the modal
 * set-up has to run before it.
 */
#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"
#include "library/dati/TestoDati.h"
#include "library/modale/Spettro.h"
#include "library/modale/SpettroParametri.h"

namespace qx {

ParametriSpettro ParametriOrdinata(const Vettore& P) {
  ParametriSpettro p;
  if (P(1) == 4) {
    p.alfa = (P(2) - 2) / 100;
    p.q = 1;
    p.S = 1;
    p.beta0 = (P(3) * P(4)) * P(5);
    p.eta = 1;
    // With TB = 0 no period from 0 up enters the rising branch, which divides by TB.
    p.TB = 0;
    p.TC = 0.8;
    p.TD = 100;
    p.k1 = 0.6666667;
    p.k2 = 1;
    p.Rmin = 0;
    return p;
  }
  p.alfa = P(2);
  p.q = P(3);
  p.S = P(4);
  p.beta0 = P(5);
  p.eta = 1;
  if (P(1) == 2) {
    // P(12) is a damping in percent for type 2: 5 gives eta = 1, 20 gives 0.56, raised to 0.7. For
    // type 3 the same element holds the soil class, so eta stays 1.
    p.eta = std::sqrt(7 / (2 + P(12)));
    if (p.eta < 0.7) p.eta = 0.7;
  }
  p.TB = P(6);
  p.TC = P(7);
  p.TD = P(8);
  p.k1 = P(9);
  p.k2 = P(10);
  p.Rmin = P(11);
  return p;
}

double OrdinataParametri(double T, const ParametriSpettro& p) {
  if (T < p.TB) return (p.alfa * p.S) * (1 + (T / p.TB) * ((p.eta * p.beta0) / p.q - 1));
  const double plateau = (((p.alfa * p.eta) * p.S) * p.beta0) / p.q;
  if (T < p.TC) return plateau;
  double R;
  if (T < p.TD)
    R = plateau * std::pow(p.TC / T, p.k1);
  else
    R = (plateau * std::pow(p.TC / p.TD, p.k1)) * std::pow(p.TD / T, p.k2);
  // The floor acts from TC on; the rising branch and the plateau have already returned.
  if (R < p.alfa * p.Rmin) R = p.alfa * p.Rmin;
  return R;
}

double OrdinataSpettro(double T, const Vettore& ParSpettro) {
  const double tipo = ParSpettro(1);
  if (tipo != 2 && tipo != 3 && tipo != 4) return 0;
  return OrdinataParametri(T, ParametriOrdinata(ParSpettro));
}

double OrdinataSegmento(double T, const Vettore& PeriodiTR, const Vettore& OrdinateTR, int i) {
  const double T1 = PeriodiTR(i - 1), R1 = OrdinateTR(i - 1);
  const double T2 = PeriodiTR(i), R2 = OrdinateTR(i);
  return R1 + ((T - T1) * (R2 - R1)) / (T2 - T1);
}

double OrdinataSpettroTR(double T, double N, const Vettore& PeriodiTR, const Vettore& OrdinateTR) {
  // The pair count as the loop bound takes it: the nearest whole number, halves to the even
  // one; never beyond the pairs the vectors hold.
  double arrotondato = InteroPari(N);
  const int massimo = PeriodiTR.Hi1() < OrdinateTR.Hi1() ? PeriodiTR.Hi1() : OrdinateTR.Hi1();
  if (!(arrotondato >= 1)) return 0;
  // The count is compared as a double before the cast, so a huge one cannot overflow the int.
  const int n = arrotondato > massimo ? massimo : static_cast<int>(arrotondato);
  if (n < 1) return 0;
  // Starting at the second pair, a period before the first one extends the first segment
  // backwards: pairs (0.5, 1) and (1, 3) at T = 0.2 give 1 - 0.6 / 0.5 = -0.2.
  for (int i = 2; i <= n; ++i) {
    if (T < PeriodiTR(i)) return OrdinataSegmento(T, PeriodiTR, OrdinateTR, i);
  }
  return OrdinateTR(n);
}

double OrdinataSpettroTipo(double T, const Vettore& ParSpettro, const Vettore& PeriodiTR,
                           const Vettore& OrdinateTR) {
  return ParSpettro(1) == 1 ? OrdinataSpettroTR(T, ParSpettro(2), PeriodiTR, OrdinateTR)
                            : OrdinataSpettro(T, ParSpettro);
}

void OrdinateModi(ModiCalcolati& Modi, int NModi, const Vettore& ParSpettro,
                  const Vettore& PeriodiTR, const Vettore& OrdinateTR) {
  for (int k = 1; k <= NModi; ++k) {
    const double T = Modi.Periodi(k);
    const double R = OrdinataSpettroTipo(T, ParSpettro, PeriodiTR, OrdinateTR);
    Modi.BetaModo(k) = R;
    // That backward extension can go below 0 even though the reader refuses pairs with a negative
    // R.
    if (R < 0)
      InterrompiLettura("Esecuzione interrotta: al periodo" + TestoNumeroMessaggio(T) +
                        " s del modo" + TestoNumeroMessaggio(k) +
                        " lo spettro di risposta dà un'ordinata negativa (" +
                        TestoNumeroMessaggio(R) + ")");
  }
}

}  // namespace qx
