/*
 * Prints the input side of the report: nodes with their restraints, members with their sections,
 * and the loads of a scheme. Each table builds its rows by appending fixed-width fields to one
 * string, and optional columns depend on flags that the headings test as well. Where a value does
 * not apply, a dash filler of the same width takes its place. A change to a picture therefore
 * needs the matching change in its filler and heading.
 */
#include "plane_generic/StampeGen.h"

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

}  // namespace

// The restraint code is appended as it stands, without padding, so the stiffness columns line up
// only among codes of equal length.
void StampaNodiGen(FileUscita& out, int NNodi, const Vettore& X, const Vettore& Y,
                   const Array<std::string>& CodVincolo, int VincoliElastici,
                   const Matrice& CostElastiche) {
  out.Riga("COORDINATE E VINCOLI DEI NODI");
  out.Riga();
  if (VincoliElastici == 1)
    out.Riga("nodo      x (m)       y (m)     vincolo      rigidezza del vincolo");
  else
    out.Riga("nodo      x (m)       y (m)     vincolo");
  out.Riga();
  std::string riga;
  for (int i = 1; i <= NNodi; ++i) {
    riga.clear();
    FormattaEtichetta(riga, kNodo, i);
    FormattaNumero(riga, kX, X(i));
    FormattaNumero(riga, kY, Y(i));
    riga += CodVincolo(i);
    riga += "  ";
    if (VincoliElastici != 0) {
      for (int k = 1; k <= 3; ++k) {
        const double c = CostElastiche(i, k);
        // A zero stiffness means no spring in that direction. The dash filler is 12 characters
        // wide, like kMolla.
        if (c != 0)
          FormattaNumero(riga, kMolla, c);
        else
          riga += "       -    ";
      }
    }
    out.Riga(riga);
  }
}

// Two indices are in play: the section data (FormaSez, B, H, A, AChi, I) are read by section
// number, the member data (TipoAsta, Estremi, Bw, Kw, Tratti) by member number. Members that share
// a section repeat its values.
void StampaAsteGen(FileUscita& out, bool SistInt, bool DefTag, int AsteWinkler,
                   int AsteTrattiRigidi, int NAste, const Array<int>& SezAsta,
                   const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                   const Array<std::string>& FormaSez, const Vettore& B, const Vettore& H,
                   const Vettore& A, const Vettore& AChi, const Vettore& I, const Vettore& Bw,
                   const Vettore& Kw, const Matrice& Tratti) {
  out.Riga();
  out.Riga();
  out.Riga();
  out.Riga("DATI RELATIVI ALLE TRAVI");
  out.Riga();
  // The two heading lines and the rows add their optional parts in the same order, shear area,
  // Winkler, rigid ends; a new column has to go into all three.
  std::string riga = "                              b     h     area ";
  if (DefTag) riga += "   A/Chi ";
  riga += "   inerzia ";
  if (AsteWinkler == 1) riga += "   B      K  ";
  if (AsteTrattiRigidi == 1) riga += "  tr. rig (m)";
  out.Riga(riga);
  riga = "asta  tipo  estremi  forma    m     m      m2  ";
  if (DefTag) riga += "     m2  ";
  riga += "      m4   ";
  if (AsteWinkler == 1) riga += SistInt ? "   m    N/cm3" : "   m    kg/cm3";
  if (AsteTrattiRigidi == 1) riga += "  sin.   des.";
  out.Riga(riga);
  out.Riga();
  for (int c = 1; c <= NAste; ++c) {
    const int s = SezAsta(c);
    const std::string& t = TipoAsta(c);
    riga.clear();
    FormattaEtichetta(riga, kAsta, c);
    riga += t;
    // Pads one- and two-letter codes to three characters: "W" takes two blanks, "WR" takes one.
    riga += t.size() != 2 ? "  " : " ";
    // A "Q8" member lists eight nodes, so Estremi must have eight columns whenever that type
    // occurs; other types read two.
    const int estremi = t == "Q8" ? 8 : 2;
    for (int k = 1; k <= estremi; ++k) FormattaEtichetta(riga, kEstremo, Estremi(c, k));
    riga += "    ";
    riga += FormaSez(s);
    riga += "  ";
    // Only form "R" has its width and height printed; other forms show dashes and are described by
    // area and inertia alone.
    if (FormaSez(s) == "R") {
      FormattaNumero(riga, kB, B(s));
      FormattaNumero(riga, kH, H(s));
    } else {
      riga += "  ----  ----";
    }
    FormattaNumero(riga, kArea, A(s));
    // The first letter of the type marks a Winkler member and the last letter, tested further
    // down, rigid ends, so "WR" fills both groups of columns. The check for an empty code must
    // come before front().
    const bool winkler = !t.empty() && t.front() == 'W';
    if (DefTag) {
      // Members on Winkler soil show dashes here, in keeping with the closing note that their
      // shear deformation is neglected.
      if (winkler)
        riga += "    ---- ";
      else
        FormattaNumero(riga, kArea, AChi(s));
    }
    FormattaNumero(riga, kInerzia, I(s));
    if (AsteWinkler == 1) {
      if (winkler) {
        FormattaNumero(riga, kBw, Bw(c));
        // Both pictures are five characters wide, one decimal for SI and two for technical units,
        // so the filler below suits either.
        FormattaNumero(riga, SistInt ? kKwInt : kKwTec, Kw(c));
      } else {
        riga += "  ----   ----";
      }
    }
    if (AsteTrattiRigidi == 1) {
      if (!t.empty() && t.back() == 'R') {
        FormattaNumero(riga, kBw, Tratti(c, 1));
        FormattaNumero(riga, kH, Tratti(c, 2));
      } else {
        riga += "  ----   ----";
      }
    }
    out.Riga(riga);
  }
}

// The load counts decide whether a table appears at all, while the rows depend on the values: a
// node or member whose components are all zero is left out even if the data gave it a record.
void StampaCarichiGen(FileUscita& out, bool SistInt, int NNodi, int NAste, int NCarNodali,
                      int NCarAste, const Matrice& CarNodi, const Matrice& CarAste) {
  const UnitaReport u(SistInt);
  // The load picture depends on the unit system, so it is taken apart at each call and not once
  // with the constants above.
  const ModelloNumero p(u.Carico);
  std::string riga;
  if (NCarNodali != 0) {
    IntestazioneSezione(out, 0, "CARICHI NODALI", u.AzioniNodi);
    for (int i = 1; i <= NNodi; ++i) {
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
