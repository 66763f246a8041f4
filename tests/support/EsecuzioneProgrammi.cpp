/*
 * Runs a driver on a data text in a private folder, records how it ended and what it wrote, and
 * offers readers that turn report and table lines into numbers. EseguiRet and EseguiGen only wrap
 * their driver in the common call and pass it to EseguiProgramma. That function changes the
 * current folder of the whole process for the length of the run, so two runs cannot go on at once.
 */
#include "tests/support/EsecuzioneProgrammi.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "library/base/FineAnticipata.h"
#include "plane_generic/CalcolaGen.h"
#include "plane_rect/CalcolaRet.h"

namespace fs = std::filesystem;

namespace qx::prova {

namespace {

// A file that cannot be opened gives no lines, so a run that ended before writing its report has
// an empty one.
std::vector<std::string> Linee(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<std::string> r;
  std::string riga;
  while (std::getline(f, riga)) r.push_back(riga);
  return r;
}

std::vector<double> Numeri(const std::string& riga) {
  std::vector<double> v;
  std::istringstream in(riga);
  std::string t;
  while (in >> t) {
    char* fine = nullptr;
    const double x = std::strtod(t.c_str(), &fine);
    // A word counts only if strtod consumes all of it: "12.5" is kept, "3m" and "----" are
    // dropped. Cells after a dropped one therefore move one place to the left.
    if (fine != t.c_str() && *fine == '\0') v.push_back(x);
  }
  return v;
}

bool Titolo(const std::string& r) {
  return r.size() > 8 && r[0] >= 'A' && r[0] <= 'Z' && r[1] >= 'A' && r[1] <= 'Z';
}

}  // namespace

// The options come by value because the driver may change them; the caller's copy stays as it was.
EsitoProgramma EseguiProgramma(const std::string& dati, OpzioniCalcolo opz, const Calcolo& calcola,
                               const std::string& report) {
  static int contatore = 0;
  const fs::path cartella = fs::temp_directory_path() / ("qx_prova_" + std::to_string(::getpid()) +
                                                         "_" + std::to_string(++contatore));
  fs::remove_all(cartella);
  fs::create_directories(cartella);
  std::ofstream(cartella / "dati.dat", std::ios::binary) << dati;
  const fs::path prima = fs::current_path();
  fs::current_path(cartella);
  EsitoProgramma e;
  try {
    e.stato = calcola(opz, "dati.dat", report, cartella.string(), e.msg) ? 0 : 1;
  } catch (const ErroreFatale& err) {
    e.stato = 3;
    e.fatale = err.Testo();
  }
  // Back to the earlier folder before the private one is removed at the end.
  fs::current_path(prima);
  e.righe = Linee(cartella / report);
  for (const auto& voce : fs::directory_iterator(cartella)) {
    const std::string nome = voce.path().filename().string();
    if (nome == "dati.dat" || nome == report) continue;
    if (nome == "OUTPUT.SPO" || nome == "OUTPUT.TRA" || nome == "OUTPUT.PIL" ||
        nome == "OUTPUT.AST")
      e.tabelle[nome] = Linee(voce.path());
    else
      e.altri.push_back(nome);
  }
  std::sort(e.altri.begin(), e.altri.end());
  fs::remove_all(cartella);
  return e;
}

EsitoProgramma EseguiRet(const std::string& dati, OpzioniCalcolo opz, const std::string& report) {
  return EseguiProgramma(
      dati, opz,
      [](OpzioniCalcolo& o, const std::string& fi, const std::string& fo, const std::string&,
         Messaggi& m) { return CalcolaRet(o, fi, fo, "RET", "0", '.', m); },
      report);
}

EsitoProgramma EseguiGen(const std::string& dati, OpzioniCalcolo opz) {
  return EseguiProgramma(
      dati, opz,
      [](OpzioniCalcolo& o, const std::string& fi, const std::string& fo, const std::string&,
         Messaggi& m) { return CalcolaGen(o, fi, fo, "GEN", "0", '.', m); });
}

std::vector<std::vector<double>> Righe(const std::vector<std::string>& righe,
                                       const std::string& titolo, int n, int intestazioni) {
  std::vector<std::vector<double>> out;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    // n goes down only on lines equal to the title: with n = 1 the first match is passed over and
    // the second is read. A title that is not found gives no rows.
    if (righe[i] != titolo || n-- > 0) continue;
    // Heading lines are jumped without being tested, since one in capitals would pass for the next
    // title. With the title at 10 and 4 headings, reading starts at 15.
    for (std::size_t j = i + 1 + static_cast<std::size_t>(intestazioni); j < righe.size(); ++j) {
      // The closing line needs its own test: its second letter is small, so Titolo does not
      // recognise it.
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
    // The first line is the heading; in the others 48 characters come before cells 12 wide, so
    // column 2 takes characters 60 to 71. A row too short to reach its cell makes substr throw.
    const std::string cella =
        tabella[r].substr(48 + 12 * static_cast<std::size_t>(colonna - 1), 12);
    // A blank cell becomes NAN, so the values stay in step with the rows.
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
