#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"
#include "library/dati/TestoDati.h"
#include "library/modale/Spettro.h"
#include "library/modale/SpettroParametri.h"

namespace qx {

namespace {

constexpr const char* kCoppieNonAmmesse =
    "Esecuzione interrotta: numero di coppie T-R non ammissibile";
constexpr const char* kParametriNonAmmessi =
    "Esecuzione interrotta: i parametri dello spettro di risposta non sono ammissibili";
constexpr const char* kQNullo =
    "Esecuzione interrotta: il fattore di struttura q = 0 non è ammissibile";

// Largest pair count: a count beyond the 16-bit tables is outside the design.
constexpr double kMassimoCoppie = 32767;

bool Finito(double x) {
  return std::isfinite(x);
}

// True when every ordinate of a code spectrum is a finite number: the law is monotone
// between its corner periods, so its values at the corners (and the start of the rising
// branch) bound it up to TD (beyond TD a negative k2 lets it grow without bound, and such a
// law is taken as it comes). The plateau is tested on its own, as the lower bound can hide an
// infinite one at the corners.
bool OrdinateFinite(const ParametriSpettro& p) {
  if (!Finito(p.eta) || !Finito(p.alfa * p.S) || !Finito((p.eta * p.beta0) / p.q) ||
      !Finito(p.alfa * p.Rmin) || !Finito((((p.alfa * p.eta) * p.S) * p.beta0) / p.q))
    return false;
  for (double T : {p.TB, p.TC, p.TD}) {
    if (T > 0 && !Finito(OrdinataParametri(T, p))) return false;
  }
  return true;
}

// Refusals of a code spectrum whose ordinates would divide by zero or be no number (the
// reader has already refused numbers beyond the range of a double); returns the message,
// empty when the record is accepted.
std::string ControllaCodice(const Vettore& P) {
  const double tipo = P(1);
  if ((tipo == 2 || tipo == 3) && P(3) == 0) return kQNullo;
  if (tipo == 2) {
    if (!(2 + P(12) > 0))
      return "Esecuzione interrotta: lo smorzamento del telaio" + TestoNumeroMessaggio(P(12)) +
             " % non è ammissibile";
    if (!(P(8) > 0))
      return "Esecuzione interrotta: il periodo TD" + TestoNumeroMessaggio(P(8)) +
             " non è ammissibile";
    if (P(7) < 0 || (P(7) == 0 && P(9) < 0))
      return "Esecuzione interrotta: il periodo TC" + TestoNumeroMessaggio(P(7)) +
             " non è ammissibile";
  }
  if (!OrdinateFinite(ParametriOrdinata(P))) return kParametriNonAmmessi;
  return {};
}

// True when every ordinate of a spectrum by pairs is a finite number. Segment i serves the
// periods from the largest of 0 and the periods 2..i-1 up to period i; its terms are largest
// at one end of that range.
bool CoppieFinite(const Vettore& P, const Vettore& R, int n) {
  double inferiore = 0;
  for (int i = 2; i <= n; ++i) {
    if (P(i) > inferiore &&
        (!Finito(OrdinataSegmento(inferiore, P, R, i)) || !Finito(OrdinataSegmento(P(i), P, R, i))))
      return false;
    if (P(i) > inferiore) inferiore = P(i);
  }
  return true;
}

// Pair i of a spectrum by pairs, just read: an ordinate is never negative, and the periods
// must increase for the ordinates to be an interpolation between the pairs (two equal periods
// at its start would divide by zero, periods that go back leave pairs that no period uses).
void ControllaCoppia(const Vettore& P, const Vettore& R, int i) {
  const std::string coppia = TestoNumeroMessaggio(i);
  if (R(i) < 0)
    InterrompiLettura("Esecuzione interrotta: l'ordinata R" + TestoNumeroMessaggio(R(i)) +
                      " della coppia T-R" + coppia + " non è ammissibile");
  if (i == 1 || P(i) > P(i - 1)) return;
  const std::string coppie =
      "Esecuzione interrotta: le coppie T-R" + TestoNumeroMessaggio(i - 1) + " e" + coppia;
  InterrompiLettura(coppie + (P(i) == P(i - 1) ? " hanno lo stesso periodo"
                                               : " non sono in ordine di periodo crescente"));
}

// Refuses the record with the message of ControllaCodice, when it has one.
void Rifiuta(const std::string& testo) {
  if (!testo.empty()) InterrompiLettura(testo);
}

void LeggiCoppie(StatoLettura& S, Vettore& P, Vettore& PeriodiTR, Vettore& OrdinateTR) {
  const char sep = S.sep;
  AggiungiEco(S.eco, "spettro di risposta assegnato con coppie T-R");
  LeggiNumero(S, P(2));
  AggiungiEco(S.eco, "numero coppie = " + TestoNumero(P(2), sep));
  const double n = P(2);
  // A count that is not a whole number, or beyond the tables, is refused like n < 1.
  if (!(n >= 1) || n != std::floor(n) || n > kMassimoCoppie) InterrompiLettura(kCoppieNonAmmesse);
  const int nc = static_cast<int>(n);
  PeriodiTR.Ridimensiona(1, nc);
  OrdinateTR.Ridimensiona(1, nc);
  for (int i = 1; i <= nc; ++i) {
    LeggiNumero(S, PeriodiTR(i));
    LeggiNumero(S, OrdinateTR(i));
    AggiungiEco(S.eco, "T = " + TestoNumero(PeriodiTR(i), sep) +
                           "     R = " + TestoNumero(OrdinateTR(i), sep));
    ControllaCoppia(PeriodiTR, OrdinateTR, i);
  }
  if (!CoppieFinite(PeriodiTR, OrdinateTR, nc)) InterrompiLettura(kParametriNonAmmessi);
}

void LeggiEC8Generalizzato(StatoLettura& S, Vettore& P) {
  const char sep = S.sep;
  AggiungiEco(S.eco, "spettro tipo EC8 generalizzato");
  for (int i = 2; i <= 12; ++i) LeggiNumero(S, P(i));
  auto t = [&](int i) { return TestoNumero(P(i), sep); };
  AggiungiEco(S.eco, "alfa = " + t(2) + "     q = " + t(3));
  AggiungiEco(S.eco, "S = " + t(4) + "     beta0 = " + t(5));
  AggiungiEco(S.eco, "periodi    TB = " + t(6) + "     TC = " + t(7) + "     TD = " + t(8));
  AggiungiEco(S.eco, "esponenti  k1 = " + t(9) + "     k2 = " + t(10));
  AggiungiEco(S.eco, "R minimo = " + t(11));
  AggiungiEco(S.eco, "smorzamento del telaio = " + t(12) + " %");
  Rifiuta(ControllaCodice(P));
}

void LeggiEC8(StatoLettura& S, Vettore& P) {
  const char sep = S.sep;
  LeggiNumero(S, P(2));
  LeggiNumero(S, P(3));
  std::string suolo;
  LeggiDato(S, suolo);
  // The class is the first letter, upper-cased without regard to the locale.
  const char lettera = suolo.empty() ? 'A' : Maiuscolo(suolo.substr(0, 1))[0];
  const std::string classi = "ABC";
  const std::size_t pos = classi.find(lettera);
  P(12) = pos == std::string::npos ? 0 : static_cast<double>(pos + 1);
  AggiungiEco(S.eco, "alfa = " + TestoNumero(P(2), sep) + "     q = " + TestoNumero(P(3), sep));
  AggiungiEco(S.eco, "tipo di suolo: " + suolo);
  if (P(12) == 0) {
    // The first byte alone: of a character of several bytes it is a cut one.
    const std::string X = TestoVisibile(std::string(1, lettera));
    S.file.Report.Riga("ERRORE - il tipo di suolo " + X + " non è ammissibile");
    InterrompiLettura("Esecuzione interrotta: il tipo di suolo " + X + " non è ammissibile");
  }
  static constexpr double kS[] = {1, 1, 0.9};
  static constexpr double kTB[] = {0.1, 0.15, 0.2};
  static constexpr double kTC[] = {0.4, 0.6, 0.8};
  const std::size_t c = pos;
  P(4) = kS[c];
  P(6) = kTB[c];
  P(7) = kTC[c];
  P(5) = 2.5;
  P(8) = 3;
  P(9) = 0.6666667;
  P(10) = 1.666667;
  P(11) = 0.2;
  Rifiuta(ControllaCodice(P));
}

void LeggiDM86(StatoLettura& S, Vettore& P) {
  const char sep = S.sep;
  AggiungiEco(S.eco, "DM 1986 - spettro di progetto");
  for (int i = 2; i <= 5; ++i) LeggiNumero(S, P(i));
  AggiungiEco(S.eco, "grado di sismicita' S = " + TestoNumero(P(2), sep));
  AggiungiEco(S.eco, "coefficiente di fondazione epsilon = " + TestoNumero(P(3), sep));
  AggiungiEco(S.eco, "coefficiente di struttura beta = " + TestoNumero(P(4), sep));
  AggiungiEco(S.eco, "coefficiente di destinazione I = " + TestoNumero(P(5), sep));
  Rifiuta(ControllaCodice(P));
}

}  // namespace

void LeggiSpettro(StatoLettura& S, Vettore& ParSpettro, Vettore& PeriodiTR, Vettore& OrdinateTR) {
  LeggiNumero(S, ParSpettro(1));
  const double tipo = ParSpettro(1);
  AggiungiEco(S.eco, "tipo di spettro " + TestoNumero(tipo, S.sep));
  if (tipo == 1)
    LeggiCoppie(S, ParSpettro, PeriodiTR, OrdinateTR);
  else if (tipo == 2)
    LeggiEC8Generalizzato(S, ParSpettro);
  else if (tipo == 3)
    LeggiEC8(S, ParSpettro);
  else if (tipo == 4)
    LeggiDM86(S, ParSpettro);
  else  // joined without a blank like the echo line, but message texts always take "."
    InterrompiLettura("Esecuzione interrotta: il tipo di spettro " + TestoNumero(tipo, '.') +
                      " non è ammissibile");
}

}  // namespace qx
