/*
 * Writes the result tables of one finished solution as fixed-width text, and passes the member end
 * forces on to the result tables. StampaRisultatiGen runs the sections in report order; they only
 * read the solution, and share Campi to record values that do not fit. The restraint code of a
 * node decides where a component appears: '1' among the external supports, 'C' among the springs.
 * The pass over the supports also looks for unbalanced free directions, and its answer decides
 * whether the unbalance table follows.
 */
#include "plane_generic/RisultatiGen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "library/formato/FormattaNumero.h"
#include "library/formato/RigaNumeri.h"
#include "library/formato/RigheReport.h"

namespace qx {

namespace {

// Thirteen characters, the width of P2 in both unit systems, so that a component without a value
// keeps the columns aligned.
constexpr const char* kMancante = "         ----";
// An absolute limit, applied alike to forces and moments in the units of the report. The tests use
// >, so exactly 0.01 still counts as balanced.
constexpr double kSquilibrio = 0.01;

// The pictures of the tables, taken apart once.
constexpr ModelloNumero kNodo("###       "), kSpostamento("#####.###   "), kRotazione("#####.###"),
    kAsta("###   "), kNodoAzioni("###  "), kTraverso("  ###      "), kNodoTraverso("###");

// Pictures and headings chosen by the unit system.
struct Unita : UnitaReport {
  // The same force is a number about ten times larger in kN than in t, so SistInt gives up one
  // decimal for one more whole digit. The total width does not change: 13 characters for P2, 14
  // for PTrav.
  explicit Unita(bool SistInt)
      : UnitaReport(SistInt),
        F(Forza),
        P2(SistInt ? "   #######.##" : "   ######.###"),
        PTrav(SistInt ? " #######.##   " : " ######.###   ") {}
  ModelloNumero F;      // Forza
  ModelloNumero P2;     // "  " & Forza: nodal action tables
  ModelloNumero PTrav;  // Forza & "   ": traverso actions
};

// Equation 0 marks a component without an unknown: its displacement is 0 and Spost is not
// consulted.
double Componente(const Array<int>& Gdl, const Vettore& Spost, int i, int k) {
  const int e = Gdl(i, k);
  return e != 0 ? Spost(e) : 0.0;
}

// Here k counts from 1. Past the end of the code the result is '\0', which matches neither '1' nor
// 'C'.
char Carattere(const std::string& codice, int k) {
  return k <= static_cast<int>(codice.size()) ? codice[static_cast<std::size_t>(k - 1)] : '\0';
}

void StampaSpostamenti(FileUscita& out, CampiTraboccati& Campi, int NNodi, const Array<int>& Gdl,
                       const Vettore& Spost) {
  IntestazioneSezione(out, 2, "SPOSTAMENTI E ROTAZIONI DEI NODI",
                      "nodo         vx (mm)     vy (mm)   rotaz.x1000");
  RigaNumeri riga;
  for (int i = 1; i <= NNodi; ++i) {
    riga.Cancella();
    riga.Etichetta(kNodo, i);
    // The factor turns metres into millimetres, and for the rotation gives the x1000 of the
    // heading: 0.00125 prints as 1.250.
    riga.Numero(kSpostamento, 1000 * Componente(Gdl, Spost, i, 1), Campi);
    riga.Numero(kSpostamento, 1000 * Componente(Gdl, Spost, i, 2), Campi);
    riga.Numero(kRotazione, 1000 * Componente(Gdl, Spost, i, 3), Campi);
    out.Riga(riga.Vista());
  }
}

void StampaAzioniAste(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const Unita& u,
                      int NAste, const ForzeEstremita& F) {
  IntestazioneSezione(
      out, 3, "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE",
      SistInt ? "asta      M1 (kNm)   M2 (kNm)    V1 (kN)    V2 (kN)    N1 (kN)    N2 (kN)"
              : "asta      M1 (tm)    M2 (tm)     V1 (t)     V2 (t)     N1 (t)     N2 (t)");
  // This order must match the column headings above.
  const Vettore* az[6] = {&F.M1, &F.M2, &F.V1, &F.V2, &F.N1, &F.N2};
  RigaNumeri riga;
  for (int m = 1; m <= NAste; ++m) {
    riga.Cancella();
    riga.Etichetta(kAsta, m);
    for (int q = 0; q < 6; ++q) riga.Numero(u.F, (*az[q])(m), Campi);
    out.Riga(riga.Vista());
  }
}

void StampaVincoliElastici(FileUscita& out, CampiTraboccati& Campi, const Unita& u,
                           const TelaioGenerico& T, const AzioniNodi& A) {
  // The heading waits for the first node with a C, so a frame without springs prints no section at
  // all.
  bool primo = true;
  std::string riga;
  for (int i = 1; i <= T.NNodi; ++i) {
    const std::string& codice = T.Nodi(i).CodVincolo;
    if (codice.find('C') == std::string::npos) continue;
    if (primo) {
      IntestazioneSezione(out, 3, "AZIONI SUI VINCOLI ELASTICI", u.AzioniNodi);
      primo = false;
    }
    riga.clear();
    FormattaEtichetta(riga, kNodoAzioni, i);
    for (int k = 1; k <= 3; ++k) {
      if (Carattere(codice, k) == 'C')
        FormattaNumero(riga, u.P2, A.Molle(i, k), Campi);
      else
        riga += kMancante;
    }
    out.Riga(riga);
  }
}

// Whether component k of node i is free, not retained, and left out of balance.
bool Squilibrato(const ModelloTelaio& M, const AzioniNodi& A, int i, int k) {
  // Equations 1 to NGdlT belong to the traversi and 0 to components without an unknown, so the
  // first test leaves both out. On a traverso equation the residual of a single node is the force
  // it exchanges with the traverso, which StampaTraversi prints as a result and not as an error.
  return M.Gdl(i, k) > M.NGdlT && std::fabs(A.Squilibri(i, k)) > kSquilibrio;
}

// Actions on the supports; true when some free direction is left unbalanced.
bool StampaVincoliEsterni(FileUscita& out, CampiTraboccati& Campi, const Unita& u,
                          const TelaioGenerico& T, const ModelloTelaio& M, const AzioniNodi& A) {
  bool primo = true, squilibrio = false;
  std::string riga;
  for (int i = 1; i <= T.NNodi; ++i) {
    const std::string& codice = T.Nodi(i).CodVincolo;
    bool vincolato = false;
    for (int k = 1; k <= 3; ++k) vincolato = vincolato || Carattere(codice, k) == '1';
    if (vincolato) {
      if (primo) {
        IntestazioneSezione(out, 3, "AZIONI SUI VINCOLI ESTERNI", u.AzioniNodi);
        primo = false;
      }
      riga.clear();
      FormattaEtichetta(riga, kNodoAzioni, i);
    }
    // Nodes without supports go through this loop too: they print no line, but their free
    // directions count for the returned value. A 'C' component takes the same branch as a '0'.
    for (int k = 1; k <= 3; ++k) {
      if (Carattere(codice, k) == '1') {
        FormattaNumero(riga, u.P2, A.Vincoli(i, k), Campi);
      } else {
        if (vincolato) riga += kMancante;
        if (Squilibrato(M, A, i, k)) squilibrio = true;
      }
    }
    if (vincolato) out.Riga(riga);
  }
  return squilibrio;
}

void StampaSquilibrioNodi(FileUscita& out, CampiTraboccati& Campi, const Unita& u, int NNodi,
                          const ModelloTelaio& M, const AzioniNodi& A) {
  IntestazioneSezione(out, 2, "SQUILIBRIO NEI NODI", u.AzioniNodi);
  std::string riga;
  for (int i = 1; i <= NNodi; ++i) {
    bool squilibrato[4] = {false, false, false, false};
    bool alcuno = false;
    // All three components are judged before anything is written, because a node with only one out
    // of balance still gets a line, with dashes for the other two.
    for (int k = 1; k <= 3; ++k) {
      squilibrato[k] = Squilibrato(M, A, i, k);
      alcuno = alcuno || squilibrato[k];
    }
    if (!alcuno) continue;
    riga.clear();
    FormattaEtichetta(riga, kNodoAzioni, i);
    for (int k = 1; k <= 3; ++k)
      if (squilibrato[k])
        FormattaNumero(riga, u.P2, A.Squilibri(i, k), Campi);
      else
        riga += kMancante;
    out.Riga(riga);
  }
}

// The line of a traverso is built from an equation, not from its list: the first node of the list
// gives the horizontal equation, and every node that has this equation is printed in ascending
// order.
void StampaTraversi(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const Unita& u,
                    const TelaioGenerico& T, const ModelloTelaio& M, const AzioniNodi& A) {
  const int NNodi = T.NNodi, NTraversi = T.NTraversi, NGdlT = M.NGdlT;
  const Array<int>& Gdl = M.Gdl;
  const Array<int>& GruppiTraversi = T.GruppiTraversi;
  RigheVuote(out, 3);
  out.Riga("AZIONI SUI VINCOLI MUTUI (TRAVERSI ORIZZONTALI)");
  out.Riga();
  // The first node of each list and the largest list.
  std::vector<int> primoNodo(static_cast<std::size_t>(NTraversi) + 1, 0);
  int d = 0;
  // Walks the lists as LeggiTraversiGen stored them. The inner loop stops on the closing 0, and
  // the step after it reaches the first node of the next list.
  for (int g = 1, p = 1; g <= NTraversi; ++g) {
    int n = 0;
    primoNodo[static_cast<std::size_t>(g)] = GruppiTraversi(p);
    while (GruppiTraversi(p) != 0) {
      ++n;
      ++p;
    }
    ++p;
    d = std::max(d, n);
  }
  std::string riga = "traverso";
  // At most four pairs of columns, because the rows below wrap after four nodes.
  for (int c = std::min(d, 4); c > 0; --c)
    riga += SistInt ? "   nodo   Fx (kN)" : "   nodo   Fx (t) ";
  out.Riga(riga);
  out.Riga();
  // The nodes of each traverso equation in ascending node number (a counting sort).
  const int nEq = std::max(NGdlT, 0);
  // Nodes of equation e are counted at e + 1, so that after the running sums they occupy inizio[e]
  // up to, but not including, inizio[e + 1]. With nodes 1 and 3 on equation 1 and node 2 on
  // equation 2, the counts 0 0 2 1 become 0 0 2 3: equation 1 has positions 0 and 1, equation 2
  // has position 2.
  std::vector<int> inizio(static_cast<std::size_t>(nEq) + 2, 0), nodi;
  for (int i = 1; i <= NNodi; ++i) {
    const int e = Gdl(i, 1);
    if (e >= 1 && e <= nEq) ++inizio[static_cast<std::size_t>(e) + 1];
  }
  for (int e = 1; e <= nEq + 1; ++e)
    inizio[static_cast<std::size_t>(e)] += inizio[static_cast<std::size_t>(e) - 1];
  nodi.resize(static_cast<std::size_t>(inizio[static_cast<std::size_t>(nEq) + 1]));
  {
    // A copy to advance, since the printing loop still needs inizio unchanged.
    std::vector<int> pos(inizio.begin(), inizio.end() - 1);
    for (int i = 1; i <= NNodi; ++i) {
      const int e = Gdl(i, 1);
      if (e >= 1 && e <= nEq)
        nodi[static_cast<std::size_t>(pos[static_cast<std::size_t>(e)]++)] = i;
    }
  }
  for (int g = 1; g <= NTraversi; ++g) {
    riga.clear();
    FormattaEtichetta(riga, kTraverso, g);
    const int f = primoNodo[static_cast<std::size_t>(g)];
    const int e = f != 0 ? Gdl(f, 1) : 0;
    // Without a traverso equation the line carries only the traverso number, and the sum below is
    // taken as 0.
    const bool conEquazione = e >= 1 && e <= nEq;
    if (conEquazione) {
      int contatore = 0;
      for (int q = inizio[static_cast<std::size_t>(e)]; q < inizio[static_cast<std::size_t>(e) + 1];
           ++q) {
        const int i = nodi[static_cast<std::size_t>(q)];
        // The fifth node opens a continuation line and counts as its first: six nodes print as
        // four and two.
        if (++contatore == 5) {
          out.Riga(riga);
          riga = "           ";
          contatore = 1;
        }
        FormattaEtichetta(riga, kNodoTraverso, i);
        FormattaNumero(riga, u.PTrav, A.Squilibri(i, 1), Campi);
      }
    }
    out.Riga(riga);
    // A.Traversi is indexed by equation, not by the traverso number g.
    const double somma = conEquazione ? A.Traversi(e) : 0.0;
    if (std::fabs(somma) > kSquilibrio) {
      riga.clear();
      FormattaNumero(
          riga,
          SistInt ? "           squilibrio =######.## kN" : "           squilibrio =#####.### t",
          somma, Campi);
      out.Riga(riga);
    }
  }
}

}  // namespace

void StampaRisultatiGen(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int Caso,
                        const TelaioGenerico& T, const ModelloTelaio& M, const SoluzioneGen& Sol) {
  const Unita u(SistInt);
  StampaSpostamenti(out, Campi, T.NNodi, M.Gdl, Sol.Spost);
  StampaAzioniAste(out, Campi, SistInt, u, T.NAste, Sol.F);
  StampaVincoliElastici(out, Campi, u, T, Sol.Azioni);
  // The envelope stops here: square roots of summed squares have lost their signs, so they no
  // longer balance at a node and a residual would mean nothing.
  if (Caso < 0) return;
  if (StampaVincoliEsterni(out, Campi, u, T, M, Sol.Azioni))
    StampaSquilibrioNodi(out, Campi, u, T.NNodi, M, Sol.Azioni);
  if (T.NTraversi > 0) StampaTraversi(out, Campi, SistInt, u, T, M, Sol.Azioni);
}

void ScriviRisultatiGen(TabelleRisultati& Tab, const TelaioGenerico& T, const ForzeEstremita& F) {
  for (int i = 1; i <= T.NAste; ++i)
    TabelleOutput(Tab, 4,
                  {i,
                   T.Aste(i).Estremi[1],
                   T.Aste(i).Estremi[2],
                   {F.M1(i), F.M2(i), F.V1(i), F.V2(i), F.N1(i), F.N2(i)}});
}

}  // namespace qx
