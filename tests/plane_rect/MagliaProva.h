// A rectangular-mesh frame written directly as its description, with the tables of its built
// model, for the tests of the builder, the loads and the distribution.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "plane_rect/FormaSchemaRet.h"
#include "plane_rect/LettoriRet.h"
#include "plane_rect/NumerazioneMaglia.h"

namespace qx::prova {

struct MagliaProva {
  // nPil lines, nPiani floors of height 3, spans of 5, foundation code `codice`; every beam,
  // column and tronco of section type 1 until a test changes it. `sezioni` lists (A, I) per
  // section type from 1.
  MagliaProva(int nPil, int nPiani, int codice,
              std::initializer_list<std::pair<double, double>> sezioni = {{0.15, 0.003125}}) {
    T.nPil = nPil;
    T.nPiani = nPiani;
    T.NPilastri = nPil;
    T.NPiani = nPiani;
    T.CodiceFondazione = codice;
    DecodificaCodiceFondazione(codice, T.TrattiRigidi, T.Fondazione);
    T.nSez = static_cast<int>(sezioni.size());
    T.NTipiSez = T.nSez;
    DimensionaTelaioRet(T);
    G.Sez.Dimensiona(T.nSez);
    int s = 0;
    for (auto [a, i] : sezioni) {
      ++s;
      Sez(s).A = a;
      Sez(s).I = i;
    }
    for (int c = 1; c <= nPil; ++c) T.Numerazione(c) = c;
    for (int c = 0; c <= nPil; ++c) T.Luci(c) = (c == 0 || c == nPil) ? 0 : 5;
    for (int f = 1; f <= nPiani; ++f) {
      T.Altezze(f) = 3;
      for (int c = 1; c <= nPil; ++c) T.AltezzeVar(c, f) = 3;
      for (int c = 1; c <= nPil; ++c) T.SezPilastri(c, f) = 1;
      for (int c = 1; c < nPil; ++c) T.SezTravi(c, f) = 1;
    }
    if (T.Fondazione) {
      T.Luci(0) = T.Luci(nPil) = 1;
      for (int t = 0; t <= nPil; ++t) {
        T.FondSez(t) = 1;
        T.FondB(t) = 1;
        T.FondK(t) = 5;
      }
    }
  }

  // Runs the builder.
  void Costruisci(bool DefEst = true) {
    FormaSchemaRet(T, DefEst, G);
    NAste = G.NAste;
    NTraversi = G.NTraversi;
  }

  // The traverso lists up to the closing 0 of the last one.
  std::vector<int> Gruppi() const {
    std::vector<int> g;
    for (int p = 1, chiuse = 0; chiuse < NTraversi || (NTraversi == 0 && chiuse == 0); ++p) {
      g.push_back(GruppiTraversi(p));
      if (GruppiTraversi(p) == 0) ++chiuse;
    }
    return g;
  }
  std::vector<std::string> Codici() const {
    std::vector<std::string> c;
    for (int n = 1; n <= G.Nodi.Hi1(); ++n) c.push_back(CodVincolo(n));
    return c;
  }
  // Member m as "type n1-n2 sezione".
  std::string Asta(int m) const {
    return TipoAsta(m) + " " + std::to_string(Estremi(m, 1)) + "-" + std::to_string(Estremi(m, 2)) +
           " s" + std::to_string(SezAsta(m));
  }

  TelaioRet T;
  TelaioGenerico G;
  SezioniTelaio& Sez = G.Sez;
  // Node n of the built model: its coordinates and restraint code.
  double X(int n) const { return G.Nodi(n).X; }
  double Y(int n) const { return G.Nodi(n).Y; }
  const std::string& CodVincolo(int n) const { return G.Nodi(n).CodVincolo; }
  Array<int>& GruppiTraversi = G.GruppiTraversi;
  // Member m of the built model: its type code, ends, section, soil and rigid ends.
  std::string TipoAsta(int m) const { return std::string(CodiceTipoAsta(G.Aste(m).Tipo)); }
  int Estremi(int m, int k) const { return G.Aste(m).Estremi[static_cast<std::size_t>(k)]; }
  int SezAsta(int m) const { return G.Aste(m).SezAsta; }
  double Bw(int m) const { return G.Aste(m).Bw; }
  double Kw(int m) const { return G.Aste(m).Kw; }
  double Tratti(int m, int k) const { return G.Aste(m).Tratti[static_cast<std::size_t>(k)]; }
  int NAste = 0, NTraversi = 0;
};

}  // namespace qx::prova
