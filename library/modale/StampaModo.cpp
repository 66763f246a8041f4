/*
 * Builds each report line by appending formatted fields to one reused string, which is written out
 * and then cleared. Both printouts begin with the same head and then walk column k of the
 * eigenvectors from the highest index down. Nothing is computed here, so periods, ordinates,
 * shapes and forces must be ready before the call.
 */
#include "library/modale/StampaModo.h"

#include <string>

#include "library/base/TestoNumero.h"
#include "library/formato/FormattaNumero.h"

namespace qx {

namespace {

// The head common to both printouts: mode number, period, omega², participation factor and
// spectral ordinate.
void StampaTestaModo(FileUscita& out, CampiTraboccati& Campi, std::string& riga, int k,
                     const ModiCalcolati& R) {
  const Vettore &Omega2 = R.Omega2, &Periodi = R.Periodi, &BetaModo = R.BetaModo,
                &Partecipazione = R.Partecipazione;
  out.Riga();
  out.Riga();
  out.Riga();
  out.Riga("ANALISI MODALE - modo" + TestoNumeroRiga(k, '.'));
  out.Riga();
  FormattaNumero(riga, kModello<"T =##.#### s          ">, Periodi(k), Campi);
  // omega² restates the period beside it; a stiff mode (T below 0.02 s) fills it with "+"
  // and the period still tells it.
  FormattaNumero(riga, kModello<"omega2 =#####.####         ">, Omega2(k));
  FormattaNumero(riga, kModello<"p =####.####">, Partecipazione(k), Campi);
  out.Riga(riga);
  // The formatters append, so without this clear the next line would repeat this one. The callers
  // also count on getting the string back empty for their first row.
  riga.clear();
  out.Riga();
  FormattaNumero(riga, kModello<"ordinata spettrale  beta =##.####       ">, BetaModo(k), Campi);
  out.Riga(riga);
  riga.clear();
  out.Riga();
}

}  // namespace

// Forze is indexed by traverso alone, so it must already hold the forces of mode k.
void StampaModo(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int N, int k,
                const ModiCalcolati& R, const Vettore& Forze) {
  const Matrice& Autovettori = R.Autovettori;
  std::string riga;
  riga.reserve(64);
  StampaTestaModo(out, Campi, riga, k, R);
  out.Riga(SistInt ? " traverso       def.modale    forze (kN)"
                   : " traverso       def.modale     forze (t)");
  out.Riga();
  // Both pictures are eight characters wide, which keeps the column aligned in either unit: two
  // decimals for kN, three for t.
  const char* modelloForza = SistInt ? "#####.##" : "####.###";
  for (int i = N; i >= 1; --i) {
    FormattaEtichetta(riga, kModello<"   ##          ">, i);
    FormattaNumero(riga, kModello<"###.######     ">, Autovettori(i, k), Campi);
    FormattaNumero(riga, modelloForza, Forze(i), Campi);
    out.Riga(riga);
    riga.clear();
  }
}

void StampaModoSpa(FileUscita& out, CampiTraboccati& Campi, bool /*SistInt*/, int NImpalcati, int k,
                   const ModiCalcolati& R) {
  const Matrice& Autovettori = R.Autovettori;
  const int n = NImpalcati;
  std::string riga;
  riga.reserve(64);
  StampaTestaModo(out, Campi, riga, k, R);
  out.Riga("impalcato                deformata modale");
  out.Riga("                   Vx            Vy          rotaz.");
  out.Riga();
  for (int f = n; f >= 1; --f) {
    FormattaEtichetta(riga, kModello<"   ##          ">, f);
    // The column stacks three blocks of n terms. With n = 3, floor 2 takes its Vx, Vy and rotation
    // from rows 2, 5 and 8.
    FormattaNumero(riga, kModello<"###.######    ">, Autovettori(f, k), Campi);
    FormattaNumero(riga, kModello<"###.######    ">, Autovettori(f + n, k), Campi);
    FormattaNumero(riga, kModello<"###.######">, Autovettori(f + 2 * n, k), Campi);
    out.Riga(riga);
    riga.clear();
  }
}

}  // namespace qx
