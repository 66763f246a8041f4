/*
 * Prepares the modal tables, solves the modes and turns each into traverso forces and
 * displacements. The masses must be sized, read and converted by MasseDiCalcolo, and the mode
 * tables sized, before CalcolaModi; ForzeModo reads what that leaves.
 */
#include "library/telaio/DatiModali.h"

#include "library/modale/AnalisiModale.h"
#include "library/modale/Spettro.h"

namespace qx {

void DimensionaMasseSpettro(DatiModali& D, int NTraversi) {
  D.Masse.Ridimensiona(0, NTraversi);
  D.MasseCalc.Ridimensiona(0, NTraversi);
  D.ParSpettro.Ridimensiona(0, 12);
  D.PeriodiTR.Ridimensiona(0, 1);
  D.OrdinateTR.Ridimensiona(0, 1);
}

void MasseDiCalcolo(DatiModali& D, int NTraversi, bool SistInt) {
  // A mass read as 20 enters the calculation as 2 in technical units.
  for (int j = 1; j <= NTraversi; ++j) D.MasseCalc(j) = SistInt ? D.Masse(j) : D.Masse(j) / 10;
}

void DimensionaModi(DatiModali& D, int NTraversi, int NModi) {
  D.Omega2.Ridimensiona(0, NTraversi);
  D.Autovettori.Ridimensiona(0, NTraversi, 0, NTraversi);
  for (Vettore* v : {&D.Periodi, &D.BetaModo, &D.Partecipazione, &D.MassaModale})
    v->Ridimensiona(0, NModi);
  D.InerziaModale.Ridimensiona(0, NTraversi, 0, NModi);
}

void CalcolaModi(DatiModali& D, const Matrice& KCond, int NTraversi, int NModi) {
  AnalisiModale(KCond, D.MasseCalc, NTraversi, NModi, D);
  OrdinateModi(D, NModi, D.ParSpettro, D.PeriodiTR, D.OrdinateTR);
}

void ForzeModo(const DatiModali& D, int k, const TelaioGenerico& T, Vettore& ForzeTraversi,
               Vettore& Spost, Matrice& CarNodi) {
  const double c = D.BetaModo(k) * D.Partecipazione(k) * kGravita;
  // Omega2(k) must not be zero, as it divides the modal force factor.
  const double d = c / D.Omega2(k);
  for (int j = 1, p = 1; j <= T.NTraversi; ++j) {
    ForzeTraversi(j) = c * D.InerziaModale(j, k);
    Spost(j) = D.Autovettori(j, k) * d;
    // The first node alone takes the whole force, since its x equation is the traverso's own,
    // which ControllaModale verifies.
    CarNodi(T.GruppiTraversi(p), 1) = ForzeTraversi(j);
    while (T.GruppiTraversi(p) != 0) ++p;
    ++p;
  }
}

}  // namespace qx
