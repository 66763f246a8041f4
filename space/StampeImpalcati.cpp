/*
 * Builds three report tables as fixed-width text. For each floor a string is cleared, the floor
 * number and the values are appended to it through field models, and the finished line goes to the
 * output file. Column positions are fixed twice, in the heading text and in the models, so a
 * change to one needs the same change in the other.
 */
#include "space/StampeImpalcati.h"

#include <string>

#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"

namespace qx {

void StampaCarichiSpa(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int NImpalcati,
                      const CasoSpa& C) {
  const Vettore &X0 = C.X0Impalcato, &Y0 = C.Y0Impalcato, &Fx = C.FxImpalcato, &Fy = C.FyImpalcato,
                &Mz = C.MzImpalcato;
  RigheVuote(out, 2);
  out.Riga("CARICHI AGENTI SULL'INSIEME SPAZIALE");
  out.Riga();
  out.Riga(std::string("Impalcato   Xm (m)     Ym (m)     ") +
           (SistInt ? "Fx (kN)    Fy (kN)    Mz (kNm)" : "Fx (t)     Fy (t)     Mz (tm)"));
  out.Riga();
  // The force columns change width with the units, in step with the two headings above: the Fx and
  // Fy fields are each one character narrower in technical units, while the Mz field keeps its
  // nine.
  const char* mFx = SistInt ? "    #####.##   " : "   ####.###   ";
  const char* mFy = SistInt ? "#####.##   " : "####.##   ";
  const char* mMz = SistInt ? "######.##" : "#####.###";
  std::string riga;
  for (int f = NImpalcati; f >= 1; --f) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"   ###     ">, f);
    FormattaNumero(riga, kModello<"###.##     ">, X0(f));
    FormattaNumero(riga, kModello<"###.##">, Y0(f));
    FormattaNumero(riga, mFx, Fx(f), Campi);
    FormattaNumero(riga, mFy, Fy(f), Campi);
    FormattaNumero(riga, mMz, Mz(f), Campi);
    out.Riga(riga);
  }
}

// Unlike the other two tables this one takes no overflow counter, so a mass too wide for its field
// is not added to any count here.
void StampaMasseSpa(FileUscita& out, bool SistInt, int NImpalcati, const Vettore& X0,
                    const Vettore& Y0, const Vettore& Massa, const Vettore& Rho) {
  RigheVuote(out, 2);
  out.Riga("MASSE DISPOSTE SUGLI IMPLACATI");
  out.Riga();
  // In technical units the masses are used as written, in t s²/m (the weight in t over g): the
  // heading says so, five places wider, and the radius of gyration moves with its heading.
  out.Riga(SistInt ? "Impalcato   Xm (m)     Ym (m)      massa (t)     rho (m)"
                   : "Impalcato   Xm (m)     Ym (m)      massa (t s²/m)     rho (m)");
  out.Riga();
  const ModelloNumero& mMassa =
      SistInt ? kModello<"       ####.###      "> : kModello<"       ####.###           ">;
  std::string riga;
  for (int f = NImpalcati; f >= 1; --f) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"   ###     ">, f);
    FormattaNumero(riga, kModello<"###.##     ">, X0(f));
    FormattaNumero(riga, kModello<"###.##">, Y0(f));
    FormattaNumero(riga, mMassa, Massa(f));
    FormattaNumero(riga, kModello<"###.##">, Rho(f));
    out.Riga(riga);
  }
}

void StampaMovimentiImpalcati(FileUscita& out, CampiTraboccati& Campi, int NImpalcati,
                              const Vettore& U) {
  const int n = NImpalcati;
  RigheVuote(out, 2);
  out.Riga("COMPONENTI DI MOVIMENTO DEGLI IMPALCATI");
  RigheVuote(out, 2);
  out.Riga("Impalcato     Vx (mm)      Vy (mm)    rotaz.x1000");
  out.Riga();
  std::string riga;
  for (int f = n; f >= 1; --f) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"   ##  ">, f);
    FormattaNumero(riga, kModello<"     ####.###">, 1000 * U(f), Campi);
    // NImpalcati also locates the components, so it must be the floor count U was laid out with:
    // for n = 3, floor 2 reads U(2), U(5) and U(8). A displacement of 0.00345 m prints as 3.450.
    FormattaNumero(riga, kModello<"     ####.###">, 1000 * U(f + n), Campi);
    FormattaNumero(riga, kModello<"     ####.###">, 1000 * U(f + 2 * n), Campi);
    out.Riga(riga);
  }
}

}  // namespace qx
