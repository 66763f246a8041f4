/*
 * Prints the result tables of one solution and sends the member end forces to the result tables.
 * The printing steps share one matrix of nodal actions and change it as they go: the spring table
 * takes its forces out, the support table prints and zeroes the restrained entries, and what
 * remains is tested as unbalance at the nodes and along the traversi. Their order is therefore
 * part of the calculation. Equation numbers up to NGdlT belong to the traversi, higher ones to
 * single nodes, and 0 means no equation.
 */
#include "plane_generic/RisultatiGen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "library/formato/FormattaNumero.h"
#include "library/formato/RigheReport.h"

namespace qx {

namespace {

// Thirteen characters, the width of both P2 pictures, so a dashed entry keeps the columns in line.
constexpr const char* kMancante = "         ----";
constexpr double kSquilibrio = 0.01;

// The pictures of the tables, taken apart once.
constexpr ModelloNumero kNodo("###       "), kSpostamento("#####.###   "), kRotazione("#####.###"),
    kAsta("###   "), kNodoAzioni("###  "), kTraverso("  ###      "), kNodoTraverso("###");

// Pictures and headings chosen by the unit system.
struct Unita : UnitaReport {
  // In each pair the two pictures have the same total width and differ only in the decimals, two
  // for SI and three for technical units, so the table layout does not depend on the unit system.
  explicit Unita(bool SistInt)
      : UnitaReport(SistInt),
        F(Forza),
        P2(SistInt ? "   #######.##" : "   ######.###"),
        PTrav(SistInt ? " #######.##   " : " ######.###   ") {}
  ModelloNumero F;      // Forza
  ModelloNumero P2;     // "  " & Forza: nodal action tables
  ModelloNumero PTrav;  // Forza & "   ": traverso actions
};

// Equation 0 marks a direction without an unknown; its displacement is zero and Spost is not read
// for it.
double Componente(const Array<int>& Gdl, const Vettore& Spost, int i, int k) {
  const int e = Gdl(i, k);
  return e != 0 ? Spost(e) : 0.0;
}

// Counts from k = 1. Past the end of a short code it gives '\0', which is neither '1' nor 'C', so
// the direction is taken as free: for "1C", k = 3 returns '\0'.
char Carattere(const std::string& codice, int k) {
  return k <= static_cast<int>(codice.size()) ? codice[static_cast<std::size_t>(k - 1)] : '\0';
}

void StampaSpostamenti(FileUscita& out, CampiTraboccati& Campi, int NNodi, const Array<int>& Gdl,
                       const Vettore& Spost) {
  IntestazioneSezione(out, 2, "SPOSTAMENTI E ROTAZIONI DEI NODI",
                      "nodo         vx (mm)     vy (mm)   rotaz.x1000");
  std::string riga;
  for (int i = 1; i <= NNodi; ++i) {
    riga.clear();
    FormattaEtichetta(riga, kNodo, i);
    // The factor 1000 turns metres into millimetres and scales the rotations as the heading says:
    // 0.0025 prints as 2.500.
    FormattaNumero(riga, kSpostamento, 1000 * Componente(Gdl, Spost, i, 1), Campi);
    FormattaNumero(riga, kSpostamento, 1000 * Componente(Gdl, Spost, i, 2), Campi);
    FormattaNumero(riga, kRotazione, 1000 * Componente(Gdl, Spost, i, 3), Campi);
    out.Riga(riga);
  }
}

// The six vectors have to arrive in the order of the heading, M1, M2, V1, V2, N1, N2, since the
// loop only follows their position in az.
void StampaAzioniAste(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const Unita& u,
                      int NAste, const Vettore* az[6]) {
  IntestazioneSezione(
      out, 3, "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE",
      SistInt ? "asta      M1 (kNm)   M2 (kNm)    V1 (kN)    V2 (kN)    N1 (kN)    N2 (kN)"
              : "asta      M1 (tm)    M2 (tm)     V1 (t)     V2 (t)     N1 (t)     N2 (t)");
  std::string riga;
  for (int m = 1; m <= NAste; ++m) {
    riga.clear();
    FormattaEtichetta(riga, kAsta, m);
    for (int q = 0; q < 6; ++q) FormattaNumero(riga, u.F, (*az[q])(m), Campi);
    out.Riga(riga);
  }
}

// The heading waits for the first node with a 'C' in its code, so a frame without springs prints
// no table at all.
void StampaVincoliElastici(FileUscita& out, CampiTraboccati& Campi, const Unita& u, int NNodi,
                           const Array<std::string>& CodVincolo, const Matrice& CostElastiche,
                           const Array<int>& Gdl, const Vettore& Spost, Matrice& AzioniNodi) {
  bool primo = true;
  std::string riga;
  for (int i = 1; i <= NNodi; ++i) {
    const std::string& codice = CodVincolo(i);
    if (codice.find('C') == std::string::npos) continue;
    if (primo) {
      IntestazioneSezione(out, 3, "AZIONI SUI VINCOLI ELASTICI", u.AzioniNodi);
      primo = false;
    }
    riga.clear();
    FormattaEtichetta(riga, kNodoAzioni, i);
    for (int k = 1; k <= 3; ++k) {
      if (Carattere(codice, k) == 'C') {
        const double f = CostElastiche(i, k) * Componente(Gdl, Spost, i, k);
        FormattaNumero(riga, u.P2, f, Campi);
        // Takes the spring's share out of the nodal action before the balance is tested. With
        // stiffness 2000 and displacement 0.003 the force is 6, and an entry of 10 becomes 4.
        AzioniNodi(i, k) -= f;
      } else {
        riga += kMancante;
      }
    }
    out.Riga(riga);
  }
}

// Actions on the supports; true when some free direction is left unbalanced.
bool StampaVincoliEsterni(FileUscita& out, CampiTraboccati& Campi, const Unita& u, int NNodi,
                          int NGdlT, const Array<std::string>& CodVincolo, const Array<int>& Gdl,
                          Matrice& AzioniNodi) {
  bool primo = true, squilibrio = false;
  std::string riga;
  for (int i = 1; i <= NNodi; ++i) {
    const std::string& codice = CodVincolo(i);
    bool vincolato = false;
    // One '1' in any direction gives the node a row; its directions without a '1' show dashes.
    for (int k = 1; k <= 3; ++k) vincolato = vincolato || Carattere(codice, k) == '1';
    if (vincolato) {
      if (primo) {
        IntestazioneSezione(out, 3, "AZIONI SUI VINCOLI ESTERNI", u.AzioniNodi);
        primo = false;
      }
      riga.clear();
      FormattaEtichetta(riga, kNodoAzioni, i);
    }
    for (int k = 1; k <= 3; ++k) {
      if (Carattere(codice, k) == '1') {
        FormattaNumero(riga, u.P2, AzioniNodi(i, k), Campi);
        // Once printed, the support action is removed, so that neither the unbalance test nor the
        // traverso sums count it again.
        AzioniNodi(i, k) = 0;
      } else {
        if (vincolato) riga += kMancante;
        // Only equations above NGdlT are tested here. With NGdlT = 2, a residual on equation 2 is
        // left to StampaTraversi, one on equation 3 sets the flag, and a direction with equation 0
        // is ignored.
        if (Gdl(i, k) > NGdlT && std::fabs(AzioniNodi(i, k)) > kSquilibrio) squilibrio = true;
      }
    }
    if (vincolato) out.Riga(riga);
  }
  return squilibrio;
}

// Called only when StampaVincoliEsterni has found an unbalance, so the heading is always followed
// by at least one row.
void StampaSquilibrioNodi(FileUscita& out, CampiTraboccati& Campi, const Unita& u, int NNodi,
                          int NGdlT, const Array<int>& Gdl, const Matrice& AzioniNodi) {
  IntestazioneSezione(out, 2, "SQUILIBRIO NEI NODI", u.AzioniNodi);
  std::string riga;
  for (int i = 1; i <= NNodi; ++i) {
    bool squilibrato[4] = {false, false, false, false};
    bool alcuno = false;
    for (int k = 1; k <= 3; ++k) {
      // This has to stay the same test as in StampaVincoliEsterni. The restrained directions drop
      // out by themselves because their entries are already zero.
      squilibrato[k] = Gdl(i, k) > NGdlT && std::fabs(AzioniNodi(i, k)) > kSquilibrio;
      alcuno = alcuno || squilibrato[k];
    }
    if (!alcuno) continue;
    riga.clear();
    FormattaEtichetta(riga, kNodoAzioni, i);
    for (int k = 1; k <= 3; ++k)
      if (squilibrato[k])
        FormattaNumero(riga, u.P2, AzioniNodi(i, k), Campi);
      else
        riga += kMancante;
    out.Riga(riga);
  }
}

// Each row lists the horizontal actions of the nodes that share the horizontal equation of the
// traverso's first node. The nodes are found through Gdl, not by walking the list again. The sum
// of the row is the unbalance of the whole traverso.
void StampaTraversi(FileUscita& out, CampiTraboccati& Campi, bool SistInt, const Unita& u,
                    int NNodi, int NTraversi, int NGdlT, const Array<int>& GruppiTraversi,
                    const Array<int>& Gdl, const Matrice& AzioniNodi) {
  RigheVuote(out, 3);
  out.Riga("AZIONI SUI VINCOLI MUTUI (TRAVERSI ORIZZONTALI)");
  out.Riga();
  // The first node of each list and the largest list.
  std::vector<int> primoNodo(static_cast<std::size_t>(NTraversi) + 1, 0);
  int d = 0;
  // GruppiTraversi holds the lists one after the other, each closed by a 0. For 3 7 0 4 0 the
  // first nodes are 3 and 4, the lengths 2 and 1, and d becomes 2. An empty list leaves 0 as its
  // first node.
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
  // The heading repeats once per node column, up to the four that fit on a line.
  for (int c = std::min(d, 4); c > 0; --c)
    riga += SistInt ? "   nodo   Fx (kN)" : "   nodo   Fx (t) ";
  out.Riga(riga);
  out.Riga();
  // The nodes of each traverso equation in ascending node number (a counting sort).
  const int nEq = std::max(NGdlT, 0);
  // Counts are stored one place ahead, so that the running sum turns them into start positions. If
  // nodes 1, 2, 3 have equations 2, 1, 2, the counts 0 0 1 2 become 0 0 1 3: equation 1 owns
  // position 0 (node 2) and equation 2 owns positions 1 and 2 (nodes 1 and 3).
  std::vector<int> inizio(static_cast<std::size_t>(nEq) + 2, 0), nodi;
  for (int i = 1; i <= NNodi; ++i) {
    const int e = Gdl(i, 1);
    if (e >= 1 && e <= nEq) ++inizio[static_cast<std::size_t>(e) + 1];
  }
  for (int e = 1; e <= nEq + 1; ++e)
    inizio[static_cast<std::size_t>(e)] += inizio[static_cast<std::size_t>(e) - 1];
  nodi.resize(static_cast<std::size_t>(inizio[static_cast<std::size_t>(nEq) + 1]));
  {
    // The filling advances these positions, while inizio must stay intact to bound each group in
    // the printing loop.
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
    double somma = 0;
    const int f = primoNodo[static_cast<std::size_t>(g)];
    // An empty list, or a first node without a traverso equation, leaves the row with its number
    // alone and a zero sum.
    const int e = f != 0 ? Gdl(f, 1) : 0;
    if (e >= 1 && e <= nEq) {
      int contatore = 0;
      for (int q = inizio[static_cast<std::size_t>(e)]; q < inizio[static_cast<std::size_t>(e) + 1];
           ++q) {
        const int i = nodi[static_cast<std::size_t>(q)];
        // The fifth node closes the line and becomes the first of the next, hence the restart from
        // 1: nine nodes print as 4, 4 and 1.
        if (++contatore == 5) {
          out.Riga(riga);
          // Eleven blanks, the width of the kTraverso label, keep the continuation under the first
          // line.
          riga = "           ";
          contatore = 1;
        }
        somma += AzioniNodi(i, 1);
        FormattaEtichetta(riga, kNodoTraverso, i);
        FormattaNumero(riga, u.PTrav, AzioniNodi(i, 1), Campi);
      }
    }
    out.Riga(riga);
    // Actions that the nodes exchange through the traverso cancel in the sum; what is left over is
    // printed as unbalance.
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

// The order of the calls matters: springs are subtracted first, then supports are printed and
// zeroed, and only then are the residuals meaningful. The modal envelope stops after the springs,
// because SRSS values have lost their signs and cannot be balanced.
void StampaRisultatiGen(FileUscita& out, CampiTraboccati& Campi, bool SistInt, int Caso, int NNodi,
                        int NAste, int NTraversi, int NGdlT, const Array<std::string>& CodVincolo,
                        const Matrice& CostElastiche, const Array<int>& GruppiTraversi,
                        const Array<int>& Gdl, const Vettore& Spost, const ForzeEstremita& F,
                        Matrice& AzioniNodi) {
  const Unita u(SistInt);
  StampaSpostamenti(out, Campi, NNodi, Gdl, Spost);
  const Vettore* az[6] = {&F.M1, &F.M2, &F.V1, &F.V2, &F.N1, &F.N2};
  StampaAzioniAste(out, Campi, SistInt, u, NAste, az);
  StampaVincoliElastici(out, Campi, u, NNodi, CodVincolo, CostElastiche, Gdl, Spost, AzioniNodi);
  if (Caso < 0) return;
  if (StampaVincoliEsterni(out, Campi, u, NNodi, NGdlT, CodVincolo, Gdl, AzioniNodi))
    StampaSquilibrioNodi(out, Campi, u, NNodi, NGdlT, Gdl, AzioniNodi);
  if (NTraversi > 0)
    StampaTraversi(out, Campi, SistInt, u, NNodi, NTraversi, NGdlT, GruppiTraversi, Gdl,
                   AzioniNodi);
}

// Members go out in ascending number with the forces exactly as F holds them; nothing is converted
// or rounded here.
void ScriviRisultatiGen(TabelleRisultati& Tab, const Array<int>& Estremi, int NAste,
                        const ForzeEstremita& F) {
  for (int i = 1; i <= NAste; ++i)
    TabelleOutput(Tab, 4, i, Estremi(i, 1), Estremi(i, 2), F.M1(i), F.M2(i), F.V1(i), F.V2(i),
                  F.N1(i), F.N2(i));
}

}  // namespace qx
