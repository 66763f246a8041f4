// The modal data of one modal scheme of a plane frame: the traverso masses and the response
// spectrum that the scheme gives, the modes of the condensed traverso stiffness, and the
// spectral forces and displacements of each mode on the traversi. Both plane programs keep
// one in their run state and size it afresh at every modal scheme.
#pragma once

#include "library/base/Matrice.h"
#include "library/modale/ModiCalcolati.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// The modes (ModiCalcolati) are those of the traversi: Omega2 of every mode 1..NTraversi,
// Autovettori (traverso, mode), the results of modes 1..NModi.
struct DatiModali : ModiCalcolati {
  Vettore Masse;      // traverso 1..NTraversi (t), as read
  Vettore MasseCalc;  // the same for the calculation: a tenth of them in technical units
  Vettore ParSpettro, PeriodiTR, OrdinateTR;  // the spectrum, as its reader leaves it
};

// The tables of the masses (0..NTraversi) and of the spectrum (ParSpettro 0..12, the pairs
// 0..1, which a spectrum given by points re-sizes), all zero, before they are read.
void DimensionaMasseSpettro(DatiModali& D, int NTraversi);

// MasseCalc from Masse: the masses as read in international units, a tenth of them in
// technical units.
void MasseDiCalcolo(DatiModali& D, int NTraversi, bool SistInt);

// The tables of the modes: all NTraversi of the eigen-solution, the results of the first NModi.
void DimensionaModi(DatiModali& D, int NTraversi, int NModi);

// The modes of the condensed traverso stiffness KCond (NTraversi x NTraversi, both triangles)
// with one lumped mass MasseCalc(j) per traverso, and the results of the first NModi
// (AnalisiModale) with their spectral ordinates BetaModo (OrdinateModi, which refuses a
// negative one). 1 <= NModi <= NTraversi is the caller's to ensure.
void CalcolaModi(DatiModali& D, const Matrice& KCond, int NTraversi, int NModi);

// Mode k on the traversi of T: with its spectral ordinate BetaModo(k) (CalcolaModi) and
// c = BetaModo(k) * Partecipazione(k) * g, for traverso j = 1..NTraversi its modal force
// ForzeTraversi(j) = c * InerziaModale(j, k), its modal displacement Spost(j) =
// Autovettori(j, k) * c / Omega2(k) at its equation j, and that force on the first node of its
// list, CarNodi(node, 1). Nothing else of Spost and CarNodi is written: the caller clears them
// first, so that the mode's loads are its modal forces alone.
void ForzeModo(const DatiModali& D, int k, const TelaioGenerico& T, Vettore& ForzeTraversi,
               Vettore& Spost, Matrice& CarNodi);

}  // namespace qx
