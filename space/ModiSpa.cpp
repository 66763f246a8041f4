/*
 * Runs the modal analysis of the floor system and reports it. ModiImpalcati sizes the results,
 * builds the mass matrix, has the modes and their spectral ordinates worked out, then turns one
 * mode at a time into floor forces and displacements, printed before the next mode overwrites
 * them. The combination set-up comes last and reads the frequencies of all the modes.
 */
#include "space/ModiSpa.h"

#include <cmath>
#include <string>

#include "library/formato/FormattaNumero.h"
#include "library/modale/AnalisiModale.h"
#include "library/modale/Spettro.h"
#include "library/modale/StampaModo.h"
#include "space/CombinaModi.h"
#include "space/StampeImpalcati.h"

namespace qx {

namespace {

// Inertia is taken about the plan origin, not the mass centre, hence the couplings. With m = 10,
// x0 = 3, y0 = 4 and rho = 2 the rotation term is 10 (9 + 16 + 4) = 290 and the couplings are -40
// and 30.
void FormaMasse(int n, const CasoSpa& C, Matrice& M) {
  for (int f = 1; f <= n; ++f) {
    const double m = C.MassaImpalcato(f), x0 = C.X0Impalcato(f), y0 = C.Y0Impalcato(f),
                 rho = C.RhoImpalcato(f);
    M(f, f) = m;
    M(f + n, f + n) = m;
    M(f + 2 * n, f + 2 * n) = m * (x0 * x0 + y0 * y0 + rho * rho);
    M(f, f + 2 * n) = M(f + 2 * n, f) = -m * y0;
    M(f + n, f + 2 * n) = M(f + 2 * n, f + n) = m * x0;
  }
}

void Dimensiona(int n, int NModi, ModiSpa& M) {
  M.NModi = NModi;
  M.Omega2.Ridimensiona(0, 3 * n);
  M.Autovettori.Ridimensiona(0, 3 * n, 0, 3 * n);
  for (Vettore* v : {&M.Periodi, &M.BetaModo, &M.Partecipazione, &M.MassaModale, &M.OmegaModi})
    v->Ridimensiona(0, NModi);
  M.InerziaModale.Ridimensiona(0, 3 * n, 0, NModi);
  M.CoeffCorrelazione.Ridimensiona(0, NModi, 0, NModi);
  M.MasseImpalcati.Ridimensiona(0, 3 * n, 0, 3 * n);
}

// Floor forces and floor displacements of mode k, whose ordinate OrdinateModi has set.
void Modo(int n, int k, CasoSpa& C, ModiSpa& M) {
  const double a = AccelerazioneModo(M, k);
  for (int f = 1; f <= n; ++f) {
    C.FxImpalcato(f) = a * M.InerziaModale(f, k);
    C.FyImpalcato(f) = a * M.InerziaModale(f + n, k);
    // The rotation row is a moment about the origin; these terms move it to the mass centre, so Fx
    // and Fy must be set first. For a pure x translation with Fx = 10 and y0 = 4 the row gives
    // -40, and -40 + 10 * 4 = 0.
    C.MzImpalcato(f) = a * M.InerziaModale(f + 2 * n, k) + C.FxImpalcato(f) * C.Y0Impalcato(f) -
                       C.FyImpalcato(f) * C.X0Impalcato(f);
  }
  SpostamentiModo(n, M, k, C.SpostSpa);
}

void ImpostaCombinazione(FileUscita& out, CampiTraboccati& Campi, bool SovrCQC, bool OutRid,
                         ModiSpa& M) {
  if (!SovrCQC) {
    out.Riga("Sovrapposizione modale effettuata col metodo SRSS");
    return;
  }
  // Computed before the OutRid return: reduced output drops the lines, not the coefficients.
  CoeffCQC(M.NModi, M.OmegaModi, kSmorzamentoCQC, M.CoeffCorrelazione);
  out.Riga("Sovrapposizione modale effettuata col metodo CQC");
  if (OutRid) return;
  out.Riga();
  out.Riga(FormattaNumero("smorzamento  = ###.## %", 100 * kSmorzamentoCQC));
  std::string riga = "omega =       ";
  // omega restates each mode's period, printed with the mode.
  for (int k = 1; k <= M.NModi; ++k) FormattaNumero(riga, kModello<"####.##">, M.OmegaModi(k));
  out.Riga(riga);
  for (int i = 1; i <= M.NModi; ++i) {
    riga = i == 1 ? "coefficienti =" : "              ";
    for (int k = 1; k <= M.NModi; ++k)
      FormattaNumero(riga, kModello<"###.###">, M.CoeffCorrelazione(i, k), Campi);
    out.Riga(riga);
  }
}

}  // namespace

double AccelerazioneModo(const ModiSpa& M, int k) {
  return M.BetaModo(k) * M.Partecipazione(k) * 9.81;
}

void SpostamentiModo(int NImpalcati, const ModiSpa& M, int k, Vettore& SpostSpa) {
  // Omega2(k) must not be zero: a = 1.962 with omega^2 = 100 gives q = 0.01962.
  const double q = AccelerazioneModo(M, k) / M.Omega2(k);
  for (int j = 1; j <= 3 * NImpalcati; ++j) SpostSpa(j) = q * M.Autovettori(j, k);
}

void ModiImpalcati(FileUscita& out, CampiTraboccati& Campi, const OpzioniCalcolo& Opz,
                   int NImpalcati, const Matrice& KCondSpa, CasoSpa& C, ModiSpa& M) {
  const int n = NImpalcati;
  Dimensiona(n, static_cast<int>(C.ConForzeImpalcati), M);
  FormaMasse(n, C, M.MasseImpalcati);
  AnalisiModaleSpa(KCondSpa, M.MasseImpalcati, n, M.NModi, C.AngoloSisma, M);
  for (int k = 1; k <= M.NModi; ++k) M.OmegaModi(k) = std::sqrt(M.Omega2(k));
  OrdinateModi(M, M.NModi, C.ParSpettro, C.PeriodiTR, C.OrdinateTR);
  for (int k = 1; k <= M.NModi; ++k) {
    Modo(n, k, C, M);
    StampaModoSpa(out, Campi, Opz.SistInt, n, k, M);
    out.Riga();
    StampaCarichiSpa(out, Campi, Opz.SistInt, n, C);
    StampaMovimentiImpalcati(out, Campi, n, C.SpostSpa);
  }
  out.Riga();
  ImpostaCombinazione(out, Campi, Opz.SovrCQC, Opz.OutRid, M);
}

}  // namespace qx
