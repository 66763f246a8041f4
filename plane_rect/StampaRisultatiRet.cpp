/*
 * Prints the solution of one load case as report tables and sends the same end forces as records
 * to the result tables. StampaRisultatiRet puts the node displacements first, then beams, columns
 * and foundation beam, and checks the equilibrium last. ScriviRisultatiRet walks the members in
 * the same order, by bay or column line and from the top floor down. AstaPresente decides in both
 * whether a member exists: an absent one shows dashes in the report and leaves no record. Frame,
 * results and solution are only read here, so they must be complete before either function is
 * called.
 */
#include "plane_rect/StampaRisultatiRet.h"

#include <array>
#include <cmath>

#include "library/dati/TestoDati.h"
#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"
#include "plane_rect/NumerazioneMaglia.h"
#include "plane_rect/StampeDatiRet.h"

namespace qx {

namespace {

// Four values of a present member, or four dash cells; ends the line.
void StampaQuattro(FileUscita& out, CampiTraboccati& Campi, RigaNumeri& riga, bool presente,
                   const ModelloNumero& pict, const std::array<double, 4>& valori) {
  if (presente) {
    for (double v : valori) riga.Numero(pict, v, Campi);
  } else {
    // The dashes fill 56 characters, the width of four 14-character number fields, so the lines
    // stay aligned.
    riga.Testo("        -----         -----         -----         ----- ");
  }
  out.Riga(riga.Vista());
}

void StampaSpostamentiNodi(FileUscita& out, CampiTraboccati& Campi, const TelaioRet& T,
                           const SoluzioneRet& Sol) {
  const int p = T.nPil;
  const bool fond = T.Fondazione;
  RigheVuote(out, 3);
  out.Riga("SPOSTAMENTO VERTICALE E ROTAZIONE DEI NODI");
  out.Riga();
  out.Riga(std::string("pilastro    piano    vy (mm)   rotaz.x1000") +
           (T.nPiani > 1 ? "    piano    vy (mm)   rotaz.x1000" : ""));
  out.Riga();
  // Equation number 0 means that the component has no unknown, so its displacement is zero and
  // Spost is not read. The factor 1000 turns metres into millimetres and radians into thousandths:
  // 0.0035 prints as 3.500.
  auto valore = [&](int n, int k) {
    const int e = Sol.M.Gdl(n, k);
    return e != 0 ? 1000 * Sol.Spost(e) : 0.0;
  };
  RigaNumeri riga;
  // The tips 0 and p + 1 are the free ends of the foundation beam, so they are listed only when
  // there is one.
  for (int c = fond ? 0 : 1; c <= (fond ? p + 1 : p); ++c) {
    riga.Cancella();
    StampaRitto(riga, c, p, T.Numerazione);
    const bool punta = c == 0 || c == p + 1;
    // A tip has a node at floor 0 only. Without a foundation the list stops at floor 1, leaving
    // out the base nodes.
    for (int f = punta ? 0 : T.nPiani; f >= (fond ? 0 : 1); --f) {
      // Two floors share a line: with 5 floors the pairs are 5-4 and 3-2, and 1 starts the third
      // line, beside floor 0 if there is a foundation. The eight blanks replace the column line
      // label.
      if (!punta && f < T.nPiani && (T.nPiani - f) % 2 == 0) {
        out.Riga(riga.Vista());
        riga.Cancella();
        riga.Testo("        ");
      }
      const int n = NodoMaglia(p, c, f);
      riga.Testo("    ");
      StampaPiano(riga, f);
      riga.Numero(kModello<"   ####.###    ">, valore(n, 2), Campi);
      riga.Numero(kModello<"####.###   ">, valore(n, 3), Campi);
    }
    out.Riga(riga.Vista());
    out.Riga();
  }
}

// Equations up to NGdlT belong to the traversi, whose unbalance is checked on the whole traverso
// and not node by node. The comparison also drops components with equation number 0, where a
// residual is a support reaction. The tolerance 0.01 applies to the figures in the units of the
// report, whichever system is in use.
bool FuoriEquilibrio(const SoluzioneRet& Sol, int n, int k) {
  return Sol.M.Gdl(n, k) > Sol.M.NGdlT && std::fabs(Sol.Azioni.Squilibri(n, k)) > 0.01;
}

void StampaSquilibri(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const TelaioRet& T,
                     const SoluzioneRet& Sol) {
  const int p = T.nPil;
  bool nodi = false;
  // The scan only decides whether the table is needed and stops at the first hit. Component k is
  // character k - 1 of the restraint code, and here it counts only if that character is '0'.
  for (int n = 1; n <= Sol.G.NNodi && !nodi; ++n)
    for (int k = 1; k <= 3 && !nodi; ++k)
      nodi = FuoriEquilibrio(Sol, n, k) &&
             Sol.G.Nodi(n).CodVincolo[static_cast<std::size_t>(k - 1)] == '0';
  std::string riga;
  if (nodi) {
    RigheVuote(out, 2);
    out.Riga("SQUILIBRIO NEI NODI");
    out.Riga();
    out.Riga(SistInt ? "pilastro  piano        Fx (KN)      Fy (kN)      M (kNm)"
                     : "pilastro  piano        Fx (t)       Fy (t)       M (tm)");
    out.Riga();
    for (int n = 1; n <= Sol.G.NNodi; ++n) {
      if (!FuoriEquilibrio(Sol, n, 1) && !FuoriEquilibrio(Sol, n, 2) && !FuoriEquilibrio(Sol, n, 3))
        continue;
      // This inverts the node numbering of the mesh: nodes 1 to p + 2 are the foundation row with
      // its two tips, then come p nodes per floor. With p = 3, node 7 gives f = (7 - 3) / 3 = 1
      // and c = 7 - 3 - 2 = 2, the second column line of floor 1. It must stay in step with
      // NodoMaglia.
      const int f = n <= p + 2 ? 0 : (n - 3) / p;
      const int c = n <= p + 2 ? n - 1 : n - f * p - 2;
      riga.clear();
      StampaRitto(riga, c, p, T.Numerazione);
      StampaPiano(riga, f);
      for (int k = 1; k <= 3; ++k) {
        // A row is printed when at least one component is out of balance; the others show dashes,
        // 13 characters wide like the number fields.
        if (FuoriEquilibrio(Sol, n, k))
          FormattaNumero(riga, SistInt ? kModello<"    ######.##"> : kModello<"    #####.###">,
                         Sol.Azioni.Squilibri(n, k), Campi);
        else
          riga += "         ----";
      }
      out.Riga(riga);
    }
  }
  // The unbalance of traverso t, the sum on its equation t (every traverso of the mesh has one).
  auto squilibrio = [&](int t) { return t <= Sol.M.NGdlT ? Sol.Azioni.Traversi(t) : 0.0; };
  // As for the nodes, a first pass finds out whether there is anything to print, so a balanced
  // frame gets no heading.
  bool traversi = false;
  for (int t = 1; t <= Sol.G.NTraversi && !traversi; ++t)
    traversi = std::fabs(squilibrio(t)) > 0.01;
  if (!traversi) return;
  RigheVuote(out, 2);
  out.Riga("SQUILIBRIO NEI TRAVERSI ORIZZONTALI");
  out.Riga();
  out.Riga(SistInt ? "traverso    squilibrio (kN)" : "traverso    squilibrio (t)");
  out.Riga();
  for (int t = Sol.G.NTraversi; t >= 1; --t) {
    const double s = squilibrio(t);
    if (!(std::fabs(s) > 0.01)) continue;
    riga.clear();
    FormattaEtichetta(riga, kModello<"  ###       ">, t);
    FormattaNumero(riga, SistInt ? kModello<"######.##"> : kModello<"#####.###">, s, Campi);
    out.Riga(riga);
  }
}

int Etichetta(double numerazione) {
  return static_cast<int>(InteroPari(numerazione));  // plan numbers are whole, 16-bit
}

}  // namespace

void StampaRisultatiRet(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int CodiceCaso,
                        const TelaioRet& T, const SezioniTelaio& Sez, const RisultatiRet& R,
                        const SoluzioneRet& Sol) {
  const int p = T.nPil;
  const ModelloNumero& pict = SistInt ? kModello<"   #######.## "> : kModello<"   ######.### ">;
  const char* unita_travi =
      SistInt ? "                 sinistra (kNm) destra (kNm) sinistra (kN)  destra (kN)"
              : "                 sinistra (tm)  destra (tm)  sinistra (t)   destra (t)";
  if (CodiceCaso >= 0) StampaSpostamentiNodi(out, Campi, T, Sol);
  RigheVuote(out, 3);
  out.Riga("CARATTERISTICHE DI SOLLECITAZIONE NELLE TRAVI");
  out.Riga();
  out.Riga(" campata  piano    momento a     momento a     taglio a      taglio a");
  out.Riga(unita_travi);
  // Each row begins with the labels of its bay or column line, the same for all its floors.
  RigaNumeri riga, inizio;
  // A frame with a single column line has no bays, and the table then keeps only its heading.
  for (int b = 1; b <= p - 1; ++b) {
    out.Riga();
    inizio.Cancella();
    inizio.Etichetta(kModello<"### -">, T.Numerazione(b));
    inizio.Etichetta(kModello<"###   ">, T.Numerazione(b + 1));
    for (int f = T.nPiani; f >= 1; --f) {
      riga.Cancella();
      riga.Testo(inizio.Vista());
      riga.Etichetta(kModello<"##">, f);
      StampaQuattro(out, Campi, riga, AstaPresente(T.SezTravi(b, f), Sez), pict,
                    {R.MsinTravi(b, f), R.MdesTravi(b, f), R.VsinTravi(b, f), R.VdesTravi(b, f)});
    }
  }
  RigheVuote(out, 3);
  out.Riga("CARATTERISTICHE DI SOLLECITAZIONE NEI PILASTRI");
  out.Riga();
  out.Riga(" pilastro piano    momento       momento        taglio       sforzo");
  out.Riga(SistInt ? "                  sup. (kNm)    inf. (kNm)       (kN)     normale (kN)"
                   : "                  sup. (tm)     inf. (tm)        (t)      normale (t)");
  for (int c = 1; c <= p; ++c) {
    out.Riga();
    inizio.Cancella();
    inizio.Etichetta(kModello<"   ###     ">, T.Numerazione(c));
    for (int f = T.nPiani; f >= 1; --f) {
      riga.Cancella();
      riga.Testo(inizio.Vista());
      riga.Etichetta(kModello<"##">, f);
      StampaQuattro(
          out, Campi, riga, AstaPresente(T.SezPilastri(c, f), Sez), pict,
          {R.MsupPilastri(c, f), R.MinfPilastri(c, f), R.VPilastri(c, f), R.SforzoPilastri(c, f)});
    }
  }
  if (T.Fondazione) {
    RigheVuote(out, 3);
    out.Riga("CARATTERISTICHE DI SOLLECITAZIONE NELLA TRAVE DI FONDAZIONE");
    out.Riga();
    out.Riga(" campata           momento a     momento a     taglio a      taglio a");
    out.Riga(unita_travi);
    // With p = 3 the tronchi are 0 to 3: left cantilever, bays 1-2 and 2-3, right cantilever.
    for (int t = 0; t <= p; ++t) {
      riga.Cancella();
      if (t == 0) {
        // The label takes 13 characters, as much as the two line numbers of an inner tronco and as
        // the labels plus floor of a beam row, so the values fall in the same columns.
        riga.Testo(" sb.sin      ");
      } else if (t == p) {
        riga.Testo(" sb.des      ");
      } else {
        riga.Etichetta(kModello<"### -">, T.Numerazione(t));
        riga.Etichetta(kModello<"###     ">, T.Numerazione(t + 1));
      }
      StampaQuattro(out, Campi, riga, AstaPresente(T.FondSez(t), Sez), pict,
                    {R.MsinFond(t), R.MdesFond(t), R.VsinFond(t), R.VdesFond(t)});
    }
  }
  // Values combined over the modes by root sum of squares have lost their signs and do not balance
  // at a node, so an equilibrium check makes sense only for a single solution.
  if (CodiceCaso >= 0) StampaSquilibri(out, Campi, SistInt, T, Sol);
}

void ScriviRisultatiRet(TabelleRisultati& Tab, const TelaioRet& T, const SezioniTelaio& Sez,
                        const RisultatiRet& R) {
  const int p = T.nPil;
  for (int b = 1; b <= p - 1; ++b)
    for (int f = T.nPiani; f >= 1; --f)
      if (AstaPresente(T.SezTravi(b, f), Sez))
        TabelleOutput(
            Tab, 2,
            {Etichetta(T.Numerazione(b)),
             Etichetta(T.Numerazione(b + 1)),
             f,
             {R.MsinTravi(b, f), R.MdesTravi(b, f), R.VsinTravi(b, f), R.VdesTravi(b, f)}});
  // A column stands on one line, so the second label of its record is 0.
  for (int c = 1; c <= p; ++c)
    for (int f = T.nPiani; f >= 1; --f)
      if (AstaPresente(T.SezPilastri(c, f), Sez))
        TabelleOutput(Tab, 3,
                      {Etichetta(T.Numerazione(c)),
                       0,
                       f,
                       {R.MsupPilastri(c, f), R.MinfPilastri(c, f), R.VPilastri(c, f),
                        R.SforzoPilastri(c, f)}});
  if (!T.Fondazione) return;
  for (int t = 0; t <= p; ++t) {
    if (!AstaPresente(T.FondSez(t), Sez)) continue;
    const bool sbalzo = t == 0 || t == p;
    TabelleOutput(Tab, 2,
                  {sbalzo ? 0 : Etichetta(T.Numerazione(t)),
                   sbalzo ? 0 : Etichetta(T.Numerazione(t + 1)),
                   0,
                   {R.MsinFond(t), R.MdesFond(t), R.VsinFond(t), R.VdesFond(t)}});
  }
}

}  // namespace qx
