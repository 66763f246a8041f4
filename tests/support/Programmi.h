// The three frame programs run in-process (see Esecuzione.h). Each is built with its program,
// for the tests that see it: EseguiGen in qx_prova_gen, EseguiRet in qx_prova_ret, EseguiSpa in
// qx_prova_spa.
#pragma once

#include <string>

#include "tests/support/Esecuzione.h"

namespace qx::prova {

// The drivers as EseguiProgramma calls them.
Calcolo CalcoloGen();
Calcolo CalcoloRet();
Calcolo CalcoloSpa();

// The generic plane frame program on the data text `dati`.
inline EsitoProgramma EseguiGen(const std::string& dati, const Corsa& corsa = {}) {
  return EseguiProgramma(CalcoloGen(), dati, corsa);
}
// The rectangular-mesh frame program.
inline EsitoProgramma EseguiRet(const std::string& dati, const Corsa& corsa = {}) {
  return EseguiProgramma(CalcoloRet(), dati, corsa);
}
// The space frame program.
inline EsitoProgramma EseguiSpa(const std::string& dati, const Corsa& corsa = {}) {
  return EseguiProgramma(CalcoloSpa(), dati, corsa);
}

}  // namespace qx::prova
