// The data tables of a rectangular-mesh frame in the report: storey heights, beams, columns
// and foundation beam, section types, one static load scheme and the masses of a modal
// scheme, with the label writers of bays, floors and column lines. Floors are listed from the
// top down; the foundation beam is floor "fond." (0).
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"
#include "library/formato/RigaNumeri.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// Labels, appended to `riga` (no line end): a bay (8 characters; "  sb.sin", "  sb.des" for
// the cantilevers 0 and nPil), a floor (5; "fond." for 0), a column line (8; "estr.sin",
// "estr.des" for the tips 0 and nPil + 1).
void StampaCampata(std::string& riga, int c, int nPil, const Vettore& Numerazione);
void StampaPiano(std::string& riga, int f);
void StampaPiano(RigaNumeri& riga, int f);
void StampaRitto(std::string& riga, int c, int nPil, const Vettore& Numerazione);
void StampaRitto(RigaNumeri& riga, int c, int nPil, const Vettore& Numerazione);

void StampaAltezze(FileUscita& out, const TelaioRet& T);
void StampaAsteRet(FileUscita& out, bool SistInt, const TelaioRet& T, const SezioniTelaio& Sez);
void StampaSezioni(FileUscita& out, bool DefTag, const SezioniTelaio& Sez);
// The loads of a scheme, on the built model G (its traversi, restraint codes and sections).
void StampaCarichiRet(FileUscita& out, bool SistInt, const TelaioRet& T, const TelaioGenerico& G,
                      const SchemaCaricoRet& C);
void StampaMasseRet(FileUscita& out, int NTraversi, const Vettore& Masse);

}  // namespace qx
