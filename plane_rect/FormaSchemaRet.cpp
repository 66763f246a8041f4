#include "plane_rect/FormaSchemaRet.h"

#include <cmath>
#include <string>
#include <utility>

#include "library/base/TestoNumero.h"
#include "library/telaio/AstaNulla.h"
#include "plane_rect/NumerazioneMaglia.h"

namespace qx {

namespace {

void FormaNodi(const TelaioRet& T, TelaioGenerico& M) {
  const int p = T.nPil;
  M.Nodi(1).X = 0;
  M.Nodi(1).Y = T.AltezzeVar(1, 0);
  for (int c = 1; c <= p + 1; ++c) {
    M.Nodi(c + 1).X = M.Nodi(c).X + T.Luci(c - 1);
    M.Nodi(c + 1).Y = T.AltezzeVar(c <= p ? c : p, 0);
  }
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p; ++c) {
      const int n = NodoMaglia(p, c, f), sotto = NodoMaglia(p, c, f - 1);
      M.Nodi(n).X = M.Nodi(sotto).X;
      M.Nodi(n).Y = M.Nodi(sotto).Y + T.AltezzeVar(c, f);
    }
  }
}

struct NuovaAsta {
  int sez, n1, n2;
  TipoAsta tipo;
  double sin, des;  // rigid lengths, for TR and WR
};

Asta& AggiungiAsta(TelaioGenerico& M, int& NAste, const NuovaAsta& a) {
  Asta& m = M.Aste(++NAste);
  m.Estremi[1] = a.n1;
  m.Estremi[2] = a.n2;
  m.Tipo = a.tipo;
  m.SezAsta = a.sez;
  if (ConTrattiRigidi(a.tipo)) {
    m.Tratti[1] = a.sin;
    m.Tratti[2] = a.des;
  }
  return m;
}

void FormaAste(const TelaioRet& T, const SezioniTelaio& Sez, TelaioGenerico& M, int& NAste) {
  const int p = T.nPil;
  const bool tr = T.TrattiRigidi != 0;
  NAste = 0;
  if (T.Fondazione) {
    const bool wr = T.TrattiRigidi == 2;
    for (int t = 0; t <= p; ++t) {
      int s = T.FondSez(t);
      AnnullaSezioneNulla(s, Sez);
      if (s == 0) continue;
      Asta& tronco = AggiungiAsta(M, NAste,
                                  {s, t + 1, t + 2, wr ? TipoAsta::WR : TipoAsta::W,
                                   wr ? T.TrattiFond[1](t) : 0, wr ? T.TrattiFond[2](t) : 0});
      tronco.Bw = T.FondB(t);
      tronco.Kw = T.FondK(t);
    }
  }
  const TipoAsta tipo = tr ? TipoAsta::TR : TipoAsta::T;
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p - 1; ++c) {
      int s = T.SezTravi(c, f);
      AnnullaSezioneNulla(s, Sez);
      if (s == 0) continue;
      AggiungiAsta(M, NAste,
                   {s, NodoMaglia(p, c, f), NodoMaglia(p, c + 1, f), tipo,
                    tr ? T.TrattiTravi[1](c, f) : 0, tr ? T.TrattiTravi[2](c, f) : 0});
    }
  }
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p; ++c) {
      int s = T.SezPilastri(c, f);
      AnnullaSezioneNulla(s, Sez);
      if (s == 0) continue;
      AggiungiAsta(M, NAste,
                   {s, NodoMaglia(p, c, f - 1), NodoMaglia(p, c, f), tipo,
                    tr ? T.TrattiPilastri[1](c, f) : 0, tr ? T.TrattiPilastri[2](c, f) : 0});
    }
  }
}

void FormaVincoli(const TelaioRet& T, bool DefEst, int NAste, TelaioGenerico& M) {
  const int nNodi = NodiMaglia(T.nPil, T.nPiani);
  const char* codice = DefEst ? "000" : "010";
  for (int m = 1; m <= NAste; ++m) {
    const Asta& a = M.Aste(m);
    if (!SuSuolo(a.Tipo))
      M.Nodi(a.Estremi[1]).CodVincolo = M.Nodi(a.Estremi[2]).CodVincolo = codice;
  }
  // The tronchi come second: their nodes are held horizontally only, whatever else meets there.
  for (int m = 1; m <= NAste; ++m) {
    const Asta& a = M.Aste(m);
    if (SuSuolo(a.Tipo)) M.Nodi(a.Estremi[1]).CodVincolo = M.Nodi(a.Estremi[2]).CodVincolo = "100";
  }
  for (int n = 1; n <= nNodi; ++n)
    if (M.Nodi(n).CodVincolo.empty()) M.Nodi(n).CodVincolo = "111";
  if (!T.Fondazione)
    for (int n = 1; n <= T.nPil + 2; ++n) M.Nodi(n).CodVincolo = "111";
}

