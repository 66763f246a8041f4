#include "library/telaio/SollecitazioniAste.h"

#include <algorithm>

#include "library/aste/LavoroAsta.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Asserzioni.h"
#include "library/telaio/CopreTabelle.h"

namespace qx {

namespace {

using dettaglio_telaio::Copre;
using dettaglio_telaio::Copre2;

// The tables read per member must hold NAste members.
void ControllaTabelleAste(int NAste, int AsteTrattiRigidi, const Vettore& EAsta,
                          const Vettore& GAsta, const Array<std::string>& TipoAsta,
                          const Array<int>& Estremi, const Array<int>& SezAsta, const Vettore& Kw,
                          const Vettore& Bw, const Matrice& Tratti, const Matrice& CarAste,
                          const Vettore& N1, const Vettore& V1, const Vettore& M1,
                          const Vettore& N2, const Vettore& V2, const Vettore& M2) {
  const bool ok = Copre(EAsta, NAste) && Copre(GAsta, NAste) && Copre(TipoAsta, NAste) &&
                  Copre2(Estremi, NAste, 2) && Copre(SezAsta, NAste) && Copre(Kw, NAste) &&
                  Copre(Bw, NAste) && (AsteTrattiRigidi == 0 || Copre2(Tratti, NAste, 2)) &&
                  Copre2(CarAste, NAste, 2) && Copre(N1, NAste) && Copre(V1, NAste) &&
                  Copre(M1, NAste) && Copre(N2, NAste) && Copre(V2, NAste) && Copre(M2, NAste);
  AssertThrow(ok, "ERRORE 1 in SollecitazioniAste - tabelle delle aste insufficienti");
}

// c = A · b for 6 x 6 A and 6-vectors, each sum from 0 in the order j = 1..6.
void Prodotto6(const Matrice& A, const double* b, double* c) {
  for (int i = 1; i <= 6; ++i) {
    double s = 0;
    for (int j = 1; j <= 6; ++j) s += A(i, j) * b[j - 1];
    c[i - 1] = s;
  }
}

}  // namespace

void SollecitazioniAste(bool DefTag, int AsteTrattiRigidi, int NAste, const Vettore& X,
                        const Vettore& Y, const Vettore& A, const Vettore& AChi, const Vettore& I,
                        const Vettore& EAsta, const Vettore& GAsta,
                        const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                        const Array<int>& SezAsta, const Vettore& Kw, const Vettore& Bw,
                        const Matrice& Tratti, const Array<int>& Gdl, const Matrice& CarAste,
                        Matrice& CarNodi, const Vettore& Spost, Vettore& N1, Vettore& V1,
                        Vettore& M1, Vettore& N2, Vettore& V2, Vettore& M2) {
  if (NAste <= 0) return;
  ControllaTabelleAste(NAste, AsteTrattiRigidi, EAsta, GAsta, TipoAsta, Estremi, SezAsta, Kw, Bw,
                       Tratti, CarAste, N1, V1, M1, N2, V2, M2);
  // Highest node and section number that every table indexed by them holds.
  int maxNodo = std::min({X.Hi1(), Y.Hi1()});
  if (Copre2(Gdl, 0, 3) && Copre2(CarNodi, 0, 3)) {
    maxNodo = std::min({maxNodo, Gdl.Hi1(), CarNodi.Hi1()});
  } else {
    maxNodo = 0;
  }
  if (X.Lo1() > 1 || Y.Lo1() > 1) maxNodo = 0;
  const int maxSez = (A.Lo1() <= 1 && AChi.Lo1() <= 1 && I.Lo1() <= 1)
                         ? std::min({A.Hi1(), AChi.Hi1(), I.Hi1()})
                         : 0;
  const int maxEq = Spost.Lo1() <= 1 ? Spost.Hi1() : 0;

  Matrice RotAsta(1, 6, 1, 6), RotAstaT(1, 6, 1, 6), KGlobAsta(1, 6, 1, 6), F(1, 6, 1, 1);
  LavoroAsta lav;
  double L = 0, Sen = 0, Cos = 0;
  double d[6], fG[6], f[6];
  int eq[6];

  for (int m = 1; m <= NAste; ++m) {
    const std::string& tipo = TipoAsta(m);
    if (tipo == "Q8") continue;
    const int ni = Estremi(m, 1), nj = Estremi(m, 2), s = SezAsta(m);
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

    // 1-2. The member's stiffness as assembled.
    const double Sl = AsteTrattiRigidi != 0 ? Tratti(m, 1) : 0.0;
    const double Tl = AsteTrattiRigidi != 0 ? Tratti(m, 2) : 0.0;
    const bool formata = RigidezzaTipoAsta(tipo, DefTag, X(ni), X(nj), Y(ni), Y(nj), A(s), AChi(s),
                                           I(s), 1000 * Kw(m), Bw(m), Sl, Tl, EAsta(m), GAsta(m), L,
                                           Sen, Cos, RotAsta, KGlobAsta, lav);
    AssertThrow(formata, "ERRORE 4 in SollecitazioniAste - tipo di asta senza rigidezza");

    // 3-4. Local end forces of the end displacements.
    for (int k = 0; k < 6; ++k) d[k] = eq[k] != 0 ? Spost(eq[k]) : 0.0;
    Prodotto6(KGlobAsta, d, fG);
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) RotAstaT(i, j) = RotAsta(j, i);
    Prodotto6(RotAstaT, fG, f);

    // 5. Fixed-end forces of the member load.
    if (CarAste(m, 1) != 0 || CarAste(m, 2) != 0) {
      ForzeIncastroAsta(CarAste(m, 1), CarAste(m, 2), tipo, Bw(m), 1000 * Kw(m), Sl, Tl, L, Sen,
                        Cos, RotAsta, RotAstaT, KGlobAsta, F, lav);
      for (int k = 0; k < 6; ++k) f[k] = F(k + 1, 1) + f[k];
    }

    // 6-7. End forces in global axes off the nodal loads.
    Prodotto6(RotAsta, f, fG);
    for (int k = 1; k <= 3; ++k) {
      CarNodi(ni, k) -= fG[k - 1];
      CarNodi(nj, k) -= fG[k + 2];
    }

    // 8. Beam convention.
    N1(m) = -f[0];
    V1(m) = f[1];
    M1(m) = -f[2];
    N2(m) = f[3];
    V2(m) = -f[4];
    M2(m) = f[5];
  }
}

}  // namespace qx
