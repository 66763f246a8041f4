/*
 * Turns the floor record of a load case into checked data, a report heading and the floor part of
 * the load vector. The first leading number steers the path: exactly 1 means static floor forces,
 * any other non-zero value is a count of modes. Where there is a floor record the reader must run
 * first, because the heading and the load vector take what it left in the case. The load vector is
 * then set before the frames add their shares.
 */
#include "space/CasoSpa.h"

#include <cmath>

#include "library/base/TestoNumero.h"
#include "library/dati/LettoreDati.h"
#include "library/dati/TestoDati.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"
#include "library/modale/Spettro.h"
#include "space/StampeImpalcati.h"

namespace qx {

namespace {

bool Cifra(char c) {
  return c >= '0' && c <= '9';
}

// True when the text, blanks and tabs left aside, is one number as the token reader converts
// it: a sign, digits with at most one point, an exponent mark (E or D) with its digits.
bool NumeroCompleto(const std::string& testo) {
  std::string t;
  for (char c : testo)
    if (c != ' ' && c != '\t') t.push_back(c);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool cifre = false;
  while (i < t.size() && Cifra(t[i])) ++i, cifre = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && Cifra(t[i])) ++i, cifre = true;
  }
  // At least one digit must stand before the exponent: "5." and ".5" pass, while "+", "." and an
  // empty text fail.
  if (!cifre) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool esponente = false;
    while (i < t.size() && Cifra(t[i])) ++i, esponente = true;
    if (!esponente) return false;
  }
  // Anything left over refuses the text: "1.2.3" stops at its second point, with i = 3 of 5
  // characters.
  return i == t.size();
}

// The modes asked for: a whole number from 2 up to the floors' 3 NImpalcati degrees of
// freedom (the eigen-solution gives no more).
void ControllaModi(double NModi, int NImpalcati) {
  // Written as a negation so that a NaN, for which these comparisons are false, is refused along
  // with 1.5 or -3.
  if (!(NModi >= 2 && NModi == std::floor(NModi)))
    InterrompiLettura("Esecuzione interrotta: Il numero di modi richiesti" +
                      TestoNumeroMessaggio(NModi) + " non è ammissibile");
  if (NModi > 3 * NImpalcati)
    InterrompiLettura(
        "Esecuzione interrotta: Il numero di modi richiesti" + TestoNumeroMessaggio(NModi) +
        " supera il numero dei gradi di libertà dinamici" + TestoNumeroMessaggio(3 * NImpalcati));
}

void LeggiForzeImpalcati(StatoLettura& S, int n, CasoSpa& C) {
  for (int f = n; f >= 1; --f) {
    // The order of this list is the order of the numbers in the data file, so rearranging it would
    // put values in the wrong arrays.
    for (Vettore* v :
         {&C.X0Impalcato, &C.Y0Impalcato, &C.FxImpalcato, &C.FyImpalcato, &C.MzImpalcato})
      LeggiNumero(S, (*v)(f));
    AggiungiEco(S.eco, "impalcato " + Eco(S, f));
    AggiungiEco(S.eco,
                "  x0 = " + Eco(S, C.X0Impalcato(f)) + "   y0 = " + Eco(S, C.Y0Impalcato(f)));
  }
}

void LeggiMasseImpalcati(StatoLettura& S, int n, CasoSpa& C) {
  for (int f = n; f >= 1; --f) {
    for (Vettore* v : {&C.X0Impalcato, &C.Y0Impalcato, &C.MassaImpalcato, &C.RhoImpalcato})
      LeggiNumero(S, (*v)(f));
    AggiungiEco(S.eco, "impalcato " + Eco(S, f));
    AggiungiEco(S.eco, "  x0 = " + Eco(S, C.X0Impalcato(f)) + "   y0 = " +
                           Eco(S, C.Y0Impalcato(f)) + " Massa = " + Eco(S, C.MassaImpalcato(f)) +
                           "   rho = " + Eco(S, C.RhoImpalcato(f)));
    if (!(C.MassaImpalcato(f) > 0))
      InterrompiLettura("Esecuzione interrotta: La massa dell'impalcato" + TestoNumeroMessaggio(f) +
                        " deve essere positiva");
    // A floor without a radius of gyration has no rotary inertia about its mass centre.
    if (!(C.RhoImpalcato(f) > 0))
      InterrompiLettura("Esecuzione interrotta: Il raggio d'inerzia dell'impalcato" +
                        TestoNumeroMessaggio(f) + " deve essere positivo");
  }
}

}  // namespace

