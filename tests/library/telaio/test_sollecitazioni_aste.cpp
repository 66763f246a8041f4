#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "library/aste/RigidezzaTipoAsta.h"
#include "library/solutori/RisolveK2.h"
#include "library/solutori/TriangK2.h"
#include "library/telaio/Assemblaggio.h"
#include "library/telaio/FormaCarichi.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/SollecitazioniAste.h"
#include "tests/library/telaio/TelaioProva.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

// A small frame, its model (numbering and work arrays), loads, displacements and end forces.
struct Modello {
  TelaioGenerico T;
  ModelloTelaio M;
  ForzeEstremita F;
  Vettore Spost;
  Matrice CarAste, CarNodi;

  Modello(int nn, int na, int ns) {
    T.Dimensiona(nn, na, 0, ns);
    M.Gdl.Ridimensiona(0, nn, 0, 3);
    F.Dimensiona(na);
    CarAste.Ridimensiona(0, na, 0, 2);
    CarNodi.Ridimensiona(0, nn, 0, 3);
  }
  void Asta(int m, const char* tipo, int i, int j, int s, double E) {
    EXPECT_TRUE(TipoAstaDaCodice(tipo, T.Aste(m).Tipo)) << tipo;
    T.Aste(m).Estremi[1] = i;
    T.Aste(m).Estremi[2] = j;
    T.Aste(m).SezAsta = s;
    T.Aste(m).E = E;
    T.Aste(m).G = 0.45 * E;
  }
  void Sollecitazioni(bool DefTag, int AsteTrattiRigidi) {
    T.AsteTrattiRigidi = AsteTrattiRigidi;
    SollecitazioniAste(DefTag, T, M, CarAste, CarNodi, Spost, F);
  }
  double Lunghezza(int m) const {
    const int i = T.Aste(m).Estremi[1], j = T.Aste(m).Estremi[2];
    return std::hypot(T.Nodi(j).X - T.Nodi(i).X, T.Nodi(j).Y - T.Nodi(i).Y);
  }
};

// Portal with a braced bay: fixed foot 1, column 1-2 (T), beam 2-3 (TR, rigid ends) on one
// traverso, column 3-4 (C1, hinged at 3) on a foot with springs in x and rotation, brace
// 1-3 (P); a spring in x at node 3. Nodal loads, one of them on a restrained component, and
// member loads on three members.
Modello PortaleCaricato() {
  Modello md(4, 4, 2);
  const double xy[4][2] = {{0, 0}, {0, 3}, {5, 3}, {5, 0}};
  const char* cod[4] = {"111", "000", "C00", "C1C"};
  for (int n = 1; n <= 4; ++n) {
    md.T.Nodi(n).X = xy[n - 1][0];
    md.T.Nodi(n).Y = xy[n - 1][1];
    md.T.Nodi(n).CodVincolo = cod[n - 1];
  }
  md.T.Sez(1).A = 0.09, md.T.Sez(1).AChi = 0.075, md.T.Sez(1).I = 0.000675;
  md.T.Sez(2).A = 0.12, md.T.Sez(2).AChi = 0.1, md.T.Sez(2).I = 0.0016;
  md.Asta(1, "T", 1, 2, 1, 3e7);
  md.Asta(2, "TR", 2, 3, 2, 3e7);
  md.Asta(3, "C1", 3, 4, 1, 2.5e7);
  md.Asta(4, "P", 1, 3, 1, 2e8);
  md.T.Aste(2).Tratti[1] = 0.2;
  md.T.Aste(2).Tratti[2] = 0.3;
  md.T.Nodi(3).CostElastiche[1] = 700;
  md.T.Nodi(4).CostElastiche[1] = 500;
  md.T.Nodi(4).CostElastiche[3] = 300;
  md.CarNodi(2, 1) = 10;
  md.CarNodi(3, 2) = -15;
  md.CarNodi(4, 3) = 2;
  md.CarNodi(1, 2) = -7;  // on a restrained component: straight to the support
  md.CarAste(1, 1) = 3;
  md.CarAste(2, 2) = -20;
  md.CarAste(4, 1) = 1;
  md.CarAste(4, 2) = -0.5;
  return md;
}

struct Soluzione {
  int NGdlT, NGdl, Banda;
  std::vector<double> u;  // by equation - 1
};

