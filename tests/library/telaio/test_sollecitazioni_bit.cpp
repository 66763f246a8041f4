// The end forces against the plain products written out here: on random frames of every kind
// of member, with and without rigid ends and shear deformability, the same end forces and
// nodal residuals to the last bit as K d, Rotᵀ (K d) and Rot f summed term after term.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "library/aste/LavoroAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/SollecitazioniAste.h"

namespace qx {
namespace {

// Equality on the bit pattern is stricter than == on doubles: 0.0 and -0.0 count as different, so
// a changed sign of zero also fails the test.
std::uint64_t Bit(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

TEST(SollecitazioniAste, StessiBitDeiProdottiSemplici) {
  std::mt19937 gen(2026);
  std::uniform_real_distribution<double> u(-1, 1), pos(0.5, 2);
  const char* tipi[] = {"T", "TR", "C1", "C2", "P", "W", "WR"};
  // Parity of the round sets shear deformability and its remainder by 3 the rigid ends, so all
  // four combinations occur within six rounds. The member kinds shift by one place each round.
  for (int giro = 0; giro < 30; ++giro) {
    const int nn = 12, na = 20, ns = 3;
    TelaioGenerico T;
    T.Dimensiona(nn, na, 0, ns);
    for (int n = 1; n <= nn; ++n) {
      T.Nodi(n).X = 4 * u(gen);
      T.Nodi(n).Y = 4 * u(gen);
      T.Nodi(n).CodVincolo = n == 1 ? "111" : (n % 5 == 0 ? "010" : "000");
    }
    for (int s = 1; s <= ns; ++s) {
      T.Sez(s).A = 0.1 * pos(gen);
      T.Sez(s).AChi = 0.08 * pos(gen);
      T.Sez(s).I = 0.001 * pos(gen);
    }
    for (int m = 1; m <= na; ++m) {
      Asta& a = T.Aste(m);
      ASSERT_TRUE(TipoAstaDaCodice(tipi[(giro + m) % std::size(tipi)], a.Tipo));
      a.Estremi[1] = 1 + m % nn;
      a.Estremi[2] = 1 + (m * 7 + 3) % nn;
      if (a.Estremi[2] == a.Estremi[1]) a.Estremi[2] = 1 + a.Estremi[1] % nn;
      a.SezAsta = 1 + m % ns;
      a.E = 3e7 * pos(gen);
      a.G = 0.4 * a.E;
      a.Bw = pos(gen);
      a.Kw = 30 * pos(gen);
      a.Tratti[1] = 0.1 * pos(gen);
      a.Tratti[2] = 0.1 * pos(gen);
    }
    const bool DefTag = giro % 2 == 1;
    T.AsteTrattiRigidi = giro % 3 != 0;
    ModelloTelaio M;
    NumeraGdl(T, M);
    // The numbering must come before Spost, which is sized by the number of equations. They start
    // at 1, since 0 marks a restrained component.
    Vettore Spost(0, M.NGdl);
    for (int e = 1; e <= M.NGdl; ++e) Spost(e) = 1e-3 * u(gen);
    Matrice CarAste(0, na, 0, 2), CarNodi(0, nn, 0, 3);
    for (int n = 1; n <= nn; ++n)
      for (int k = 1; k <= 3; ++k) CarNodi(n, k) = u(gen);
    // The copy is taken before the call because SollecitazioniAste turns CarNodi from nodal loads
    // into residuals in place.
    Matrice atteso = CarNodi;
    ForzeEstremita F;
    F.Dimensiona(na);
    SollecitazioniAste(DefTag, T, M, CarAste, CarNodi, Spost, F);

    LavoroAsta lav;
    Matrice Rot(0, 6, 0, 6), K(0, 6, 0, 6);
    for (int m = 1; m <= na; ++m) {
      const Asta& a = T.Aste(m);
      const int i = a.Estremi[1], j = a.Estremi[2];
      const Sezione& z = T.Sez(a.SezAsta);
      DatiRigidezza dati;
      dati.Tipo = a.Tipo;
      dati.DefTag = DefTag;
      dati.DX = T.Nodi(j).X - T.Nodi(i).X;
      dati.DY = T.Nodi(j).Y - T.Nodi(i).Y;
      dati.A = z.A;
      dati.AChi = z.AChi;
      dati.I = z.I;
      dati.KwScaled = a.KwCalcolo();
      dati.Bw = a.Bw;
      // The lengths in Tratti are filled in every round, so they must be zeroed here when the
      // frame has no rigid ends.
      dati.Sl = T.AsteTrattiRigidi ? a.Tratti[1] : 0.0;
      dati.Tl = T.AsteTrattiRigidi ? a.Tratti[2] : 0.0;
      dati.E = a.E;
      dati.G = a.G;
      double L, sn, cs;
      ASSERT_TRUE(RigidezzaTipoAsta(dati, L, sn, cs, Rot, K, lav));
      double d[7] = {}, fG[7], f[7], g[7];
      for (int k = 1; k <= 3; ++k) {
        const int ei = M.Gdl(i, k), ej = M.Gdl(j, k);
        d[k] = ei != 0 ? Spost(ei) : 0.0;
        d[k + 3] = ej != 0 ? Spost(ej) : 0.0;
      }
      // Terms are added from column 1 to 6 starting at zero. Floating-point addition is not
      // associative, so another order could change the last bit.
      for (int r = 1; r <= 6; ++r) {
        double s = 0;
        for (int c = 1; c <= 6; ++c) s += K(r, c) * d[c];
        fG[r] = s;
      }
      for (int r = 1; r <= 6; ++r) {
        double s = 0;
        for (int c = 1; c <= 6; ++c) s += Rot(c, r) * fG[c];
        f[r] = s;
      }
      // The local forces are rotated back instead of reusing fG: the round trip through Rot rounds
      // again, and the residuals must carry that same rounding.
      for (int r = 1; r <= 6; ++r) {
        double s = 0;
        for (int c = 1; c <= 6; ++c) s += Rot(r, c) * f[c];
        g[r] = s;
      }
      // Members are subtracted one at a time in ascending order, as a node's residual depends on
      // the order in which its members are taken off.
      for (int k = 1; k <= 3; ++k) {
        atteso(i, k) -= g[k];
        atteso(j, k) -= g[k + 3];
      }
      // End forces change sign on alternate components: N1, M1 and V2 are the negated local
      // values, the other three are taken as they are.
      const double forze[6] = {-f[1], f[2], -f[3], f[4], -f[5], f[6]};
      const Vettore* v[6] = {&F.N1, &F.V1, &F.M1, &F.N2, &F.V2, &F.M2};
      for (int q = 0; q < 6; ++q)
        ASSERT_EQ(Bit((*v[q])(m)), Bit(forze[q])) << "round " << giro << " member " << m;
    }
    for (int n = 1; n <= nn; ++n)
      for (int k = 1; k <= 3; ++k)
        ASSERT_EQ(Bit(CarNodi(n, k)), Bit(atteso(n, k))) << "round " << giro << " node " << n;
  }
}

}  // namespace
}  // namespace qx
