// The solutions of a formed model (FormaModello): the static solution of one load scheme,
// and the solution of the whole frame from given displacements of its retained equations
// (a mode of the traversi, or the retained displacements found by a larger system).
#pragma once

#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// Load vector (FormaCarichi), solution with the factors (RisolveK2 phase 0) and end forces
// (SollecitazioniAste): Spost (0..NGdl) ends as the displacements, CarNodi as the nodal
// residuals, F as the end forces.
void SoluzioneStatica(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                      const Matrice& CarAste, Matrice& CarNodi, Vettore& Spost, ForzeEstremita& F);

// Spost(1..NGdlTE) holds given displacements of the retained equations and Spost(NGdlTE +
// 1..) the reduced loads of the others (RisolveK2 phase 1; zeros when they carry no load):
// the other displacements follow by back-substitution (RisolveK2 phase 2, which reads only
// the elimination data in KTA and KAA), then the end forces and nodal residuals as in
// SoluzioneStatica.
void SoluzioneDaTraversi(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                         const Matrice& CarAste, Matrice& CarNodi, Vettore& Spost,
                         ForzeEstremita& F);

// The back-substitution of SoluzioneDaTraversi for m (0..kVettoriInsieme) such vectors at
// once, each ending with the bits a call of its own leaves (RisolveK2Insieme); then each
// vector's end forces and residuals by SoluzioneDaSpostamenti, which is the rest of
// SoluzioneDaTraversi: Spost (0..NGdl) already holds every displacement.
void SpostamentiDaTraversi(ModelloTelaio& M, Vettore* const* Spost, int m);
void SoluzioneDaSpostamenti(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                            const Matrice& CarAste, Matrice& CarNodi, const Vettore& Spost,
                            ForzeEstremita& F);

// Both solutions mark M.RisultatiNonFiniti when a displacement, an end force or a nodal
// residual is not a finite number (an overflow of the stiffness or of the solution); the
// result printers and the result tables count in `Campi` every result value too wide for its
// picture (a mechanism held only by very stiff springs, or moduli that scale every result out
// of its field). Either way the report or the tables hold fields of "+" that are no numbers.
// The run still writes its report and tables as usual; once they are closed, the driver calls
// this, which ends the program (ErroreFatale with kTestoRisultatiNonFiniti, else
// kTestoRisultatiTraboccati) for such a run.
void ControllaRisultati(const ModelloTelaio& M, const CampiTraboccati& Campi);
inline constexpr const char* kTestoRisultatiNonFiniti =
    "ERRORE - il calcolo ha prodotto risultati che non sono numeri finiti, stampati come campi "
    "di \"+\": il report non è utilizzabile";
inline constexpr const char* kTestoRisultatiTraboccati =
    "ERRORE - il calcolo ha prodotto risultati troppo grandi per il loro campo, stampati come "
    "campi di \"+\": i risultati non sono utilizzabili";

}  // namespace qx
