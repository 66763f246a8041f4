#include "plane_rect/LettoriRet.h"

#include <cmath>
#include <string>

#include "library/base/TestoNumero.h"
#include "library/dati/ControlliDati.h"
#include "library/dati/TestoDati.h"

namespace qx {

namespace {

std::string Msg(double v) {
  return TestoNumeroMessaggio(v);
}

// A count as a whole number; the counts reaching here are at most 32767.
int Intero(double v) {
  return static_cast<int>(InteroPari(v));
}

// A section type is a whole number of 0..NTipiSez: a fraction names no section.
bool TipoAccettabile(double tipo, double NTipiSez) {
  // With 3 section types, 0 to 3 pass while 2.5, 4 and -1 fail; 0 marks an empty position.
  return tipo >= 0 && tipo <= NTipiSez && tipo == std::floor(tipo);
}

// Reads the section type of one member position with its rigid lengths when `tratti` holds,
// appends the echo lines (`eco` holds the start of the position's own line, the type is
// appended to it) and checks the type; `posto()` gives the start of the refusal's text, made
// only when the type is refused.
template <class Posto>
void LeggiSezione(StatoLettura& S, const TelaioRet& T, bool tratti, int& Sez, double& Sin,
                  double& Des, std::string& eco, const Posto& posto) {
  double tipo;
  LeggiNumero(S, tipo);
  if (tratti && tipo != 0) {
    LeggiNumero(S, Sin);
    LeggiNumero(S, Des);
  }
  AccodaEco(S, eco, tipo);
  AggiungiEco(S.eco, eco);
  if (tratti && tipo != 0) AggiungiEco(S.eco, "tratti rigidi " + Eco(S, Sin) + "   " + Eco(S, Des));
  AggiungiEco(S.eco, "");
  if (!TipoAccettabile(tipo, T.NTipiSez))
    InterrompiLettura(posto() + "sezione tipo" + Msg(tipo) + "  non accettabile");
  Sez = Intero(tipo);
}

}  // namespace

bool DecodificaCodiceFondazione(double CodiceFondazione, int& TrattiRigidi, bool& Fondazione) {
  static constexpr struct {
    double codice;
    int tratti;
    bool fondazione;
  } kCodici[] = {{0, 0, false}, {1, 0, true}, {10, 1, false}, {11, 1, true}, {21, 2, true}};
  for (const auto& c : kCodici) {
    if (CodiceFondazione == c.codice) {
      TrattiRigidi = c.tratti;
      Fondazione = c.fondazione;
      return true;
    }
  }
  return false;
}

void ControllaCodiceFondazione(TelaioRet& T) {
  if (DecodificaCodiceFondazione(T.CodiceFondazione, T.TrattiRigidi, T.Fondazione)) return;
  InterrompiLettura("Esecuzione interrotta: codice di fondazione" + Msg(T.CodiceFondazione) +
                    "  non accettabile");
}

void ControllaDimensioniRet(TelaioRet& T) {
  ControllaConteggioIntero(T.NPilastri, "pilastri");
  ControllaConteggioIntero(T.NPiani, "piani");
  T.nPil = Intero(T.NPilastri);
  T.nPiani = Intero(T.NPiani);
  if (T.nPil < 1 || T.nPiani < 1)
    InterrompiLettura("Esecuzione interrotta: il telaio deve avere almeno un pilastro e un piano");
  // Nodes and members are numbered in 16 bits, as in every frame of the system.
  const double nodi = (T.nPiani + 1.0) * T.nPil + 2;
  const double aste = T.nPiani * (2.0 * T.nPil - 1) + T.nPil + 1;
  ControllaConteggio(nodi, "nodi");
  ControllaConteggio(aste, "aste");
}

void LeggiDimensioniRet(StatoLettura& S, TelaioRet& T) {
  for (double* v : {&T.NPilastri, &T.NPiani, &T.NTipiSez, &T.CodiceFondazione}) LeggiNumero(S, *v);
  const bool codice = DecodificaCodiceFondazione(T.CodiceFondazione, T.TrattiRigidi, T.Fondazione);
  AggiungiEco(S.eco, "numero di pilastri: " + Eco(S, T.NPilastri));
  AggiungiEco(S.eco, "numero di piani: " + Eco(S, T.NPiani));
  AggiungiEco(S.eco, "numero di tipi di sezione: " + Eco(S, T.NTipiSez));
  if (codice && T.Fondazione) AggiungiEco(S.eco, "è presente la trave di fondazione");
  ControllaCodiceFondazione(T);
  ControllaDimensioniRet(T);
  ControllaConteggioIntero(T.NTipiSez, "tipi di sezione");
  T.nSez = Intero(T.NTipiSez);
  DimensionaTelaioRet(T);
}

void LeggiNumerazione(StatoLettura& S, TelaioRet& T) {
  for (int i = 1; i <= T.nPil; ++i) {
    double& n = T.Numerazione(i);
    LeggiNumero(S, n);
    AggiungiEco(S.eco, "ritto " + Eco(S, i) + "   numerazione in carpenteria " + Eco(S, n));
    // Plan numbers label the rows of the result tables, which hold 16-bit whole numbers.
    if (n != InteroPari(n) || n < -32768 || n > 32767)
      InterrompiLettura("Esecuzione interrotta: ritto" + Msg(i) + "numerazione in carpenteria" +
                        Msg(n) + "  non accettabile");
  }
}

void LeggiAltezze(StatoLettura& S, TelaioRet& T) {
  T.AltVar = false;
  for (int i = T.nPiani; i >= 1; --i) {
    LeggiNumero(S, T.Altezze(i));
    if (T.Altezze(i) > 0) {
      AggiungiEco(S.eco, "piano " + Eco(S, i) + "   altezza " + Eco(S, T.Altezze(i)));
    } else {
      AggiungiEco(S.eco, "piano " + Eco(S, i) + "   altezza variabile");
      T.AltVar = true;
    }
  }
  auto leggi_righe = [&](int i) {
    for (int j = 1; j <= T.nPil; ++j) {
      LeggiNumero(S, T.AltezzeVar(j, i));
      AggiungiEco(S.eco, "piano " + Eco(S, i) + "   ritto " + Eco(S, j) + "   altezza " +
                             Eco(S, T.AltezzeVar(j, i)));
      // A base level (floor 0) may lie anywhere; a column cannot point down.
      if (i > 0 && T.AltezzeVar(j, i) < 0)
        InterrompiLettura("Esecuzione interrotta: ritto" + Msg(T.Numerazione(j)) + "piano" +
                          Msg(i) + "altezza" + Msg(T.AltezzeVar(j, i)) + "  non accettabile");
    }
  };
  for (int i = T.nPiani; i >= 1; --i) {
    if (T.Altezze(i) > 0) {
      for (int j = 1; j <= T.nPil; ++j) T.AltezzeVar(j, i) = T.Altezze(i);
    } else {
      leggi_righe(i);
    }
  }
  if (T.Altezze(1) >= 0) {
    for (int j = 1; j <= T.nPil; ++j) T.AltezzeVar(j, 0) = 0;
  } else {
    leggi_righe(0);
  }
}

void LeggiLuci(StatoLettura& S, TelaioRet& T) {
  const int primo = T.Fondazione ? 0 : 1;
  const int ultimo = T.Fondazione ? T.nPil : T.nPil - 1;
  for (int i = primo; i <= ultimo; ++i) {
    LeggiNumero(S, T.Luci(i));
    const std::string v = Eco(S, T.Luci(i));
    if (i == 0)
      AggiungiEco(S.eco, "sbalzo sinistro trave fondazione   luce " + v);
    else if (i == T.nPil)
      AggiungiEco(S.eco, "sbalzo destro trave fondazione    luce " + v);
    else
      AggiungiEco(S.eco, "campata " + Eco(S, i) + "   luce " + v);
    // A negative span puts a line left of the one before it: every beam and tronco there
    // would run backwards. A span of 0 is kept (no member there, or the geometry refuses it).
    if (T.Luci(i) < 0) {
      const std::string posto = i == 0 ? "sbalzo sinistro trave fondazione "
                                : i == T.nPil
                                    ? "sbalzo destro trave fondazione "
                                    : "campata" + Msg(T.Numerazione(i)) + Msg(T.Numerazione(i + 1));
      InterrompiLettura("Esecuzione interrotta: " + posto + "luce" + Msg(T.Luci(i)) +
                        "  non accettabile");
    }
  }
}

void LeggiAsteRet(StatoLettura& S, TelaioRet& T) {
  const bool tratti = T.TrattiRigidi != 0;
  double vuoto = 0;  // rigid lengths of a frame without them are read nowhere
  std::string eco;   // one buffer for every position's echo line
  for (int i = T.nPiani; i >= 1; --i) {
    for (int j = 1; j <= T.nPil - 1; ++j) {
      eco.clear();
      AccodaEco(S, eco, "campata ", T.Numerazione(j), T.Numerazione(j + 1), "   piano ", i,
                "   sezione tipo ");
      double& sin = tratti ? T.TrattiTravi[1](j, i) : vuoto;
      double& des = tratti ? T.TrattiTravi[2](j, i) : vuoto;
      LeggiSezione(S, T, tratti, T.SezTravi(j, i), sin, des, eco, [&] {
        return "Esecuzione interrotta: campata" + Msg(T.Numerazione(j)) +
               Msg(T.Numerazione(j + 1)) + "piano" + Msg(i);
      });
    }
  }
  for (int i = T.nPiani; i >= 1; --i) {
    for (int j = 1; j <= T.nPil; ++j) {
      eco.clear();
      AccodaEco(S, eco, "ritto ", T.Numerazione(j), "   piano ", i, "   sezione tipo ");
      double& inf = tratti ? T.TrattiPilastri[1](j, i) : vuoto;
      double& sup = tratti ? T.TrattiPilastri[2](j, i) : vuoto;
      LeggiSezione(S, T, tratti, T.SezPilastri(j, i), inf, sup, eco, [&] {
        return "Esecuzione interrotta: ritto" + Msg(T.Numerazione(j)) + "piano" + Msg(i);
      });
    }
  }
  if (!T.Fondazione) return;
  const bool tratti_fond = T.TrattiRigidi == 2;
  for (int t = 0; t <= T.nPil; ++t) {
    double tipo;
    for (double* v : {&tipo, &T.FondB(t), &T.FondK(t)}) LeggiNumero(S, *v);
    double& sin = tratti_fond ? T.TrattiFond[1](t) : vuoto;
    double& des = tratti_fond ? T.TrattiFond[2](t) : vuoto;
    if (tratti_fond && tipo != 0) {
      LeggiNumero(S, sin);
      LeggiNumero(S, des);
    }
    AggiungiEco(S.eco, "trave di fondazione - tronco " + Eco(S, t) + "   sezione tipo " +
                           Eco(S, tipo) + "   B = " + Eco(S, T.FondB(t)) +
                           "   K = " + Eco(S, T.FondK(t)));
    if (tratti_fond && tipo != 0)
      AggiungiEco(S.eco, "tratti rigidi " + Eco(S, sin) + "   " + Eco(S, des));
    AggiungiEco(S.eco, "");
    if (!TipoAccettabile(tipo, T.NTipiSez))
      InterrompiLettura("Esecuzione interrotta: trave di fondazione - tronco" + Msg(t) +
                        "sezione tipo" + Msg(tipo) + "  non accettabile");
    T.FondSez(t) = Intero(tipo);
  }
}

}  // namespace qx
