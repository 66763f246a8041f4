/*
 * Prints the table of masses, taking the label and the mass of each row from the same index,
 * whichever way the list runs.
 */
#include "library/modale/StampaMasse.h"

#include <string>

#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"

namespace qx {

void StampaMasseTraversi(FileUscita& out, int NTraversi, const Vettore& Masse, bool DallAlto) {
  RigheVuote(out, 3);
  out.Riga("MASSE DI PIANO   ");
  out.Riga();
  out.Riga("  traverso    massa (t)");
  out.Riga();
  std::string riga;
  for (int i = 1; i <= NTraversi; ++i) {
    // With NTraversi = 4 and DallAlto set, i = 1 gives t = 4 and i = 4 gives t = 1.
    const int t = DallAlto ? NTraversi + 1 - i : i;
    riga.clear();
    FormattaEtichetta(riga, kModello<"     ##    ">, t);
    FormattaNumero(riga, kModello<"######.###">, Masse(t));
    out.Riga(riga);
  }
}

}  // namespace qx
