/*
 * Writes the data of a frame and the loads of a scheme as report tables. Most rows are built in
 * one string, label first and then cell by cell, and go to the report whole. When a row has more
 * floors or column lines than fit, the part already built is printed and the string restarts with
 * blanks as wide as the label, so the cells stay under their headings. The label writers for bays,
 * floors and column lines are shared with the results printer. Widths are therefore a contract
 * between headings, number pictures, dash cells and blanks: changing one means changing the
 * others.
 */
#include "plane_rect/StampeDatiRet.h"

#include <string>
#include <vector>

#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"
#include "library/modale/StampaMasse.h"
#include "plane_rect/NumerazioneMaglia.h"

namespace qx {

namespace {

// The section cells of a member row (type, b, h, inertia): the same for every member of the
// type, so each type's are formatted once, when first printed.
class CelleSezioni {
 public:
  // Slot 0 is kept for type 0, hence the extra element. The object holds a reference to Sez, which
  // must outlive it.
  explicit CelleSezioni(const SezioniTelaio& Sez)
      : sez_(Sez), celle_(static_cast<std::size_t>(Sez.NTipiSez + 1)) {}
  // An empty string marks a type not yet formatted; Forma leaves text in every branch, so the test
  // is true once per type. The vector keeps its size, so the returned reference stays valid as
  // long as the object. The type must lie between 0 and NTipiSez.
  const std::string& operator()(int s) {
    std::string& c = celle_[static_cast<std::size_t>(s)];
    if (c.empty()) Forma(s, c);
    return c;
  }