// Chains of contiguous beams by the raw type number: a beam of a null section type still
// ties its two nodes to the floor.
int FormaTraversi(const TelaioRet& T, TelaioGenerico& M) {
  const int p = T.nPil;
  int sinistro_prec = -1, catene = 0, pos = 0;
  auto scrivi = [&](int valore) { M.GruppiTraversi(++pos) = valore; };
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = p - 1; c >= 1; --c) {
      if (T.SezTravi(c, f) == 0) continue;
      const int L = NodoMaglia(p, c, f), R = L + 1;
      if (R != sinistro_prec) {
        if (catene > 0) scrivi(0);
        ++catene;
        if (M.Nodi(R).CodVincolo != "111") scrivi(R);
      }
      if (M.Nodi(L).CodVincolo != "111") scrivi(L);
      sinistro_prec = L;
    }
  }
  scrivi(0);
  return catene;
}

// A traverso chain that no member reaches (only beams of a null section type on a floor
// without columns) has no horizontal stiffness: refused before the factorisation, naming its
// floor, instead of ending on a zero pivot.
void ControllaTraversi(const TelaioRet& T, const TelaioGenerico& G) {
  int catena = 0, pos = 1;
  for (int f = 1; f <= T.nPiani; ++f) {
    int sinistro_prec = -1;
    for (int c = T.nPil - 1; c >= 1; --c) {
      if (T.SezTravi(c, f) == 0) continue;
      const int L = NodoMaglia(T.nPil, c, f);
      if (L + 1 != sinistro_prec) {
        ++catena;
        if (G.GruppiTraversi(pos) == 0)
          InterrompiLettura("Esecuzione interrotta: il traverso" + TestoNumeroMessaggio(catena) +
                            " del piano" + TestoNumeroMessaggio(f) +
                            " non è collegato ad alcuna asta");
        while (G.GruppiTraversi(pos) != 0) ++pos;
        ++pos;
      }
      sinistro_prec = L;
    }
  }
}

// The soil stiffness of a tronco divides by its width and modulus: a tronco of width or
// modulus 0 or below is refused.
void ControllaTronchi(const TelaioGenerico& G) {
  for (int m = 1; m <= G.NAste; ++m) {
    const Asta& a = G.Aste(m);
    if (SuSuolo(a.Tipo) && !(a.Bw > 0 && a.Kw > 0))
      InterrompiLettura("Esecuzione interrotta: trave di fondazione - tronco" +
                        TestoNumeroMessaggio(a.Estremi[1] - 1) +
                        "larghezza B o costante K non positiva");
  }
}

// With shear deformability a beam or column divides by the shear area of its section.
void ControllaAreeTaglio(const TelaioGenerico& G, bool DefTag) {
  if (!DefTag) return;
  for (int m = 1; m <= G.NAste; ++m) {
    const int s = G.Aste(m).SezAsta;
    if (!SuSuolo(G.Aste(m).Tipo) && G.Sez(s).AChi == 0)
      InterrompiLettura("Esecuzione interrotta: Area a taglio nulla per la sezione tipo" +
                        TestoNumeroMessaggio(s));
  }
}

// The kinds of member of a rectangular-mesh frame, in their numbering order.
enum class GenereAsta { Tronco, Trave, Pilastro };

// Calls visita(m, genere, c, f) for every member m of the built model, in its numbering order:
// the tronchi t (c = t, f = 0), the beams of bay c at floor f, the columns of line c at floor f.
template <typename Visita>
void PerOgniAsta(const TelaioRet& T, const SezioniTelaio& Sez, Visita&& visita) {
  const int p = T.nPil;
  int m = 0;
  if (T.Fondazione)
    for (int t = 0; t <= p; ++t)
      if (AstaPresente(T.FondSez(t), Sez)) visita(++m, GenereAsta::Tronco, t, 0);
  for (int f = 1; f <= T.nPiani; ++f)
    for (int c = 1; c <= p - 1; ++c)
      if (AstaPresente(T.SezTravi(c, f), Sez)) visita(++m, GenereAsta::Trave, c, f);
  for (int f = 1; f <= T.nPiani; ++f)
    for (int c = 1; c <= p; ++c)
      if (AstaPresente(T.SezPilastri(c, f), Sez)) visita(++m, GenereAsta::Pilastro, c, f);
}