void CasoSpa::Dimensiona(int n, int g) {
  for (Vettore* v : {&X0Impalcato, &Y0Impalcato, &FxImpalcato, &FyImpalcato, &MzImpalcato,
                     &MassaImpalcato, &RhoImpalcato})
    v->Ridimensiona(0, n);
  // Floors take three blocks of n terms and the grid three terms per node: 2 floors and 4 nodes
  // give 6 + 12 = 18.
  SpostSpa.Ridimensiona(0, 3 * n + 3 * g);
  ParSpettro.Ridimensiona(0, 12);
  PeriodiTR.Ridimensiona(0, 1);
  OrdinateTR.Ridimensiona(0, 1);
}

bool AngoloDaDirezione(const std::string& Direzione, double& Angolo) {
  if (Direzione == "X" || Direzione == "x") {
    Angolo = 0;
  } else if (Direzione == "Y" || Direzione == "y") {
    Angolo = 90;
  } else if (Direzione.empty()) {
    Angolo = 0;
  } else {
    if (!NumeroCompleto(Direzione)) return false;
    Angolo = ValoreNumerico(Direzione);
    // A well-formed text may still exceed a double, as 1E999 does. Angolo has then already been
    // overwritten, so a caller must not use it after a false.
    if (!std::isfinite(Angolo)) return false;
  }
  return true;
}

void LeggiSchemaCaricoSpa(StatoLettura& S, int NImpalcati, CasoSpa& C) {
  // Only exactly 1 is static: a first number such as 1.5 goes on to the modal part, where
  // ControllaModi stops it.
  if (C.Statico()) {
    LeggiForzeImpalcati(S, NImpalcati, C);
    return;
  }
  AggiungiEco(S.eco,
              "richiesta analisi modale, con uso di " + Eco(S, C.ConForzeImpalcati) + "modi");
  ControllaModi(C.ConForzeImpalcati, NImpalcati);
  LeggiMasseImpalcati(S, NImpalcati, C);
  std::string direzione;
  LeggiDato(S, direzione);
  AggiungiEco(S.eco, "Direzione (o angolo) sisma = " + direzione);
  if (!AngoloDaDirezione(direzione, C.AngoloSisma))
    InterrompiLettura("Esecuzione interrotta: La direzione (o angolo) del sisma \"" +
                      TestoVisibile(direzione) + "\" non è ammissibile");
  LeggiSpettro(S, C.ParSpettro, C.PeriodiTR, C.OrdinateTR);
}

void StampaTestataSchema(FileUscita& out, char sep, bool SistInt, int NImpalcati,
                         const CasoSpa& C) {
  if (C.Statico()) {
    IntestazioneSchema(out, C.NumSchema, sep, false);
    // The loads as read: data, whose "+" is no unreadable result.
    CampiTraboccati dati;
    StampaCarichiSpa(out, dati, SistInt, NImpalcati, C);
    return;
  }
  // The space frame's modal heading has one blank before "- ANALISI MODALE".
  RigheVuote(out, 3);
  out.Riga("SCHEMA DI CARICO N." + TestoNumeroRiga(C.NumSchema, sep) + "- ANALISI MODALE");
  StampaMasseSpa(out, SistInt, NImpalcati, C.X0Impalcato, C.Y0Impalcato, C.MassaImpalcato,
                 C.RhoImpalcato);
  RigheVuote(out, 2);
  out.Riga(FormattaNumero("Angolo sisma =### gradi", C.AngoloSisma));
  StampaSpettro(out, C.ParSpettro, C.PeriodiTR, C.OrdinateTR);
}

void FormaCarichiImpalcati(int NImpalcati, CasoSpa& C) {
  const int n = NImpalcati;
  Vettore& F = C.SpostSpa;
  // A modal case, or one with frame loads alone, starts from zeros: the vector may still hold the
  // displacements of an earlier solution, and the frames' loads are added to what is here.
  if (!C.Statico()) {
    for (int g = 1; g <= F.Hi1(); ++g) F(g) = 0;
    return;
  }
  for (int f = 1; f <= n; ++f) {
    // With n = 2, floor 1 fills terms 1, 3 and 5 and floor 2 terms 2, 4 and 6.
    F(f) = C.FxImpalcato(f);
    F(f + n) = C.FyImpalcato(f);
    // The force is moved to the plan origin: Fx = 10 and Fy = 20 at x0 = 3, y0 = 2 with Mz = 5
    // give 5 + 60 - 20 = 45.
    F(f + 2 * n) = C.MzImpalcato(f) + C.X0Impalcato(f) * C.FyImpalcato(f) -
                   C.Y0Impalcato(f) * C.FxImpalcato(f);
  }
  for (int g = 3 * n + 1; g <= F.Hi1(); ++g) F(g) = 0;
}

}  // namespace qx