// Numbers, assembles (members by type and springs), forms the loads and solves densely from
// the assembled blocks, then by static condensation, compares the two and leaves the
// displacements in md.Spost.
Soluzione Risolvi(Modello& md, bool DefTag, int trattiRigidi) {
  LavoroAsta lav;
  Array<int> gruppi(0, 3);
  gruppi(1) = 2;
  gruppi(2) = 3;
  md.T.NTraversi = 1;
  md.T.GruppiTraversi = gruppi;
  md.T.AsteTrattiRigidi = trattiRigidi;
  NumeraGdl(md.T, md.M);
  Soluzione s;
  s.NGdlT = md.M.NGdlT;
  s.NGdl = md.M.NGdl;
  s.Banda = md.M.Banda;
  const int nr = s.NGdlT, na = s.NGdl - nr;
  Matrice KTT(0, nr, 0, nr), KTA(0, nr, 0, na), KAA(0, na, 0, s.Banda);
  Matrice Rot(0, 6, 0, 6), K(0, 6, 0, 6);
  Array<int> nodi(0, 2);
  for (int m = 1; m <= md.T.NAste; ++m) {
    const int i = md.T.Aste(m).Estremi[1], j = md.T.Aste(m).Estremi[2], sz = md.T.Aste(m).SezAsta;
    double L, sn, cs;
    const double Sl = trattiRigidi ? md.T.Aste(m).Tratti[1] : 0,
                 Tl = trattiRigidi ? md.T.Aste(m).Tratti[2] : 0;
    const Asta& a = md.T.Aste(m);
    const DatiRigidezza d = {a.Tipo,
                             DefTag,
                             md.T.Nodi(j).X - md.T.Nodi(i).X,
                             md.T.Nodi(j).Y - md.T.Nodi(i).Y,
                             md.T.Sez(sz).A,
                             md.T.Sez(sz).AChi,
                             md.T.Sez(sz).I,
                             1000 * a.Kw,
                             a.Bw,
                             Sl,
                             Tl,
                             a.E,
                             a.G};
    RigidezzaTipoAsta(d, L, sn, cs, Rot, K, lav);
    nodi(1) = i;
    nodi(2) = j;
    AssemblaRigidezza(2, nodi, md.M.Gdl, K, {nr, s.Banda, KTT, KTA, KAA});
  }
  AssemblaVincoliElastici(md.T.NNodi, md.T.Nodi, md.M.Gdl, {nr, s.Banda, KTT, KTA, KAA});
  md.Spost.Ridimensiona(0, s.NGdl);
  FormaCarichi(md.T, md.M, md.CarAste, md.CarNodi, md.Spost);

  // Dense solve of the full symmetric matrix rebuilt from the blocks.
  prova::Piena P(s.NGdl, std::vector<double>(s.NGdl, 0.0));
  for (int a = 1; a <= s.NGdl; ++a)
    for (int b = a; b <= s.NGdl; ++b) {
      double t = 0;
      if (b <= nr)
        t = KTT(a, b);
      else if (a <= nr)
        t = KTA(a, b - nr);
      else if (b - a < s.Banda)
        t = KAA(a - nr, b - a + 1);
      P[a - 1][b - 1] = P[b - 1][a - 1] = t;
    }
  std::vector<double> carichi(s.NGdl);
  for (int e = 1; e <= s.NGdl; ++e) carichi[e - 1] = md.Spost(e);
  s.u = prova::RisolviPiena(P, carichi);

  // The same system by static condensation.
  Vettore B = md.Spost;
  TriangK2(KTT, KTA, KAA, s.Banda, 0);
  RisolveK2(KTT, KTA, KAA, s.Banda, 0, B);
  for (int e = 1; e <= s.NGdl; ++e) {
    EXPECT_NEAR(B(e), s.u[e - 1], 1e-9 * (1 + std::fabs(s.u[e - 1]))) << e;
    md.Spost(e) = B(e);
  }
  return s;
}

