/*
 * Runs a text of input data through one of two calculations inside a scratch directory and
 * collects the end state, messages, report lines and side tables in one result. Both entry points
 * share the same runner and differ only in the calculation they hand it. The remaining functions
 * work on the collected lines, picking out numbers by section title, by fixed column or by line
 * prefix. A run changes the current directory of the whole process, so runs must not overlap in
 * threads.
 */
#include "tests/plane_rect/EsecuzioneRet.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "library/base/ErroreFatale.h"
#include "plane_generic/CalcolaGen.h"
#include "plane_rect/CalcolaRet.h"

namespace fs = std::filesystem;

namespace qx::prova {

namespace {

std::vector<std::string> Linee(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<std::string> r;
  std::string riga;
  while (std::getline(f, riga)) r.push_back(riga);
  return r;
}

template <typename F>
EsitoRet Esegui(const std::string& dati, OpzioniCalcolo opz, const std::string& report, F calcola) {
  // Together with the process id, the counter gives each run its own directory, even when several
  // test processes run at once.
  static int contatore = 0;
  const fs::path cartella = fs::temp_directory_path() / ("qx_ret_" + std::to_string(::getpid()) +
                                                         "_" + std::to_string(++contatore));
  fs::remove_all(cartella);
  fs::create_directories(cartella);
  std::ofstream(cartella / "dati.dat", std::ios::binary) << dati;
  const fs::path prima = fs::current_path();
  // The calculation receives relative names, so they resolve inside the scratch directory.
  fs::current_path(cartella);
  EsitoRet e;
  try {
    e.stato = calcola(opz, "dati.dat", report, e.msg) ? 0 : 1;
  } catch (const ErroreFatale& err) {
    // State 0 is a normal end, 1 a refusal by return value, 3 a fatal end; the report is read in
    // every case.
    e.stato = 3;
    e.fatale = err.Testo();
  }
  fs::current_path(prima);
  e.righe = Linee(cartella / report);
  for (const char* t : {"OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL", "OUTPUT.AST"})
    if (fs::exists(cartella / t) && t != report) e.tabelle[t] = Linee(cartella / t);
  fs::remove_all(cartella);
  return e;
}

std::vector<double> Numeri(const std::string& riga) {
  std::vector<double> v;
  std::istringstream in(riga);
  std::string t;
  while (in >> t) {
    char* fine = nullptr;
    const double x = std::strtod(t.c_str(), &fine);
    // A token counts only if it is a number to its last character: "2 +++ 1.5" gives {2, 1.5}, so
    // later values move left.
    if (fine != t.c_str() && *fine == '\0') v.push_back(x);
  }
  return v;
}

bool Titolo(const std::string& r) {
  return r.size() > 8 && r[0] >= 'A' && r[0] <= 'Z' && r[1] >= 'A' && r[1] <= 'Z';
}

}  // namespace

EsitoRet EseguiRet(const std::string& dati, OpzioniCalcolo opz, const std::string& report) {
  return Esegui(dati, opz, report,
                [](OpzioniCalcolo& o, const std::string& fi, const std::string& fo, Messaggi& m) {
                  return CalcolaRet(o, fi, fo, "RET", "0", '.', m);
                });
}

EsitoRet EseguiGen(const std::string& dati, OpzioniCalcolo opz) {
  return Esegui(dati, opz, "report.out",
                [](OpzioniCalcolo& o, const std::string& fi, const std::string& fo, Messaggi& m) {
                  return CalcolaGen(o, fi, fo, "GEN", "0", '.', m);
                });
}

std::vector<std::vector<double>> Righe(const std::vector<std::string>& righe,
                                       const std::string& titolo, int n, int intestazioni) {
  std::vector<std::vector<double>> out;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    // The count drops only on a matching title, so n = 1 skips the first match and reads the
    // second.
    if (righe[i] != titolo || n-- > 0) continue;
    for (std::size_t j = i + 1 + static_cast<std::size_t>(intestazioni); j < righe.size(); ++j) {
      if (Titolo(righe[j]) || righe[j].rfind("Il calcolo", 0) == 0) break;
      if (!righe[j].empty()) out.push_back(Numeri(righe[j]));
    }
    break;
  }
  return out;
}

std::vector<double> Colonna(const std::vector<std::string>& tabella, int colonna) {
  std::vector<double> v;
  for (std::size_t r = 1; r < tabella.size(); ++r) {
    // Columns count from 1: column 2 covers characters 60 to 71. A blank cell becomes NAN, keeping
    // results aligned with the rows.
    const std::string cella =
        tabella[r].substr(48 + 12 * static_cast<std::size_t>(colonna - 1), 12);
    v.push_back(cella.find_first_not_of(' ') == std::string::npos ? NAN : std::stod(cella));
  }
  return v;
}

std::vector<std::string> LineeCon(const std::vector<std::string>& righe,
                                  const std::string& inizio) {
  std::vector<std::string> v;
  for (const std::string& r : righe)
    if (r.rfind(inizio, 0) == 0) v.push_back(r);
  return v;
}

}  // namespace qx::prova
