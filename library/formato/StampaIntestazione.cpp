/*
 * Writes the opening lines of a report and the lines with the elastic moduli. The four-argument
 * StampaIntestazione reads the clock through DataOraAttuale and hands the result to the
 * five-argument one, which does all the writing, so a caller that passes its own DataOra gets a
 * header independent of the clock.
 */
#include "library/formato/StampaIntestazione.h"

#include <ctime>
#include <string>

#include "library/base/TestoNumero.h"

namespace qx {
namespace {

// n with at least `cifre` digits, leading zeros added.
void AggiungiCifre(std::string& s, int n, int cifre) {
  // The sign is added apart and does not count towards `cifre`: with 2 digits, 7 gives "07", -7
  // gives "-07" and 2024 stays whole.
  std::string t = std::to_string(n < 0 ? -n : n);
  if (n < 0) s.push_back('-');
  if (static_cast<int>(t.size()) < cifre) s.append(cifre - t.size(), '0');
  s.append(t);
}

}  // namespace

DataOra DataOraAttuale() {
  const std::time_t adesso = std::time(nullptr);
  std::tm locale{};
  localtime_r(&adesso, &locale);
  DataOra d;
  d.Giorno = locale.tm_mday;
  // std::tm counts months from 0 and years from 1900: March 2024 arrives as 2 and 124.
  d.Mese = locale.tm_mon + 1;
  d.Anno = locale.tm_year + 1900;
  d.Ore = locale.tm_hour;
  d.Minuti = locale.tm_min;
  return d;
}

void StampaIntestazione(FileUscita& Report, std::string_view NomeProgramma,
                        std::string_view FileDati, std::string_view Titolo) {
  StampaIntestazione(Report, NomeProgramma, FileDati, Titolo, DataOraAttuale());
}

void StampaIntestazione(FileUscita& Report, std::string_view NomeProgramma,
                        std::string_view FileDati, std::string_view Titolo, const DataOra& Quando) {
  std::string riga = "Programma: ";
  riga.append(NomeProgramma);
  riga.append("         data: ");
  AggiungiCifre(riga, Quando.Giorno, 2);
  riga.push_back('/');
  AggiungiCifre(riga, Quando.Mese, 2);
  riga.push_back('/');
  AggiungiCifre(riga, Quando.Anno, 4);
  riga.append("     ora: ");
  AggiungiCifre(riga, Quando.Ore, 2);
  riga.push_back(':');
  AggiungiCifre(riga, Quando.Minuti, 2);
  Report.Riga(riga);
  riga = "File dati: ";
  riga.append(FileDati);
  Report.Riga(riga);
  Report.Riga();
  Report.Riga();
  Report.Riga(Titolo);
  Report.Riga();
  Report.Riga();
  Report.Riga();
}

void StampaModuli(FileUscita& Report, char sep, bool SistInt, bool DefTag, double E, double G) {
  const char* unita = SistInt ? " N/mm2" : " kg/cm2";
  Report.Riga();
  Report.Riga();
  Report.Riga();
  // The extra blanks bring this label to 36 characters, the length of the tangential one, so both
  // numbers start in the same column.
  Report.Riga("Modulo di elasticita' normale =     " + TestoNumeroRiga(E, sep) + unita);
  if (DefTag) Report.Riga("Modulo di elasticita' tangenziale = " + TestoNumeroRiga(G, sep) + unita);
}

}  // namespace qx