TEST(SollecitazioniAste, TelaioRisoltoLasciaSoloAzioniDiVincoloEDiMolla) {
  for (bool DefTag : {false, true}) {
    SCOPED_TRACE(DefTag ? "shear" : "no shear");
    Modello md = PortaleCaricato();
    const Modello applicato = md;
    const Soluzione s = Risolvi(md, DefTag, 1);
    ASSERT_EQ(s.NGdlT, 1);
    md.Sollecitazioni(DefTag, 1);

    // Free components keep only their spring's force; the traverso only as a whole.
    const double tol = 1e-9;
    for (int n = 1; n <= md.T.NNodi; ++n)
      for (int k = 1; k <= 3; ++k) {
        const int e = md.M.Gdl(n, k);
        if (e == 0 || e <= s.NGdlT) continue;
        EXPECT_NEAR(md.CarNodi(n, k), md.T.Nodi(n).CostElastiche[k] * md.Spost(e), tol)
            << n << "," << k;
      }
    EXPECT_NEAR(md.CarNodi(2, 1) + md.CarNodi(3, 1), 700 * md.Spost(1), tol);
    EXPECT_GT(std::fabs(md.CarNodi(2, 1)), 1.0);  // the beam carries axial force between them

    // The residuals (support and spring actions) balance the applied loads: forces and
    // moment about the origin, member loads as resultants at their midpoints.
    double P[3] = {0, 0, 0}, R[3] = {0, 0, 0};
    for (int n = 1; n <= md.T.NNodi; ++n) {
      const double x = md.T.Nodi(n).X, y = md.T.Nodi(n).Y;
      P[0] += applicato.CarNodi(n, 1);
      P[1] += applicato.CarNodi(n, 2);
      P[2] += applicato.CarNodi(n, 3) + x * applicato.CarNodi(n, 2) - y * applicato.CarNodi(n, 1);
      R[0] += md.CarNodi(n, 1);
      R[1] += md.CarNodi(n, 2);
      R[2] += md.CarNodi(n, 3) + x * md.CarNodi(n, 2) - y * md.CarNodi(n, 1);
    }
    for (int m = 1; m <= md.T.NAste; ++m) {
      const int i = md.T.Aste(m).Estremi[1], j = md.T.Aste(m).Estremi[2];
      const double L = md.Lunghezza(m), xm = (md.T.Nodi(i).X + md.T.Nodi(j).X) / 2,
                   ym = (md.T.Nodi(i).Y + md.T.Nodi(j).Y) / 2;
      const double qx = md.CarAste(m, 1) * L, qy = md.CarAste(m, 2) * L;
      P[0] += qx;
      P[1] += qy;
      P[2] += xm * qy - ym * qx;
    }
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(R[c], P[c], 1e-9) << c;

    // Each member in equilibrium under its own end forces and load, in the beam convention:
    // N2 - N1 = -qa·L, V2 - V1 = qt·L, M2 - M1 = V1·L + qt·L²/2.
    for (int m = 1; m <= md.T.NAste; ++m) {
      const int i = md.T.Aste(m).Estremi[1], j = md.T.Aste(m).Estremi[2];
      const double L = md.Lunghezza(m), c = (md.T.Nodi(j).X - md.T.Nodi(i).X) / L,
                   sn = (md.T.Nodi(j).Y - md.T.Nodi(i).Y) / L;
      const double qa = c * md.CarAste(m, 1) + sn * md.CarAste(m, 2);
      const double qt = c * md.CarAste(m, 2) - sn * md.CarAste(m, 1);
      EXPECT_NEAR(md.F.N2(m) - md.F.N1(m), -qa * L, 1e-9) << m;
      EXPECT_NEAR(md.F.V2(m) - md.F.V1(m), qt * L, 1e-9) << m;
      EXPECT_NEAR(md.F.M2(m) - md.F.M1(m), md.F.V1(m) * L + qt * L * L / 2, 1e-9) << m;
    }
    // The hinge of C1 at node 3 and the pin-ended brace carry no end moment.
    EXPECT_NEAR(md.F.M1(3), 0.0, 1e-9);
    EXPECT_NEAR(md.F.M1(4), 0.0, 1e-12);
    EXPECT_NEAR(md.F.M2(4), 0.0, 1e-12);
  }
}

