// Data tables of a generic plane frame report: nodes, members, the loads of one scheme and
// the traverso masses of a modal scheme. Every number goes through FormattaNumero.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"

namespace qx {

void StampaNodiGen(FileUscita& out, int NNodi, const Vettore& X, const Vettore& Y,
                   const Array<std::string>& CodVincolo, int VincoliElastici,
                   const Matrice& CostElastiche);

void StampaAsteGen(FileUscita& out, bool SistInt, bool DefTag, int AsteWinkler,
                   int AsteTrattiRigidi, int NAste, const Array<int>& SezAsta,
                   const Array<std::string>& TipoAsta, const Array<int>& Estremi,
                   const Array<std::string>& FormaSez, const Vettore& B, const Vettore& H,
                   const Vettore& A, const Vettore& AChi, const Vettore& I, const Vettore& Bw,
                   const Vettore& Kw, const Matrice& Tratti);

void StampaCarichiGen(FileUscita& out, bool SistInt, int NNodi, int NAste, int NCarNodali,
                      int NCarAste, const Matrice& CarNodi, const Matrice& CarAste);

void StampaMasseGen(FileUscita& out, int NTraversi, const Vettore& Masse);

}  // namespace qx
