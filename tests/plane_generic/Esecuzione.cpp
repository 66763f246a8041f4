/*
 * Runs the plane frame calculation in-process for the tests: each run gets its own temporary
 * folder, whose report is read into memory before the folder is deleted.
 */
#include "tests/plane_generic/Esecuzione.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plane_generic/CalcolaGen.h"

namespace fs = std::filesystem;

namespace qx::prova {

namespace {

// The process id separates concurrent test processes, the counter successive runs within one.
fs::path CartellaPrivata() {
  static int contatore = 0;
  const fs::path p = fs::temp_directory_path() /
                     ("qx_gen_" + std::to_string(::getpid()) + "_" + std::to_string(++contatore));
  // A reused process id could find an old folder here.
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

Esito Esegui(const fs::path& dati, const fs::path& cartella, OpzioniCalcolo opz) {
  Esito e;
  const fs::path rep = cartella / "report.out";
  e.ok = CalcolaGen(opz, dati.string(), rep.string(), "GEN", "0", '.', e.msg);
  // Copied after the call, so it shows the options as the run left them.
  e.opz = opz;
  e.righe = LeggiRighe(rep.string());
  return e;
}

}  // namespace

Esito EseguiTesto(const std::string& dati, OpzioniCalcolo opz) {
  const fs::path cartella = CartellaPrivata();
  const fs::path p = cartella / "dati.dat";
  // The unnamed stream closes at the semicolon, so the data is flushed before the run opens it.
  std::ofstream(p, std::ios::binary) << dati;
  Esito e = Esegui(p, cartella, opz);
  fs::remove_all(cartella);
  return e;
}

Esito EseguiFile(const std::string& nome, OpzioniCalcolo opz) {
  const fs::path cartella = CartellaPrivata();
  Esito e = Esegui(fs::path(QX_TEST_DATA) / nome, cartella, opz);
  fs::remove_all(cartella);
  return e;
}

}  // namespace qx::prova
