#include "plane_rect/LettoreCarichiRet.h"

#include "library/base/TestoNumero.h"
#include "library/dati/LeggiRecordComuni.h"
#include "library/formato/FormattaNumero.h"
#include "plane_rect/NumerazioneMaglia.h"

namespace qx {

namespace {

// A beam or tronco whose section has no inertia (a tie of area only) cannot carry the
// fixed-end moments of a load: a load other than 0 on it is refused, naming its place
// (`posto()`, made only then).
template <class Posto>
void ControllaCaricoSostenibile(double py, double I, const Posto& posto) {
  if (py == 0 || I != 0) return;
  InterrompiLettura("Esecuzione interrotta: " + posto() + "carico py" + TestoNumeroMessaggio(py) +
                    "  non accettabile su una trave di inerzia nulla");
}

// The nodal block of moments or vertical forces: floor nodes from the top floor down, then
// the foundation nodes. `simbolo` is "M = " or "Fy = ".
void LeggiBloccoNodi(StatoLettura& S, const TelaioRet& T, const Array<Nodo>& NodiModello,
                     const char* simbolo, Matrice& Nodi, Vettore& NodiFond) {
  const int p = T.nPil;
  std::string eco;  // one buffer for every node's echo line
  for (int i = T.nPiani; i >= 1; --i) {
    for (int j = 1; j <= p; ++j) {
      if (NodiModello(NodoMaglia(p, j, i)).CodVincolo == "111") continue;
      LeggiNumero(S, Nodi(j, i));
      RigaEco(S, eco, "pilastro ", T.Numerazione(j), "   piano ", i, "   ", simbolo, Nodi(j, i));
    }
  }
  if (!T.Fondazione) return;
  for (int t = 0; t <= p + 1; ++t) {
    if (NodiModello(NodoMaglia(p, t, 0)).CodVincolo == "111") continue;
    LeggiNumero(S, NodiFond(t));
    const std::string etichetta = t == 0       ? std::string("estr.sin ")
                                  : t == p + 1 ? std::string("estr.des ")
                                               : FormattaEtichetta(" ####   ", T.Numerazione(t));
    AggiungiEco(S.eco, "trave di fondazione, nodo " + etichetta + simbolo + Eco(S, NodiFond(t)));
  }
}

}  // namespace

void LeggiCarichiRet(StatoLettura& S, const TelaioRet& T, const TelaioGenerico& G,
                     SchemaCaricoRet& C) {
  const SezioniTelaio& Sez = G.Sez;
  C.ConCarVert = C.ConMomNodi = C.ConForzeVert = C.ConForzeOriz = 0;
  LeggiNumero(S, C.ConCarVert);
  // The end of the data is where no field with text is left, as for the scheme loop: the
  // flags still waiting on the last line are read, not taken later as loads or schemes.
  for (double* flag : {&C.ConMomNodi, &C.ConForzeVert, &C.ConForzeOriz}) {
    if (!AltriDati(S)) break;
    LeggiNumero(S, *flag);
  }
  const int p = T.nPil;
  if (C.ConCarVert == 1) {
    AggiungiEco(S.eco, "carichi verticali");
    std::string eco;  // one buffer for every beam's echo line
    for (int i = T.nPiani; i >= 1; --i) {
      for (int j = 1; j <= p - 1; ++j) {
        if (!AstaPresente(T.SezTravi(j, i), Sez)) continue;
        LeggiNumero(S, C.CarVertTravi(j, i));
        RigaEco(S, eco, "campata ", T.Numerazione(j), T.Numerazione(j + 1), "   piano ", i,
                "   py = ", C.CarVertTravi(j, i));
        ControllaCaricoSostenibile(C.CarVertTravi(j, i), Sez(T.SezTravi(j, i)).I, [&] {
          return "campata" + TestoNumeroMessaggio(T.Numerazione(j)) +
                 TestoNumeroMessaggio(T.Numerazione(j + 1)) + "piano" + TestoNumeroMessaggio(i);
        });
      }
    }
    if (T.Fondazione) {
      for (int t = 0; t <= p; ++t) {
        if (!AstaPresente(T.FondSez(t), Sez)) continue;
        LeggiNumero(S, C.CarVertFond(t));
        AggiungiEco(S.eco, "trave di fondazione, tratto " + Eco(S, t) +
                               "   py = " + Eco(S, C.CarVertFond(t)));
        ControllaCaricoSostenibile(C.CarVertFond(t), Sez(T.FondSez(t)).I, [&] {
          return "trave di fondazione - tronco" + TestoNumeroMessaggio(t);
        });
      }
    }
  }
  if (C.ConMomNodi == 1) {
    AggiungiEco(S.eco, "momenti nodali");
    LeggiBloccoNodi(S, T, G.Nodi, "M = ", C.MomNodi, C.MomNodiFond);
  }
  if (C.ConForzeVert == 1) {
    AggiungiEco(S.eco, "forze verticali nodali");
    LeggiBloccoNodi(S, T, G.Nodi, "Fy = ", C.ForzeVertNodi, C.ForzeVertNodiFond);
  }
  if (C.ConForzeOriz == 1) {
    AggiungiEco(S.eco, "forze orizzontali");
    for (int k = G.NTraversi; k >= 1; --k) {
      LeggiNumero(S, C.ForzeTraversi(k));
      AggiungiEco(S.eco, "traverso " + Eco(S, k) + "   F = " + Eco(S, C.ForzeTraversi(k)));
    }
  }
}

void LeggiMasseRet(StatoLettura& S, int NTraversi, Vettore& Masse) {
  for (int k = NTraversi; k >= 1; --k) LeggiMassaTraverso(S, k, Masse(k));
}

}  // namespace qx