// A member's place as the section reader names it: "trave di fondazione - tronco 0",
// "campata 1 2piano 3", "ritto 1piano 3".
std::string Posto(const TelaioRet& T, GenereAsta genere, int c, int f) {
  const auto n = [](double v) { return TestoNumeroMessaggio(v); };
  switch (genere) {
    case GenereAsta::Tronco:
      return "trave di fondazione - tronco" + n(c);
    case GenereAsta::Trave:
      return "campata" + n(T.Numerazione(c)) + n(T.Numerazione(c + 1)) + "piano" + n(f);
    case GenereAsta::Pilastro:
      break;
  }
  return "ritto" + n(T.Numerazione(c)) + "piano" + n(f);
}

// Rigid ends that are negative, or that together reach the member's length, leave a member
// whose stiffness means nothing: refused, naming the member by its place.
void ControllaTrattiRigidi(const TelaioRet& T, const TelaioGenerico& G) {
  PerOgniAsta(T, G.Sez, [&](int m, GenereAsta genere, int c, int f) {
    const Asta& asta = G.Aste(m);
    if (!ConTrattiRigidi(asta.Tipo)) return;
    const double sin = asta.Tratti[1], des = asta.Tratti[2];
    const int a = asta.Estremi[1], b = asta.Estremi[2];
    const double L = std::hypot(G.Nodi(b).X - G.Nodi(a).X, G.Nodi(b).Y - G.Nodi(a).Y);
    // A member of zero length is the member geometry's to refuse.
    if (sin >= 0 && des >= 0 && (L == 0 || sin + des < L)) return;
    InterrompiLettura("Esecuzione interrotta: " + Posto(T, genere, c, f) + "tratti rigidi" +
                      TestoNumeroMessaggio(sin) + TestoNumeroMessaggio(des) +
                      "  non accettabili: negativi o, insieme, lunghi quanto l'asta o più");
  });
}

}  // namespace

void FormaSchemaRet(const TelaioRet& T, bool DefEst, TelaioGenerico& G) {
  SezioniTelaio sezioni = std::move(G.Sez);
  G.Dimensiona(NodiMaglia(T.nPil, T.nPiani), LimiteAsteMaglia(T.nPil, T.nPiani),
               LimiteTraversiMaglia(T.nPil, T.nPiani), 0);
  G.Sez = std::move(sezioni);
  FormaNodi(T, G);
  FormaAste(T, G.Sez, G, G.NAste);
  FormaVincoli(T, DefEst, G.NAste, G);
  G.NTraversi = FormaTraversi(T, G);
  G.AsteTrattiRigidi = T.TrattiRigidi != 0;
  for (int m = 1; m <= G.NAste; ++m)
    if (SuSuolo(G.Aste(m).Tipo)) G.AsteWinkler = true;
}

void VerificaContinuitaRitti(const TelaioRet& T, const SezioniTelaio& Sez) {
  const int p = T.nPil;
  for (int f = 1; f <= T.nPiani; ++f) {
    for (int c = 1; c <= p; ++c) {
      // A column of a null section is no member: the node above it would keep its vertical
      // restraint and carry its load straight to the ground.
      if (AstaPresente(T.SezPilastri(c, f), Sez)) continue;
      bool sopra = false;
      for (int g = f + 1; g <= T.nPiani && !sopra; ++g)
        sopra = AstaPresente(T.SezPilastri(c, g), Sez);
      for (int g = f; g <= T.nPiani && !sopra; ++g) {
        if (c > 1) sopra = AstaPresente(T.SezTravi(c - 1, g), Sez);
        if (!sopra && c < p) sopra = AstaPresente(T.SezTravi(c, g), Sez);
      }
      if (sopra)
        InterrompiLettura("Esecuzione interrotta: ritto " + TestoNumeroMessaggio(T.Numerazione(c)) +
                          "piano " + TestoNumeroMessaggio(f) + "tipo di sezione non ammissibile");
    }
  }
}

void ControllaModelloRet(const TelaioRet& T, const TelaioGenerico& G, bool DefTag) {
  // Every section type 0 or null: nothing to analyse, as for a generic frame of no member.
  if (G.NAste == 0) InterrompiLettura("Esecuzione interrotta: Il telaio non ha aste");
  ControllaTraversi(T, G);
  ControllaTronchi(G);
  ControllaTrattiRigidi(T, G);
  ControllaAreeTaglio(G, DefTag);
}

std::string TestoAstaNullaRet(const TelaioRet& T, const SezioniTelaio& Sez, int asta,
                              const std::string& Dove) {
  std::string testo = kAstaNulla;
  PerOgniAsta(T, Sez, [&](int m, GenereAsta genere, int c, int f) {
    if (m != asta) return;
    testo += Posto(T, genere, c, f) + Dove +
             (genere == GenereAsta::Pilastro
                  ? " (un ritto senza pilastro ha la sezione tipo 0)"
                  : " (una campata o uno sbalzo senza asta ha la sezione tipo 0)");
  });
  return testo;
}

}  // namespace qx