 private:
  void Forma(int s, std::string& c) const {
    // The branches all yield 25 characters: dashes throughout for type 0, all sizes for form "R",
    // and only the inertia for other forms, which have no b and h to show.
    if (s == 0) {
      FormattaEtichetta(c, kModello<"###  ----  ----  --------">, s);
    } else if (sez_(s).FormaSez == "R") {
      FormattaEtichetta(c, kModello<"### ">, s);
      FormattaNumero(c, kModello<"##.## ">, sez_(s).B);
      FormattaNumero(c, kModello<"##.## ">, sez_(s).H);
      FormattaNumero(c, kModello<"##.######">, sez_(s).I);
    } else {
      FormattaEtichetta(c, kModello<"###  ----  ---- ">, s);
      FormattaNumero(c, kModello<"##.######">, sez_(s).I);
    }
  }
  const SezioniTelaio& sez_;
  std::vector<std::string> celle_;  // by type, 0..NTipiSez
};

// The section cells of one member: type, b, h, inertia, then the rigid lengths.
void StampaDatiSezione(std::string& riga, int s, CelleSezioni& Celle, int TrattiRigidi, double sin,
                       double des) {
  riga += Celle(s);
  if (TrattiRigidi == 0) return;
  for (double t : {sin, des}) {
    // A zero length is shown as dashes in the same 10 characters as a number.
    if (t == 0)
      riga += "    ----  ";
    else
      FormattaNumero(riga, kModello<"   ##.##  ">, t);
  }
}

// One beam or column row: its floors from the top down, one floor per line with rigid ends,
// else two.
void StampaPianiAsta(FileUscita& out, std::string& riga, const TelaioRet& T, CelleSezioni& Celle,
                     const Array<int>& Tipi, const std::array<Matrice, 3>& Tratti, int c) {
  const bool tr = T.TrattiRigidi != 0;
  for (int f = T.nPiani; f >= 1; --f) {
    // Without rigid ends, 4 floors print as 4-3 and 2-1; with them each floor gets its own line,
    // because the two lengths take the place of the second group. The 15 blanks match the row
    // labels: bay and span for a beam, padded line number for a column.
    if (f < T.nPiani && (tr || (T.nPiani - f) % 2 == 0)) {
      out.Riga(riga);
      riga = "               ";
    }
    FormattaEtichetta(riga, kModello<"   ##  ">, f);
    // The length matrices are read only when the option is on. Element 1 is the left or lower end,
    // element 2 the right or upper one.
    StampaDatiSezione(riga, Tipi(c, f), Celle, T.TrattiRigidi, tr ? Tratti[1](c, f) : 0,
                      tr ? Tratti[2](c, f) : 0);
  }
  out.Riga(riga);
  out.Riga();
}

// The floor-group frame of the load tables.
struct TabellaCarichi {
  int k;       // floors shown, the foundation counting as one
  int g;       // floor groups in the headers
  int primo;   // lowest floor shown
  int inizio;  // first row (bay or line)
};

}  // namespace

// Bays run from 0 to nPil, the two ends being the cantilevers; with nPil = 3 the inner bays are 1
// and 2. Any other c appends nothing, so the row would lose its alignment.
void StampaCampata(std::string& riga, int c, int nPil, const Vettore& Numerazione) {
  if (c == 0) {
    riga += "  sb.sin";
  } else if (c == nPil) {
    riga += "  sb.des";
  } else if (c > 0 && c < nPil) {
    FormattaEtichetta(riga, kModello<"### -">, Numerazione(c));
    FormattaEtichetta(riga, kModello<"###">, Numerazione(c + 1));
  }
}

namespace {

// One body serves both row types, as each accepts += and FormattaEtichetta; the public overloads
// only choose the type.
template <typename Riga>
void Piano(Riga& riga, int f) {
  if (f == 0)
    riga += "fond.";
  else
    FormattaEtichetta(riga, kModello<" ##  ">, f);
}

// Column lines run from 1 to nPil, with the foundation tips at 0 and nPil + 1. A value outside
// this range adds no text.
template <typename Riga>
void Ritto(Riga& riga, int c, int nPil, const Vettore& Numerazione) {
  if (c == 0)
    riga += "estr.sin";
  else if (c == nPil + 1)
    riga += "estr.des";
  else if (c >= 1 && c <= nPil)
    FormattaEtichetta(riga, kModello<" ####   ">, Numerazione(c));
}

}  // namespace

void StampaPiano(std::string& riga, int f) {
  Piano(riga, f);
}

void StampaPiano(RigaNumeri& riga, int f) {
  Piano(riga, f);
}

void StampaRitto(std::string& riga, int c, int nPil, const Vettore& Numerazione) {
  Ritto(riga, c, nPil, Numerazione);
}

void StampaRitto(RigaNumeri& riga, int c, int nPil, const Vettore& Numerazione) {
  Ritto(riga, c, nPil, Numerazione);
}

// The first table gives one height per floor. The second, printed only with AltVar, gives the
// heights line by line for the floors marked as variable in the first.
void StampaAltezze(FileUscita& out, const TelaioRet& T) {
  out.Riga("ALTEZZA DEI PIANI");
  out.Riga();
  out.Riga("piano     altezza (m)");
  out.Riga();
  std::string riga;
  for (int f = T.nPiani; f >= 1; --f) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"###     ">, f);
    // A height that is not positive is a marker, not a measure: the heights of that floor are in
    // AltezzeVar, by column line.
    if (T.Altezze(f) > 0)
      FormattaNumero(riga, kModello<"#####.##">, T.Altezze(f));
    else
      riga += "  variabile";
    out.Riga(riga);
  }
  if (!T.AltVar) return;
  // The headings repeat for at most four groups, the number stampa_riga puts on a line.
  const int n = T.nPil < 4 ? T.nPil : 4;
  RigheVuote(out, 2);
  riga = "piano   ";
  for (int i = 0; i < n; ++i) riga += "    pil.  altezza";
  out.Riga(riga);
  riga = "        ";
  for (int i = 0; i < n; ++i) riga += "             m   ";
  out.Riga(riga);
  out.Riga();
  auto stampa_riga = [&](int f) {
    riga.clear();
    FormattaEtichetta(riga, kModello<" ##     ">, f);
    for (int j = 1; j <= T.nPil; ++j) {
      // The row wraps before the fifth, ninth and later lines: with 6 column lines, 1 to 4 go on
      // the first line and 5 and 6 on the next.
      if (j > 1 && (j - 1) % 4 == 0) {
        out.Riga(riga);
        riga = "        ";
      }
      FormattaEtichetta(riga, kModello<"    ###   ">, T.Numerazione(j));
      FormattaNumero(riga, kModello<"###.## ">, T.AltezzeVar(j, f));
    }
    out.Riga(riga);
    out.Riga();
  };
  for (int f = T.nPiani; f >= 1; --f)
    if (!(T.Altezze(f) > 0)) stampa_riga(f);
  // A negative height at floor 1, as distinct from zero, also calls for row 0 of AltezzeVar.
  if (T.Altezze(1) < 0) stampa_riga(0);
}

