#include "library/modale/StampaModo.h"

#include <string>

#include "library/base/TestoNumero.h"
#include "library/formato/FormattaNumero.h"

namespace qx {

namespace {

// The head common to both printouts: mode number, period, omega², participation factor and
// spectral ordinate.
void StampaTestaModo(FileUscita& out, std::string& riga, int k, const Vettore& Omega2,
                     const Vettore& Periodi, const Vettore& BetaModo,
                     const Vettore& Partecipazione) {
  out.Riga();
  out.Riga();
  out.Riga();
  out.Riga("ANALISI MODALE - modo" + TestoNumeroRiga(k, '.'));
  out.Riga();
  FormattaNumero(riga, "T =##.#### s          ", Periodi(k));
  FormattaNumero(riga, "omega2 =#####.####         ", Omega2(k));
  FormattaNumero(riga, "p =####.####", Partecipazione(k));
  out.Riga(riga);
  riga.clear();
  out.Riga();
  FormattaNumero(riga, "ordinata spettrale  beta =##.####       ", BetaModo(k));
  out.Riga(riga);
  riga.clear();
  out.Riga();
}

}  // namespace

void StampaModo(FileUscita& out, bool SistInt, int N, int k, const Vettore& Omega2,
                const Matrice& Autovettori, const Vettore& Periodi, const Vettore& BetaModo,
                const Vettore& Partecipazione, const Vettore& Forze) {
  std::string riga;
  riga.reserve(64);
  StampaTestaModo(out, riga, k, Omega2, Periodi, BetaModo, Partecipazione);
  out.Riga(SistInt ? " traverso       def.modale    forze (kN)"
                   : " traverso       def.modale     forze (t)");
  out.Riga();
  const char* modelloForza = SistInt ? "#####.##" : "####.###";
  for (int i = N; i >= 1; --i) {
    FormattaEtichetta(riga, "   ##          ", i);
    FormattaNumero(riga, "###.######     ", Autovettori(i, k));
    FormattaNumero(riga, modelloForza, Forze(i));
    out.Riga(riga);
    riga.clear();
  }
}

void StampaModoSpa(FileUscita& out, bool /*SistInt*/, int NImpalcati, int k, const Vettore& Omega2,
                   const Matrice& Autovettori, const Vettore& Periodi, const Vettore& BetaModo,
                   const Vettore& Partecipazione) {
  const int n = NImpalcati;
  std::string riga;
  riga.reserve(64);
  StampaTestaModo(out, riga, k, Omega2, Periodi, BetaModo, Partecipazione);
  out.Riga("impalcato                deformata modale");
  out.Riga("                   Vx            Vy          rotaz.");
  out.Riga();
  for (int f = n; f >= 1; --f) {
    FormattaEtichetta(riga, "   ##          ", f);
    FormattaNumero(riga, "###.######    ", Autovettori(f, k));
    FormattaNumero(riga, "###.######    ", Autovettori(f + n, k));
    FormattaNumero(riga, "###.######", Autovettori(f + 2 * n, k));
    out.Riga(riga);
    riga.clear();
  }
}

}  // namespace qx
