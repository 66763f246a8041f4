/*
 * Runs the solution steps on an already factored model and tracks whether their results are
 * finite. Both the static path and the path from given retained displacements end in
 * SollecitazioniAste and SegnaNonFiniti. The mark stays in the model until ControllaRisultati
 * turns it into a fatal error.
 */
#include "library/telaio/SoluzioneTelaio.h"

#include <cmath>

#include "library/base/FineAnticipata.h"
#include "library/solutori/RisolveK2.h"
#include "library/telaio/FormaCarichi.h"
#include "library/telaio/SollecitazioniAste.h"

namespace qx {

namespace {

bool Finiti(const Matrice& a) {
  for (std::size_t i = 0; i < a.Size(); ++i)
    if (!std::isfinite(a.Dati()[i])) return false;
  return true;
}

void SegnaNonFiniti(ModelloTelaio& M, const Matrice& CarNodi, const Vettore& Spost,
                    const ForzeEstremita& F) {
  bool finiti = Finiti(CarNodi) && Finiti(Spost);
  for (const Vettore* v : {&F.N1, &F.V1, &F.M1, &F.N2, &F.V2, &F.M2}) finiti = finiti && Finiti(*v);
  // The mark is only set here, never cleared, so a later finite solution cannot hide an earlier
  // bad one.
  if (!finiti) M.RisultatiNonFiniti = true;
}

}  // namespace

void ControllaRisultati(const ModelloTelaio& M, const CampiTraboccati& Campi) {
  // Non-finite results take precedence when both conditions hold.
  if (M.RisultatiNonFiniti) throw ErroreFatale(kTestoRisultatiNonFiniti);
  if (Campi.Numero > 0) throw ErroreFatale(kTestoRisultatiTraboccati);
}

void SoluzioneStatica(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                      const Matrice& CarAste, Matrice& CarNodi, Vettore& Spost, ForzeEstremita& F) {
  // Spost carries the load vector into RisolveK2, which overwrites it with the displacements that
  // the end forces need.
  FormaCarichi(T, M, CarAste, CarNodi, Spost);
  RisolveK2(M.KTT, M.KTA, M.KAA, M.Banda, 0, Spost, M.Ultime());
  SollecitazioniAste(DefTag, T, M, CarAste, CarNodi, Spost, F);
  SegnaNonFiniti(M, CarNodi, Spost, F);
}

void SoluzioneDaTraversi(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                         const Matrice& CarAste, Matrice& CarNodi, Vettore& Spost,
                         ForzeEstremita& F) {
  RisolveK2(M.KTT, M.KTA, M.KAA, M.Banda, 2, Spost, M.Ultime());
  SoluzioneDaSpostamenti(T, DefTag, M, CarAste, CarNodi, Spost, F);
}

void SpostamentiDaTraversi(ModelloTelaio& M, Vettore* const* Spost, int m) {
  // No end forces or finiteness check happen here; each vector still needs SoluzioneDaSpostamenti.
  RisolveK2Insieme(M.KTT, M.KTA, M.KAA, M.Banda, Spost, m, M.Ultime());
}

void SoluzioneDaSpostamenti(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                            const Matrice& CarAste, Matrice& CarNodi, const Vettore& Spost,
                            ForzeEstremita& F) {
  SollecitazioniAste(DefTag, T, M, CarAste, CarNodi, Spost, F);
  SegnaNonFiniti(M, CarNodi, Spost, F);
}

}  // namespace qx
