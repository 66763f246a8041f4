// The pieces that the report sections of every program are made of: blank lines, a section's
// opening, the heading of a load scheme, and the pictures and headings that follow the unit
// system (forces in kN with two decimals, in t with three).
#pragma once

#include <string_view>

#include "library/base/Archivi.h"

namespace qx {

// n empty lines.
void RigheVuote(FileUscita& out, int n);

// The opening of a section: `vuote` empty lines, its title, an empty line, its column heading
// and an empty line.
void IntestazioneSezione(FileUscita& out, int vuote, std::string_view titolo,
                         std::string_view colonne);

// Three empty lines and "SCHEMA DI CARICO N." with the scheme's number (report-line form,
// decimal separator `sep`), followed by " - ANALISI MODALE" for a modal scheme.
void IntestazioneSchema(FileUscita& out, int NumSchema, char sep, bool Modale);

// Pictures and headings by unit system.
struct UnitaReport {
  explicit UnitaReport(bool SistInt)
      : Forza(SistInt ? " #######.##" : " ######.###"),
        Carico(SistInt ? "    ######.##" : "    #####.###"),
        AzioniNodi(SistInt ? "nodo        Fx (kN)      Fy (kN)      M (kNm)"
                           : "nodo        Fx (t)       Fy (t)       M (tm)") {}
  const char* Forza;       // a force or moment in a result table (11 characters)
  const char* Carico;      // a nodal load or action in a load or reaction table (13)
  const char* AzioniNodi;  // heading of the tables of nodal forces: Fx, Fy, M
};

}  // namespace qx