// The same portal with the forms that carry their loads otherwise: a column hinged at its
// top (C2), a foundation-like beam on soil with rigid ends (WR) on the traverso, a column on
// soil (W), all loaded obliquely. Free components keep only their spring's force.
TEST(SollecitazioniAste, FormeWinklerEConCerniereLascianoSoloAzioniDiMolla) {
  for (bool DefTag : {false, true}) {
    SCOPED_TRACE(DefTag ? "shear" : "no shear");
    Modello md = PortaleCaricato();
    md.T.Aste(1).Tipo = TipoAsta::C2;
    md.T.Aste(2).Tipo = TipoAsta::WR;
    md.T.Aste(3).Tipo = TipoAsta::W;
    md.T.Aste(2).Kw = 4, md.T.Aste(2).Bw = 0.8;
    md.T.Aste(3).Kw = 2.5, md.T.Aste(3).Bw = 0.4;
    md.CarAste(2, 1) = 4;
    md.CarAste(3, 1) = -6;
    md.CarAste(3, 2) = 2;
    const Soluzione s = Risolvi(md, DefTag, 1);
    md.Sollecitazioni(DefTag, 1);
    for (int n = 1; n <= md.T.NNodi; ++n)
      for (int k = 1; k <= 3; ++k) {
        const int e = md.M.Gdl(n, k);
        if (e == 0 || e <= s.NGdlT) continue;
        EXPECT_NEAR(md.CarNodi(n, k), md.T.Nodi(n).CostElastiche[k] * md.Spost(e), 1e-9)
            << n << "," << k;
      }
    EXPECT_NEAR(md.CarNodi(2, 1) + md.CarNodi(3, 1), 700 * md.Spost(1), 1e-9);
    EXPECT_NEAR(md.F.M2(1), 0.0, 1e-9);  // the hinge of C2 at node 2
  }
}

// One horizontal member of length L from node 1 to node 2, section A, I, modulus E.
Modello Mensola(double L, double angolo = 0) {
  Modello md(2, 2, 1);
  md.T.Nodi(2).X = L * std::cos(angolo);
  md.T.Nodi(2).Y = L * std::sin(angolo);
  md.T.Sez(1).A = 0.02;
  md.T.Sez(1).AChi = 0.02 / 1.2;
  md.T.Sez(1).I = 3e-4;
  md.Asta(1, "T", 1, 2, 1, 2e8);
  md.Asta(2, "Q8", 1, 2, 1, 2e8);
  md.T.Nodi(1).CodVincolo = "111";
  md.T.Nodi(2).CodVincolo = "000";
  int e = 0;
  for (int k = 1; k <= 3; ++k) md.M.Gdl(2, k) = ++e;
  md.Spost.Ridimensiona(0, 3);
  return md;
}

