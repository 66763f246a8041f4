#include "library/telaio/SoluzioneTelaio.h"

#include "library/solutori/CondensazioneStatica.h"
#include "library/telaio/FormaCarichi.h"
#include "library/telaio/SollecitazioniAste.h"

namespace qx {

void SoluzioneStatica(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                      const Matrice& CarAste, Matrice& CarNodi, Vettore& Spost, ForzeEstremita& F) {
  FormaCarichi(T, M, CarAste, CarNodi, Spost);
  RisolveK2(M.KTT, M.KTA, M.KAA, M.Banda, 0, Spost);
  SollecitazioniAste(DefTag, T, M, CarAste, CarNodi, Spost, F);
}

void SoluzioneDaTraversi(const TelaioGenerico& T, bool DefTag, ModelloTelaio& M,
                         const Matrice& CarAste, Matrice& CarNodi, Vettore& Spost,
                         ForzeEstremita& F) {
  RisolveK2(M.KTT, M.KTA, M.KAA, M.Banda, 2, Spost);
  SollecitazioniAste(DefTag, T, M, CarAste, CarNodi, Spost, F);
}

}  // namespace qx
