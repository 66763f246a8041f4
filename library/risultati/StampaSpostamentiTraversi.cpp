/*
 * Prints one row per traverso with metres turned into millimetres, a single flag deciding both the
 * heading and the columns so that they agree.
 */
#include "library/risultati/StampaSpostamentiTraversi.h"

#include <string>

#include "library/formato/FormattaNumero.h"

namespace qx {

void StampaSpostamentiTraversi(FileUscita& out, CampiTraboccati& Campi, int NPiani, int NTraversi,
                               const Vettore& SpostTrav, const Vettore& SpostRelTrav) {
  out.Riga();
  out.Riga();
  out.Riga();
  out.Riga("SPOSTAMENTO ORIZZONTALE DEI TRAVERSI");
  out.Riga();
  // SpostRelTrav is read only when this holds: 5 traversi on 3 floors give a single value column.
  const bool relativi = NTraversi == NPiani;
  if (relativi) {
    out.Riga(" traverso      spostamento      spostamento");
    out.Riga("              assoluto (mm)    relativo (mm)");
  } else {
    out.Riga(" traverso      spostamento");
    out.Riga("                   (mm)");
  }
  out.Riga();
  std::string riga;
  for (int j = NTraversi; j >= 1; --j) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"   ##          ">, j);
    // A displacement of 0.0125 m prints as 12.500.
    FormattaNumero(riga, kModello<"####.###         ">, 1000 * SpostTrav(j), Campi);
    if (relativi) FormattaNumero(riga, kModello<"####.###">, 1000 * SpostRelTrav(j), Campi);
    out.Riga(riga);
  }
}

}  // namespace qx
