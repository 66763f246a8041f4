/*
 * Prints the input side of the report: nodes and members once per run, loads and masses for the
 * schemes that have them. Each row is built by appending fixed-width pieces to a reused string, so
 * the columns line up only while headings, pictures and the dashes for missing values keep
 * matching widths. Optional columns depend on flags of the frame or of the run, and headings and
 * rows must test the same flags.
 */
#include "plane_generic/StampeGen.h"

#include <string>
#include <vector>

#include "library/dati/TestoDati.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"
#include "library/modale/StampaMasse.h"

namespace qx {

namespace {

// The pictures of the tables, taken apart once.
constexpr ModelloNumero kNodo("###    "), kX("#####.##    "), kY("#####.##       "),
    kMolla(" ##.####^^^^"), kAsta("###     "), kEstremo(" ###"), kB(" ##.## "), kH("##.##"),
    kArea(" ###.####"), kInerzia(" ###.######"), kBw(" ##.##  "), kKwInt("###.#"), kKwTec("##.##"),
    kNodoCarico("###  ");

// The columns of a member row that come from its section (shape, b, h, area, A/Chi,
// inertia): the same for every member of the section, on soil or not.
std::string ColonneSezione(const Sezione& z, bool DefTag, bool winkler) {
  std::string t = z.FormaSez;
  t += "  ";
  if (z.FormaSez == "R") {
    FormattaNumero(t, kB, z.B);
    FormattaNumero(t, kH, z.H);
  } else {
    // Twelve characters, the width of kB and kH together. Only the shape "R" shows b and h; area
    // and inertia are printed for every shape.
    t += "  ----  ----";
  }
  FormattaNumero(t, kArea, z.A);
  // The column exists only when shear is counted. A member on soil gets dashes of the same width,
  // in line with the closing note that its shear deformation is neglected.
  if (DefTag) {
    if (winkler)
      t += "    ---- ";
    else
      FormattaNumero(t, kArea, z.AChi);
  }
  FormattaNumero(t, kInerzia, z.I);
  return t;
}

}  // namespace

void StampaNodiGen(FileUscita& out, const TelaioGenerico& T) {
  out.Riga("COORDINATE E VINCOLI DEI NODI");
  out.Riga();
  if (T.VincoliElastici)
    out.Riga("nodo      x (m)       y (m)     vincolo      rigidezza del vincolo");
  else
    out.Riga("nodo      x (m)       y (m)     vincolo");
  out.Riga();
  std::string riga;
  for (int i = 1; i <= T.NNodi; ++i) {
    riga.clear();
    FormattaEtichetta(riga, kNodo, i);
    FormattaNumero(riga, kX, T.Nodi(i).X);
    FormattaNumero(riga, kY, T.Nodi(i).Y);
    riga += T.Nodi(i).CodVincolo;
    riga += "  ";
    if (T.VincoliElastici) {
      for (int k = 1; k <= 3; ++k) {
        const double c = T.Nodi(i).CostElastiche[k];
        // A dash stands for a constant of 0. That covers the '0' and '1' components, which
        // LeggiNodiGen sets to 0, and also a C whose constant was given as 0.
        if (c != 0)
          FormattaNumero(riga, kMolla, c);
        else
          riga += "       -    ";
      }
    }
    out.Riga(riga);
  }
}

void StampaAsteGen(FileUscita& out, bool SistInt, bool DefTag, const TelaioGenerico& T) {
  const SezioniTelaio& Z = T.Sez;
  out.Riga();
  out.Riga();
  out.Riga();
  out.Riga("DATI RELATIVI ALLE TRAVI");
  out.Riga();
  std::string riga = "                              b     h     area ";
  if (DefTag) riga += "   A/Chi ";
  riga += "   inerzia ";
  if (T.AsteWinkler) riga += "   B      K  ";
  if (T.AsteTrattiRigidi) riga += "  tr. rig (m)";
  out.Riga(riga);
  riga = "asta  tipo  estremi  forma    m     m      m2  ";
  if (DefTag) riga += "     m2  ";
  riga += "      m4   ";
  if (T.AsteWinkler) riga += SistInt ? "   m    N/cm3" : "   m    kg/cm3";
  if (T.AsteTrattiRigidi) riga += "  sin.   des.";
  out.Riga(riga);
  out.Riga();
  // The section columns of section s, [2s] on no soil and [2s + 1] on soil, made when first
  // printed.
  std::vector<std::string> colonne(static_cast<std::size_t>(2 * (Z.NTipiSez + 1)));
  for (int c = 1; c <= T.NAste; ++c) {
    const Asta& a = T.Aste(c);
    const int s = a.SezAsta;
    const std::string_view t = CodiceTipoAsta(a.Tipo);
    riga.clear();
    FormattaEtichetta(riga, kAsta, c);
    riga += t;
    // A two-character type code gets one blank and a one-character code two, so both fill three
    // places.
    riga += t.size() != 2 ? "  " : " ";
    const int estremi = EstremiTipoAsta(a.Tipo);
    for (int k = 1; k <= estremi; ++k)
      FormattaEtichetta(riga, kEstremo, a.Estremi[static_cast<std::size_t>(k)]);
    riga += "    ";
    const bool winkler = SuSuolo(a.Tipo);
    std::string& sezione = colonne[static_cast<std::size_t>(2 * s + (winkler ? 1 : 0))];
    // Empty means not made yet: finished text has at least the blanks after the shape, so it
    // cannot be mistaken for a missing entry. DefTag needs no entry of its own because it is fixed
    // during the call.
    if (sezione.empty()) sezione = ColonneSezione(Z(s), DefTag, winkler);
    riga += sezione;
    if (T.AsteWinkler) {
      // One member on soil is enough to open these columns for the whole table, so the other rows
      // fill them with 13 characters of dashes, the width of kBw and kKwInt or kKwTec.
      if (winkler) {
        FormattaNumero(riga, kBw, a.Bw);
        FormattaNumero(riga, SistInt ? kKwInt : kKwTec, a.Kw);
      } else {
        riga += "  ----   ----";
      }
    }
    if (T.AsteTrattiRigidi) {
      if (ConTrattiRigidi(a.Tipo)) {
        FormattaNumero(riga, kBw, a.Tratti[1]);
        FormattaNumero(riga, kH, a.Tratti[2]);
      } else {
        riga += "  ----   ----";
      }
    }
    out.Riga(riga);
  }
}

void StampaCarichiGen(FileUscita& out, bool SistInt, int NNodi, int NAste,
                      const TestaSchemaGen& Testa, const Matrice& CarNodi, const Matrice& CarAste) {
  const int NCarNodali = Testa.NCarNodali, NCarAste = Testa.NCarAste;
  const UnitaReport u(SistInt);
  const ModelloNumero p(u.Carico);
  std::string riga;
  if (NCarNodali != 0) {
    IntestazioneSezione(out, 0, "CARICHI NODALI", u.AzioniNodi);
    for (int i = 1; i <= NNodi; ++i) {
      // The table is searched by value, so rows come out in node order and not in the order of the
      // data. A load record with three zeros leaves no trace here, and if all are like that the
      // heading stands alone.
      if (CarNodi(i, 1) == 0 && CarNodi(i, 2) == 0 && CarNodi(i, 3) == 0) continue;
      riga.clear();
      FormattaEtichetta(riga, kNodoCarico, i);
      for (int k = 1; k <= 3; ++k) FormattaNumero(riga, p, CarNodi(i, k));
      out.Riga(riga);
    }
    out.Riga();
    out.Riga();
  }
  if (NCarAste != 0) {
    IntestazioneSezione(
        out, 0, "CARICHI SULLE ASTE",
        SistInt ? "asta       px (kN/m)    py (kN/m)" : "asta       px (t/m)     py (t/m)");
    for (int m = 1; m <= NAste; ++m) {
      // As for the nodes, a member whose px and py are both 0 is not listed, even when a record
      // named it.
      if (CarAste(m, 1) == 0 && CarAste(m, 2) == 0) continue;
      riga.clear();
      FormattaEtichetta(riga, kNodoCarico, m);
      FormattaNumero(riga, p, CarAste(m, 1));
      FormattaNumero(riga, p, CarAste(m, 2));
      out.Riga(riga);
    }
  }
  out.Riga();
}

void StampaMasseGen(FileUscita& out, int NTraversi, const Vettore& Masse) {
  StampaMasseTraversi(out, NTraversi, Masse, false);
}

}  // namespace qx