void StampaAsteRet(FileUscita& out, bool SistInt, const TelaioRet& T, const SezioniTelaio& Sez) {
  const bool tr = T.TrattiRigidi != 0;
  // The right half of the heading follows the row layout of StampaPianiAsta: rigid lengths if
  // there are any, otherwise a second floor group, which a frame of one floor does not need.
  const char* gruppo1 = tr             ? "    tratto rigido"
                        : T.nPiani > 1 ? "  piano sez.  b     h    inerzia"
                                       : "";
  const char* secondo = T.nPiani > 1 ? "              m     m       m4  " : "";
  RigheVuote(out, 3);
  out.Riga("LUCI E SEZIONI DELLE TRAVI");
  out.Riga();
  out.Riga(std::string(" campata   luce  piano sez.  b     h    inerzia") + gruppo1);
  out.Riga(std::string("             m               m     m       m4  ") +
           (tr ? "  sin.(m)   des.(m)" : secondo));
  out.Riga();
  std::string riga;
  // The three tables share this cache, so a type used by beams, columns and foundation is
  // formatted once.
  CelleSezioni celle(Sez);
  for (int c = 1; c <= T.nPil - 1; ++c) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"### -">, T.Numerazione(c));
    FormattaEtichetta(riga, kModello<"###">, T.Numerazione(c + 1));
    FormattaNumero(riga, kModello<"  ##.##">, T.Luci(c));
    StampaPianiAsta(out, riga, T, celle, T.SezTravi, T.TrattiTravi, c);
  }
  RigheVuote(out, 3);
  out.Riga("SEZIONI DEI PILASTRI");
  out.Riga();
  out.Riga(std::string("pilastro         piano sez.  b     h    inerzia") + gruppo1);
  out.Riga(std::string("                             m     m       m4  ") +
           (tr ? "  inf.(m)   sup.(m)" : secondo));
  out.Riga();
  for (int c = 1; c <= T.nPil; ++c) {
    riga.clear();
    FormattaEtichetta(riga, kModello<"  ###          ">, T.Numerazione(c));
    StampaPianiAsta(out, riga, T, celle, T.SezPilastri, T.TrattiPilastri, c);
  }
  if (!T.Fondazione) return;
  // The foundation beam shows rigid lengths only for option 2, while beams and columns show them
  // for any value other than 0.
  const bool trf = T.TrattiRigidi == 2;
  RigheVuote(out, 3);
  out.Riga("CARATTERISTICHE DELLA TRAVE DI FONDAZIONE");
  out.Riga();
  out.Riga(std::string(" campata   luce        sez.  b     h    inerzia    B     K   ") +
           (trf ? "    tratto rigido" : ""));
  out.Riga(std::string(SistInt ? "             m               m     m       m4      m   N/cm3 "
                               : "             m               m     m       m4      m   kg/cm3") +
           (trf ? "  sin.(m)   des.(m)" : ""));
  out.Riga();
  for (int t = 0; t <= T.nPil; ++t) {
    riga.clear();
    StampaCampata(riga, t, T.nPil, T.Numerazione);
    // Spans 0 and nPil are the cantilevers, so the foundation uses the whole of Luci and the beams
    // only 1 to nPil - 1.
    FormattaNumero(riga, kModello<"  ##.##       ">, T.Luci(t));
    // The zero option stops the cells after the inertia, because B and K come next on this row and
    // the rigid lengths are added after them.
    StampaDatiSezione(riga, T.FondSez(t), celle, 0, 0, 0);
    FormattaNumero(riga, kModello<" ##.## ">, T.FondB(t));
    // The same soil gives a figure about ten times larger in N/cm3 than in kg/cm3, hence one
    // decimal less in the same six characters.
    FormattaNumero(riga, SistInt ? "####.#" : "###.##", T.FondK(t));
    if (trf) {
      for (int k = 1; k <= 2; ++k) {
        if (T.TrattiFond[k](t) == 0)
          riga += "    ----  ";
        else
          FormattaNumero(riga, kModello<"   ##.##  ">, T.TrattiFond[k](t));
      }
    }
    out.Riga(riga);
  }
}

