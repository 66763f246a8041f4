#include "library/telaio/SollecitazioniAste.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "library/aste/MemoriaRigidezze.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Asserzioni.h"
#include "library/base/Cloni.h"
#include "library/telaio/CopreTabelle.h"

namespace qx {

namespace {

using dettaglio_telaio::Copre;
using dettaglio_telaio::Copre2;

// The tables read per member must hold NAste members.
void ControllaTabelleAste(const TelaioGenerico& T, const Matrice& CarAste,
                          const ForzeEstremita& F) {
  const int NAste = T.NAste;
  const bool ok = Copre(T.Aste, NAste) && Copre2(CarAste, NAste, 2) && Copre(F.N1, NAste) &&
                  Copre(F.V1, NAste) && Copre(F.M1, NAste) && Copre(F.N2, NAste) &&
                  Copre(F.V2, NAste) && Copre(F.M2, NAste);
  AssertThrow(ok, "ERRORE 1 in SollecitazioniAste - tabelle delle aste insufficienti");
}

typedef double Otto __attribute__((vector_size(8 * sizeof(double))));

// c = A · b for a 6 x 6 A given by its columns of eight (RigidezzaAsta's KColonne: row j of
// the layout is column j of A) and 6-vectors: every c(i) summed from 0 in the order
// j = 1..6, its six terms A(i, j) b(j) the products of the plain loop, eight rows at a time.
[[gnu::always_inline]] inline void Prodotto6(const double* Colonne, const double* b, double* c) {
  constexpr int C = RigidezzaAsta::kColonna;
  Otto s = {};
  for (int j = 0; j < 6; ++j) {
    Otto a;
    std::memcpy(&a, Colonne + C * j, sizeof a);
    s = s + a * b[j];
  }
  std::memcpy(c, &s, 6 * sizeof(double));
}

}  // namespace

// Compiled for each instruction set, so that the products take the machine's widest vectors.
QX_CLONI void SollecitazioniAste(bool DefTag, const TelaioGenerico& T, ModelloTelaio& M,
                                 const Matrice& CarAste, Matrice& CarNodi, const Vettore& Spost,
                                 ForzeEstremita& F) {
  const int NAste = T.NAste;
  if (NAste <= 0) return;
  ControllaTabelleAste(T, CarAste, F);
  const Array<int>& Gdl = M.Gdl;
  const Array<Nodo>& Nodi = T.Nodi;
  const Array<Sezione>& Sez = T.Sez.Tipi;
  // Highest node and section number that every table indexed by them holds.
  int maxNodo = Nodi.Hi1();
  if (Copre2(Gdl, 0, 3) && Copre2(CarNodi, 0, 3)) {
    maxNodo = std::min({maxNodo, Gdl.Hi1(), CarNodi.Hi1()});
  } else {
    maxNodo = 0;
  }
  if (Nodi.Lo1() > 1) maxNodo = 0;
  const int maxSez = Sez.Lo1() <= 1 ? Sez.Hi1() : 0;
  const int maxEq = Spost.Lo1() <= 1 ? Spost.Hi1() : 0;

  LavoroTelaio& W = M.Lavoro;
  double d[6], fG[6], f[6];
  int eq[6];

  for (int m = 1; m <= NAste; ++m) {
    const Asta& asta = T.Aste(m);
    if (!TipoAstaAnalizzabile(asta.Tipo)) continue;  // Q8
    const int ni = asta.Estremi[1], nj = asta.Estremi[2], s = asta.SezAsta;
    AssertThrow(ni >= 1 && ni <= maxNodo && nj >= 1 && nj <= maxNodo && s >= 1 && s <= maxSez,
                "ERRORE 2 in SollecitazioniAste - nodo o sezione di un'asta fuori dai limiti "
                "delle tabelle");
    for (int k = 1; k <= 3; ++k) {
      eq[k - 1] = Gdl(ni, k);
      eq[k + 2] = Gdl(nj, k);
    }
    for (int k = 0; k < 6; ++k) {
      AssertThrow(eq[k] >= 0 && eq[k] <= maxEq,
                  "ERRORE 3 in SollecitazioniAste - numero di equazione fuori dai limiti di "
                  "Spost");
    }

    // 1-2. The member's stiffness as assembled (formed again, or the kind's as held).
    const double Sl = T.AsteTrattiRigidi ? asta.Tratti[1] : 0.0;
    const double Tl = T.AsteTrattiRigidi ? asta.Tratti[2] : 0.0;
    const Sezione& z = Sez(s);
    const DatiRigidezza dati = {asta.Tipo,
                                DefTag,
                                Nodi(nj).X - Nodi(ni).X,
                                Nodi(nj).Y - Nodi(ni).Y,
                                z.A,
                                z.AChi,
                                z.I,
                                asta.KwCalcolo(),
                                asta.Bw,
                                Sl,
                                Tl,
                                asta.E,
                                asta.G};
    const RigidezzaAsta* R = W.Rigidezze.Forma(dati, W.Asta);
    AssertThrow(R != nullptr, "ERRORE 4 in SollecitazioniAste - tipo di asta senza rigidezza");

    // 3-4. Local end forces of the end displacements.
    for (int k = 0; k < 6; ++k) d[k] = eq[k] != 0 ? Spost(eq[k]) : 0.0;
    Prodotto6(R->KColonne.data(), d, fG);
    Prodotto6(R->RotRighe.data(), fG, f);  // Rotᵀ · fG

    // 5. Fixed-end forces of the member load.
    if (CarAste(m, 1) != 0 || CarAste(m, 2) != 0) {
      std::memcpy(W.RotAsta.Dati(), R->Rot.data(), sizeof R->Rot);
      std::memcpy(W.KGlobAsta.Dati(), R->K.data(), sizeof R->K);
      for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) W.RotAstaT(i, j) = W.RotAsta(j, i);
      ForzeIncastroAsta(CarAste(m, 1), CarAste(m, 2), dati,
                        {R->L, R->Sen, R->Cos, W.RotAsta, W.RotAstaT, W.KGlobAsta}, W.F, W.Asta);
      for (int k = 0; k < 6; ++k) f[k] = W.F(k + 1, 1) + f[k];
    }

    // 6-7. End forces in global axes off the nodal loads.
    Prodotto6(R->RotColonne.data(), f, fG);
    for (int k = 1; k <= 3; ++k) {
      CarNodi(ni, k) -= fG[k - 1];
      CarNodi(nj, k) -= fG[k + 2];
    }

    // 8. Beam convention.
    F.N1(m) = -f[0];
    F.V1(m) = f[1];
    F.M1(m) = -f[2];
    F.N2(m) = f[3];
    F.V2(m) = -f[4];
    F.M2(m) = f[5];
  }
}

}  // namespace qx
