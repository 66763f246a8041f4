#include "library/dati/LeggiAste.h"

#include <cmath>

#include "library/base/TestoNumero.h"
#include "library/dati/TestoDati.h"

namespace qx {

namespace {

constexpr int kMaxEstremi = 8;

bool CodiceAsta(const std::string& t) {
  TipoAsta tipo;
  return TipoAstaDaCodice(t, tipo);
}

std::string SenzaSpazi(const std::string& t) {
  std::size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  std::size_t b = t.find_last_not_of(' ');
  return t.substr(a, b - a + 1);
}

// One member record as read, before it is checked.
struct RecordAsta {
  std::string tipo;
  int n = 2;                         // end nodes read
  double estremi[kMaxEstremi] = {};  // ends not read stay 0
  double sezione = 0;
};

// Type, end nodes and section of one member in either layout.
void LeggiTestaAsta(StatoLettura& S, RecordAsta& r) {
  std::string campo;
  LeggiDato(S, campo);
  std::string t = SenzaSpazi(Maiuscolo(campo));
  if (t == "R") t = "TR";
  if (CodiceAsta(t)) {
    r.tipo = t;
    r.n = t == "Q8" ? 8 : 2;
    for (int k = 0; k < r.n; ++k) LeggiNumero(S, r.estremi[k]);
    LeggiNumero(S, r.sezione);
    return;
  }
  // Node first: node, node, type, section; the type keeps its trailing blanks.
  r.n = 2;
  NumeroDelCampo(S, t, r.estremi[0]);
  LeggiNumero(S, r.estremi[1]);
  LeggiDato(S, r.tipo);
  LeggiNumero(S, r.sezione);
  r.tipo = Maiuscolo(r.tipo);
  if (r.tipo == "R") r.tipo = "TR";
}

// The first end of the member that is not a node 1..nodi, or -1.
int EstremoInammissibile(const RecordAsta& r, double nodi) {
  int n = r.tipo == "Q8" ? kMaxEstremi : 2;  // a "Q8" read node first lacks ends 3 to 8
  // Ends that were not read are 0, so a "Q8" with two good nodes and no others is refused at index
  // 2, its third end.
  for (int k = 0; k < n; ++k) {
    double v = r.estremi[k];
    // Written as a negation so that a NaN is refused as well. With 10 nodes, the ends 0, 11 and
    // 2.5 all fail.
    if (!(v >= 1 && v <= nodi && v == std::floor(v))) return k;
  }
  return -1;
}

}  // namespace

void LeggiAste(StatoLettura& S, int NNodi, int NAste, int NTipiSez, Array<Asta>& Aste,
               bool& AsteWinkler, bool& AsteTrattiRigidi) {
  AsteWinkler = false;
  AsteTrattiRigidi = false;
  double n_aste = InteroPari(NAste);
  if (!(n_aste >= 1)) return;
  int ultima = n_aste > 32767 ? 32767 : static_cast<int>(n_aste);
  Assert(ultima <= Aste.Hi1(), "member table smaller than the number of members");
  double nodi = InteroPari(NNodi);
  double sezioni = InteroPari(NTipiSez);
  std::string eco;  // one buffer for every member's echo lines
  for (int c = 1; c <= ultima; ++c) {
    RecordAsta r;
    LeggiTestaAsta(S, r);

    eco.clear();
    AccodaEco(S, eco, "asta ", c, "      estremi: ");
    for (int k = 0; k < r.n; ++k) AccodaEco(S, eco, "-", r.estremi[k]);
    AggiungiEco(S.eco, eco);
    RigaEco(S, eco, "asta tipo \"", r.tipo, "\"       sezione tipo ", r.sezione);

    Asta& a = Aste(c);
    if (!TipoAstaDaCodice(r.tipo, a.Tipo))
      InterrompiLettura(
          "Esecuzione interrotta: Il codice che identifica il tipo di asta per l'asta " +
          TestoNumeroMessaggio(c) + " non è ammissibile");
    double s = InteroPari(r.sezione);
    if (s > sezioni || s < 1)
      InterrompiLettura("Esecuzione interrotta: Tipo di sezione inaccettabile per la trave " +
                        TestoNumeroMessaggio(c));
    int k = EstremoInammissibile(r, nodi);
    if (k >= 0)
      InterrompiLettura("Esecuzione interrotta: Nodo " + TestoNumeroMessaggio(r.estremi[k]) +
                        " inaccettabile come estremo dell'asta " + TestoNumeroMessaggio(c));
    for (int j = 1; j <= r.n; ++j)
      a.Estremi[static_cast<std::size_t>(j)] = static_cast<int>(r.estremi[j - 1]);
    a.SezAsta = static_cast<int>(s);

    if (SuSuolo(a.Tipo)) {
      AsteWinkler = true;
      LeggiNumero(S, a.Bw);
      LeggiNumero(S, a.Kw);
      AggiungiEco(S.eco, "   asta su suolo alla Winkler    B = " + TestoNumero(a.Bw, S.sep) +
                             "   K = " + TestoNumero(a.Kw, S.sep));
      // A soil of no width or no stiffness (or a negative one) is no soil.
      if (!(a.Bw > 0 && a.Kw > 0))
        InterrompiLettura(
            "Esecuzione interrotta: Larghezza B o costante K del suolo non positive per la "
            "trave " +
            TestoNumeroMessaggio(c));
    }
    if (ConTrattiRigidi(a.Tipo)) {
      AsteTrattiRigidi = true;
      LeggiNumero(S, a.Tratti[1]);
      LeggiNumero(S, a.Tratti[2]);
      AggiungiEco(S.eco, "   asta con tratti rigidi       sl = " + TestoNumero(a.Tratti[1], S.sep) +
                             "  tl = " + TestoNumero(a.Tratti[2], S.sep));
      if (a.Tratti[1] < 0 || a.Tratti[2] < 0)
        InterrompiLettura("Esecuzione interrotta: Tratto rigido negativo per la trave " +
                          TestoNumeroMessaggio(c));
    }
  }
}

}  // namespace qx