TEST(SollecitazioniAste, AsteInFormaChiusa) {
  const double L = 4, E = 2e8, A = 0.02, I = 3e-4, P = 12, w = 9, delta = 1e-4;
  {
    // Cantilever with a tip load -P: exact end displacements give exact forces.
    Modello md = Mensola(L);
    md.Spost(2) = -P * L * L * L / (3 * E * I);
    md.Spost(3) = -P * L * L / (2 * E * I);
    md.CarNodi(2, 2) = -P;
    md.F.N1(2) = md.F.M2(2) = 99;  // the Q8 member's results stay as they were
    md.Sollecitazioni(false, 0);
    EXPECT_NEAR(md.F.N1(1), 0, 1e-9);
    EXPECT_NEAR(md.F.N2(1), 0, 1e-9);
    EXPECT_NEAR(md.F.V1(1), P, 1e-9);
    EXPECT_NEAR(md.F.V2(1), P, 1e-9);
    EXPECT_NEAR(md.F.M1(1), -P * L, 1e-9);
    EXPECT_NEAR(md.F.M2(1), 0, 1e-9);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(md.CarNodi(2, k), 0, 1e-9);
    EXPECT_NEAR(md.CarNodi(1, 1), 0, 1e-9);
    EXPECT_NEAR(md.CarNodi(1, 2), -P, 1e-9);  // what the frame passes to its support
    EXPECT_NEAR(md.CarNodi(1, 3), -P * L, 1e-9);
    EXPECT_EQ(md.F.N1(2), 99);
    EXPECT_EQ(md.F.M2(2), 99);
  }
  {
    // Both ends fixed under a downward load w.
    Modello md = Mensola(L);
    md.M.Gdl(2, 1) = md.M.Gdl(2, 2) = md.M.Gdl(2, 3) = 0;
    md.CarAste(1, 2) = -w;
    md.CarAste(2, 2) = -w;  // on the Q8 member: ignored
    md.Sollecitazioni(false, 0);
    EXPECT_NEAR(md.F.V1(1), w * L / 2, 1e-9);
    EXPECT_NEAR(md.F.M1(1), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(md.F.V2(1), -w * L / 2, 1e-9);
    EXPECT_NEAR(md.F.M2(1), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(md.F.N1(1), 0, 1e-12);
    EXPECT_NEAR(md.F.N2(1), 0, 1e-12);
    EXPECT_NEAR(md.CarNodi(1, 1), 0, 1e-12);
    EXPECT_NEAR(md.CarNodi(1, 2), -w * L / 2, 1e-9);
    EXPECT_NEAR(md.CarNodi(1, 3), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(md.CarNodi(2, 2), -w * L / 2, 1e-9);
    EXPECT_NEAR(md.CarNodi(2, 3), w * L * L / 12, 1e-9);
  }
  {
    // Inclined bar pulled along its axis by delta at end 2: pure tension, also with shear.
    for (bool DefTag : {false, true}) {
      Modello md = Mensola(5, std::atan2(4.0, 3.0));
      md.Spost(1) = 0.6 * delta;
      md.Spost(2) = 0.8 * delta;
      md.Sollecitazioni(DefTag, 0);
      EXPECT_NEAR(md.F.N1(1), E * A * delta / 5, 1e-9);
      EXPECT_NEAR(md.F.N2(1), E * A * delta / 5, 1e-9);
      for (double r : {md.F.V1(1), md.F.M1(1), md.F.V2(1), md.F.M2(1)}) EXPECT_NEAR(r, 0, 1e-9);
      EXPECT_NEAR(md.CarNodi(2, 1), -0.6 * E * A * delta / 5, 1e-9);
      EXPECT_NEAR(md.CarNodi(2, 2), -0.8 * E * A * delta / 5, 1e-9);
    }
  }
  {
    // Inclined free beam on Winkler soil under a uniform transverse load qt: it settles
    // uniformly by qt / (k·Bw) without bending, so every end force vanishes.
    const double c = 0.8, sn = 0.6, qt = -40, k = 5000, bw = 0.8;
    Modello md = Mensola(5, std::atan2(sn, c));
    md.T.Aste(1).Tipo = TipoAsta::W;
    md.T.Aste(1).Kw = k / 1000;
    md.T.Aste(1).Bw = bw;
    md.Spost.Ridimensiona(0, 6);
    for (int n = 1; n <= 2; ++n)
      for (int j = 1; j <= 3; ++j) md.M.Gdl(n, j) = 3 * (n - 1) + j;
    md.CarAste(1, 1) = -sn * qt;
    md.CarAste(1, 2) = c * qt;
    const double cedimento = qt / (k * bw);
    for (int n = 0; n < 2; ++n) {
      md.Spost(3 * n + 1) = -sn * cedimento;
      md.Spost(3 * n + 2) = c * cedimento;
    }
    md.Sollecitazioni(false, 0);
    for (double r : {md.F.N1(1), md.F.V1(1), md.F.M1(1), md.F.N2(1), md.F.V2(1), md.F.M2(1)})
      EXPECT_NEAR(r, 0, 1e-9);
    for (int n = 1; n <= 2; ++n)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(md.CarNodi(n, j), 0, 1e-9);
  }
}

TEST(SollecitazioniAste, RifiutaIndiciFuoriDalleSueTabelle) {
  auto attende = [](Modello md, const std::string& testo) {
    EXPECT_EQ(prova::MessaggioFatale([&] { md.Sollecitazioni(false, 0); }), testo);
  };
  const std::string fuori =
      "ERRORE 2 in SollecitazioniAste - nodo o sezione di un'asta fuori dai limiti delle tabelle";
  Modello md = Mensola(4);
  md.T.Aste(1).Estremi[2] = 3;
  attende(md, fuori);
  md.T.Aste(1).Estremi[2] = 0;
  attende(md, fuori);
  md = Mensola(4);
  md.T.Aste(1).SezAsta = 2;
  attende(md, fuori);
  md = Mensola(4);
  md.M.Gdl(2, 3) = 4;
  attende(md, "ERRORE 3 in SollecitazioniAste - numero di equazione fuori dai limiti di Spost");
  md = Mensola(4);
  md.F.N1.Ridimensiona(0, 1);
  attende(md, "ERRORE 1 in SollecitazioniAste - tabelle delle aste insufficienti");
}

}  // namespace
}  // namespace qx
