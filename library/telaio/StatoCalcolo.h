// The part of a run's state that every frame program has, and the records that every frame
// program reads alike into it: the unit system, the elastic modulus and the section types.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"
#include "library/dati/StatoLettura.h"
#include "library/telaio/TelaioGenerico.h"

namespace qx {

// A program's run state derives from it and adds its frame, model and schemes. The options
// are the run's own copy (the data file's unit record may change SistInt for this run only);
// `sep` is the decimal separator of report and echo lines.
struct StatoCalcolo {
  StatoCalcolo(const OpzioniCalcolo& opzioni, Messaggi& msg, char sep)
      : Opz(opzioni), S(file, msg, sep) {}
  StatoCalcolo(const StatoCalcolo&) = delete;
  StatoCalcolo& operator=(const StatoCalcolo&) = delete;

  OpzioniCalcolo Opz;
  FileCalcolo file;  // the data file and the report
  StatoLettura S;    // token reader, echo list
  FileUscita& Report() { return file.Report; }

  std::string Titolo;
  // The elastic and shear moduli as read (N/mm2 or kg/cm2) and in calculation units.
  double E = 0, G = 0, ECalc = 0, GCalc = 0;
};

// The unit record (which may set Opz.SistInt, or already give the elastic modulus), the
// elastic modulus and the Sez.NTipiSez section types into Sez, which is sized for them.
void LeggiMaterialeESezioni(StatoCalcolo& st, SezioniTelaio& Sez);

}  // namespace qx