void StampaSezioni(FileUscita& out, bool DefTag, const SezioniTelaio& Sez) {
  const int NTipiSez = Sez.NTipiSez;
  double massima = 0;
  for (int t = 1; t <= NTipiSez; ++t)
    if (Sez(t).I > massima) massima = Sez(t).I;
  // The largest inertia sets the decimals for the whole table, so all rows line up. A 0.30 x 0.50
  // m rectangle has 0.3 * 0.125 / 12 = 0.003125 m4, above the limit, and six decimals are enough;
  // if every type is below it, eight are used to keep significant digits.
  const bool grandi = massima > 0.0005;
  const char* area = grandi ? " ###.####" : " ##.#####";
  const char* inerzia = grandi ? " ###.######" : " ##.########";
  RigheVuote(out, 3);
  out.Riga("TABELLA DEI TIPI DI SEZIONE");
  out.Riga();
  out.Riga(std::string("                   b     h     area ") + (DefTag ? "   A/Chi " : "") +
           "   inerzia ");
  out.Riga(std::string("sezione  forma     m     m      m2  ") + (DefTag ? "     m2  " : "") +
           "      m4   ");
  out.Riga();
  std::string riga;
  for (int t = 1; t <= NTipiSez; ++t) {
    riga.clear();
    FormattaEtichetta(riga, kModello<" ###       ">, t);
    riga += Sez(t).FormaSez;
    if (Sez(t).FormaSez == "R") {
      FormattaNumero(riga, kModello<"    ##.## ">, Sez(t).B);
      FormattaNumero(riga, kModello<"##.##">, Sez(t).H);
    } else {
      riga += "     ----  ----";
    }
    FormattaNumero(riga, area, Sez(t).A);
    if (DefTag) FormattaNumero(riga, area, Sez(t).AChi);
    FormattaNumero(riga, inerzia, Sez(t).I);
    out.Riga(riga);
  }
}

