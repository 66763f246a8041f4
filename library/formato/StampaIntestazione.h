// The report's opening header and the elastic moduli lines.
#pragma once

#include <string_view>

#include "library/base/Archivi.h"

namespace qx {

// A local date and time as the header shows it.
struct DataOra {
  int Giorno = 1;
  int Mese = 1;
  int Anno = 2000;
  int Ore = 0;
  int Minuti = 0;
};

// The current local date and time of the system clock.
DataOra DataOraAttuale();

// Writes the header lines to the report:
//   "Programma: <NomeProgramma>         data: dd/mm/yyyy     ora: hh:mm"
//   "File dati: <FileDati>"
//   two empty lines, <Titolo>, three empty lines.
// The date and time are those of the system clock unless given.
void StampaIntestazione(FileUscita& Report, std::string_view NomeProgramma,
                        std::string_view FileDati, std::string_view Titolo);
void StampaIntestazione(FileUscita& Report, std::string_view NomeProgramma,
                        std::string_view FileDati, std::string_view Titolo, const DataOra& Quando);

// Writes three empty lines and "Modulo di elasticita' normale =     <E> N/mm2" (" kg/cm2" when
// not `SistInt`), then, when `DefTag`, the line "Modulo di elasticita' tangenziale = <G> ...".
// The numbers are written without picture, with `sep` as decimal separator.
void StampaModuli(FileUscita& Report, char sep, bool SistInt, bool DefTag, double E, double G);

}  // namespace qx
