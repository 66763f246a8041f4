/*
 * Writes the blank lines and headings that open report sections, each heading starting through
 * RigheVuote, which writes nothing for a count of zero or less.
 */
#include "library/formato/RigheReport.h"

#include <string>

#include "library/base/TestoNumero.h"

namespace qx {

void RigheVuote(FileUscita& out, int n) {
  for (int i = 0; i < n; ++i) out.Riga();
}

void IntestazioneSezione(FileUscita& out, int vuote, std::string_view titolo,
                         std::string_view colonne) {
  RigheVuote(out, vuote);
  out.Riga(titolo);
  out.Riga();
  out.Riga(colonne);
  out.Riga();
}

void IntestazioneSchema(FileUscita& out, int NumSchema, char sep, bool Modale) {
  RigheVuote(out, 3);
  std::string riga = "SCHEMA DI CARICO N." + TestoNumeroRiga(NumSchema, sep);
  if (Modale) riga += " - ANALISI MODALE";
  out.Riga(riga);
}

}  // namespace qx