// Each table depends on its own code being 1, so a scheme prints only the kinds of load it has.
// The lambdas share the string riga, which testata leaves holding the units line: each row must
// clear it before adding its label.
void StampaCarichiRet(FileUscita& out, bool SistInt, const TelaioRet& T, const TelaioGenerico& G,
                      const SchemaCaricoRet& C) {
  const SezioniTelaio& Sez = G.Sez;
  const int p = T.nPil;
  const bool fond = T.Fondazione;
  TabellaCarichi tab;
  // The foundation takes a cell like a floor, so a frame of 3 floors with foundation fills four
  // groups. The headings never show more than four, as longer rows wrap.
  tab.k = fond ? T.nPiani + 1 : T.nPiani;
  tab.g = tab.k < 4 ? tab.k : 4;
  tab.primo = fond ? 0 : 1;
  tab.inizio = fond ? 0 : 1;
  // Both pictures are 8 characters wide, like the dash cell used where no load can be given.
  const char* valore = SistInt ? "#####.# " : "####.## ";
  std::string riga;
  // The heading of one table, then its rows over `ultimo` + 1 - inizio bays or lines.
  auto testata = [&](const char* titolo, const char* etichetta, const char* gruppo,
                     const char* unita) {
    RigheVuote(out, 3);
    out.Riga(titolo);
    out.Riga();
    riga = etichetta;
    for (int i = 0; i < tab.g; ++i) riga += gruppo;
    out.Riga(riga);
    riga = "        ";
    for (int i = 0; i < tab.g; ++i) riga += unita;
    out.Riga(riga);
    out.Riga();
  };
  // Before a floor cell: the wrap to a continuation line every four floors.
  auto a_capo = [&](int f, bool estremo) {
    // With 6 floors the cells are 6 to 3 and then 2 and 1. End rows are exempt because they hold
    // only the floor 0 cell: with 4 floors, that cell would otherwise print the label alone and
    // move to a new line.
    if (f < T.nPiani && (T.nPiani - f) % 4 == 0 && !estremo) {
      out.Riga(riga);
      riga = "        ";
    }
  };
  auto fine_riga = [&] {
    out.Riga(riga);
    // Rows that can take more than one line are set apart by a blank one.
    if (tab.k > 4) out.Riga();
  };
  if (C.ConCarVert == 1) {
    testata("CARICHI VERTICALI", " campata", "   piano  carico",
            SistInt ? "           kN/m " : "            t/m ");
    const int ultimo = fond ? p : p - 1;
    for (int c = tab.inizio; c <= ultimo; ++c) {
      riga.clear();
      StampaCampata(riga, c, p, T.Numerazione);
      const bool sbalzo = c == 0 || c == p;
      for (int f = T.nPiani; f >= tab.primo; --f) {
        // Bays 0 and p are cantilevers of the foundation beam, with no beam on the floors above,
        // so just their floor 0 cell is printed.
        if (!(f == 0 || (c >= 1 && c <= p - 1))) continue;
        a_capo(f, sbalzo);
        riga += "  ";
        StampaPiano(riga, f);
        riga += " ";
        // The section type comes from the foundation at floor 0 and from the beams elsewhere;
        // dashes mark a bay with no member to load.
        const int s = f == 0 ? T.FondSez(c) : T.SezTravi(c, f);
        if (AstaPresente(s, Sez))
          FormattaNumero(riga, valore, f == 0 ? C.CarVertFond(c) : C.CarVertTravi(c, f));
        else
          riga += "   ---- ";
      }
      fine_riga();
    }
  }
  // Moments and vertical forces have the same layout: one matrix for the floors and one vector for
  // the foundation row, tips included.
  auto tabella_nodi = [&](const char* titolo, const char* gruppo, const char* unita,
                          const Matrice& Nodi, const Vettore& NodiFond) {
    testata(titolo, "pilastro", gruppo, unita);
    const int ultimo = fond ? p + 1 : p;
    for (int c = tab.inizio; c <= ultimo; ++c) {
      riga.clear();
      StampaRitto(riga, c, p, T.Numerazione);
      const bool punta = c == 0 || c == p + 1;
      for (int f = T.nPiani; f >= tab.primo; --f) {
        // The tips exist only at the foundation, so their rows skip the upper floors.
        if (!(f == 0 || (c >= 1 && c <= p))) continue;
        a_capo(f, punta);
        riga += "   ";
        StampaPiano(riga, f);
        // At a node with code "111" all three components are restrained, and the cell shows dashes
        // in place of a load.
        if (G.Nodi(NodoMaglia(p, c, f)).CodVincolo != "111")
          FormattaNumero(riga, valore, f == 0 ? NodiFond(c) : Nodi(c, f));
        else
          riga += "   ---- ";
      }
      fine_riga();
    }
  };
  if (C.ConMomNodi == 1)
    tabella_nodi("MOMENTI NEI NODI ", "   piano momento",
                 SistInt ? "           kNm  " : "            tm  ", C.MomNodi, C.MomNodiFond);
  if (C.ConForzeVert == 1)
    tabella_nodi("FORZE VERTICALI NEI NODI ", "   piano  forza ",
                 SistInt ? "            kN  " : "             t  ", C.ForzeVertNodi,
                 C.ForzeVertNodiFond);
  // The test is for exactly 1: a larger value is a number of modes, and the static part of such a
  // scheme prints no horizontal forces.
  if (C.ConForzeOriz == 1) {
    RigheVuote(out, 3);
    out.Riga("FORZE ORIZZONTALI");
    out.Riga();
    out.Riga("  traverso    forza");
    out.Riga(SistInt ? "                kN" : "                 t");
    out.Riga();
    for (int j = G.NTraversi; j >= 1; --j) {
      riga.clear();
      FormattaEtichetta(riga, kModello<"     ##    ">, j);
      FormattaNumero(riga, SistInt ? "######.#" : "#####.##", C.ForzeTraversi(j));
      out.Riga(riga);
    }
  }
}

void StampaMasseRet(FileUscita& out, int NTraversi, const Vettore& Masse) {
  StampaMasseTraversi(out, NTraversi, Masse, true);
}

}  // namespace qx
