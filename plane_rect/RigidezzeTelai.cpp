/*
 * Splits the column lines into groups that no beam of non-zero inertia connects, then tabulates
 * for each group and floor the summed column shear, the relative displacement and their ratio. The
 * groups travel as a list of last lines, which the table turns back into consecutive ranges. The
 * table reads traverso displacements by floor number, so it depends on the one-traverso-per-floor
 * result passed in as TraversiPiani.
 */
#include "plane_rect/RigidezzeTelai.h"

#include <string>

#include "library/formato/FormattaNumero.h"
#include "library/telaio/RigidezzaPiano.h"
#include "plane_rect/NumerazioneMaglia.h"

namespace qx {

std::vector<int> TrovaTelai(const TelaioRet& T, const SezioniTelaio& Sez) {
  std::vector<int> telai;
  for (int i = 1; i <= T.nPil - 1; ++i) {
    bool legata = false;
    for (int f = 1; f <= T.nPiani && !legata; ++f) legata = Sez(T.SezTravi(i, f)).I != 0;
    if (!legata) telai.push_back(i);
  }
  // The last line closes the final group, so the list is never empty: with 4 lines and only bay 2
  // unconnected it is {2, 4}.
  telai.push_back(T.nPil);
  return telai;
}

bool TraversiSonoPiani(const TelaioRet& T, int NTraversi, const Array<int>& GruppiTraversi) {
  if (NTraversi != T.nPiani) return false;
  for (int j = 1, pos = 1; j <= NTraversi; ++j) {
    // GruppiTraversi holds node lists laid end to end, each closed by a 0; pos stands at the start
    // of list j. With nPil = 3, floor 2 has nodes 9 to 11, and (11 - 3) / 3 = 2.
    const int n = GruppiTraversi(pos);
    // Node n of floor f >= 1 lies in f * nPil + 3 .. f * nPil + 2 + nPil.
    if (n == 0 || (n - 3) / T.nPil != j) return false;
    while (GruppiTraversi(pos) != 0) ++pos;
    ++pos;
  }
  return true;
}

void StampaRigidezzeTelai(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const TelaioRet& T,
                          const std::vector<int>& Telai, bool TraversiPiani, const RisultatiRet& R,
                          const ScalaSoluzione& Scala) {
  if (!TraversiPiani) {
    out.Riga(
        "Impossibile effettuare il calcolo delle rigidezze perchè il numero di piani è diverso "
        "dal numero di traversi inestensibili");
    return;
  }
  const int nf = T.nPiani;
  std::vector<double> relativo(static_cast<std::size_t>(nf) + 1, 0.0);
  // Floor 1 is measured from zero, the others from the floor below: 0.002 and 0.005 m give 0.003 m
  // at floor 2.
  for (int f = 1; f <= nf; ++f)
    relativo[static_cast<std::size_t>(f)] =
        f == 1 ? R.SpostTrav(1) : R.SpostTrav(f) - R.SpostTrav(f - 1);
  out.Riga("    RIGIDEZZE DEI TELAI:");
  out.Riga();
  out.Riga(SistInt ? "    telaio  piano       Taglio (kN)    Spost.rel. (mm)     Rigidezza (kN/mm)"
                   : "    telaio  piano       Taglio (t)     Spost.rel. (mm)     Rigidezza (t/mm)");
  out.Riga();
  const char* pict_taglio = SistInt ? "       #######.#          " : "       ######.##          ";
  const char* pict_rig = SistInt ? "            #####.##" : "            ####.###";
  std::string riga;
  int primo = 1;
  for (std::size_t t = 0; t < Telai.size(); ++t) {
    const int ultimo = Telai[t];
    for (int f = nf; f >= 1; --f) {
      double taglio = 0;
      for (int c = primo; c <= ultimo; ++c) taglio += R.VPilastri(c, f);
      const double rel = relativo[static_cast<std::size_t>(f)];
      riga.clear();
      // Only the top floor's row, printed first, carries the telaio number.
      if (f == nf) {
        FormattaEtichetta(riga, kModello<"      ## ">, static_cast<double>(t + 1));
        FormattaEtichetta(riga, kModello<"    ## ">, f);
      } else {
        FormattaEtichetta(riga, kModello<"             ## ">, f);
      }
      FormattaNumero(riga, pict_taglio, taglio, Campi);
      FormattaNumero(riga, kModello<"###.### ">, 1000 * rel, Campi);
      FormattaRigidezza(riga, ModelloNumero(pict_rig), {}, taglio, rel, Scala);
      out.Riga(riga);
    }
    out.Riga();
    primo = ultimo + 1;
  }
  out.Riga();
  out.Riga();
}

}  // namespace qx
