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

fs::path CartellaPrivata() {
  static int contatore = 0;
  const fs::path p = fs::temp_directory_path() /
                     ("qx_gen_" + std::to_string(::getpid()) + "_" + std::to_string(++contatore));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

Esito Esegui(const fs::path& dati, const fs::path& cartella, OpzioniCalcolo opz) {
  Esito e;
  const fs::path rep = cartella / "report.out";
  e.ok = CalcolaGen(opz, dati.string(), rep.string(), "GEN", "0", '.', e.msg);
  e.opz = opz;
  e.righe = LeggiRighe(rep.string());
  return e;
}

}  // namespace

std::vector<std::string> LeggiRighe(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  std::vector<std::string> r;
  std::string riga;
  for (char c : ss.str()) {
    if (c == '\n') {
      r.push_back(riga);
      riga.clear();
    } else {
      riga += c;
    }
  }
  if (!riga.empty()) r.push_back(riga + "<senza fine riga>");
  return r;
}

Esito EseguiTesto(const std::string& dati, OpzioniCalcolo opz) {
  const fs::path cartella = CartellaPrivata();
  const fs::path p = cartella / "dati.dat";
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

std::vector<std::string> Mascherato(std::vector<std::string> righe) {
  if (righe.size() >= 2 && righe[0].rfind("Programma: ", 0) == 0) {
    const std::size_t d = righe[0].find("data: ");
    if (d != std::string::npos)
      righe[0] = righe[0].substr(0, d) + "data: gg/mm/aaaa     ora: hh:mm";
    if (righe[1].rfind("File dati: ", 0) == 0) righe[1] = "File dati: <file dati>";
  }
  return righe;
}

void ConfrontaGolden(const std::vector<std::string>& righe, const std::string& nome) {
  const fs::path p = fs::path(QX_TEST_DATA) / nome;
  if (std::getenv("QX_AGGIORNA_GOLDEN")) {
    std::ofstream f(p, std::ios::binary);
    for (const auto& r : righe) f << r << '\n';
    return;
  }
  const auto attese = LeggiRighe(p.string());
  ASSERT_FALSE(attese.empty()) << "missing golden file " << p;
  const std::size_t n = std::min(attese.size(), righe.size());
  for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(righe[i], attese[i]) << nome << ", line " << i + 1;
  ASSERT_EQ(righe.size(), attese.size()) << nome;
}

std::vector<std::vector<double>> Sezione(const std::vector<std::string>& righe,
                                         const std::string& titolo, int n, int intestazioni) {
  std::vector<std::vector<double>> tab;
  std::size_t i = 0;
  for (int trovate = -1; i < righe.size(); ++i)
    if (righe[i] == titolo && ++trovate == n) break;
  if (i == righe.size()) return tab;
  for (i += static_cast<std::size_t>(intestazioni) + 1; i < righe.size() && !righe[i].empty();
       ++i) {
    std::istringstream ss(righe[i]);
    std::vector<double> v;
    std::string t;
    while (ss >> t) {
      if (t.find_first_not_of('+') == std::string::npos || t == "----") {
        v.push_back(NAN);
      } else {
        char* fine = nullptr;
        const double x = std::strtod(t.c_str(), &fine);
        if (fine && *fine == '\0') v.push_back(x);
      }
    }
    tab.push_back(v);
  }
  return tab;
}

namespace {
// A report file name of its own for every use in this process.
std::string FileProvvisorio(const char* nome) {
  static int contatore = 0;
  return (std::filesystem::temp_directory_path() / (std::string(nome) + std::to_string(::getpid()) +
                                                    "_" + std::to_string(++contatore) + ".out"))
      .string();
}
}  // namespace

LetturaProva::LetturaProva(const std::string& dati, char sep)
    : rep(FileProvvisorio("qx_lettura_")), S(file, msg, sep) {
  file.ApriLetturaTesto(1, dati);
  file.ApriScrittura(2, rep);
}

LetturaProva::~LetturaProva() {
  std::filesystem::remove(rep);
}

std::vector<std::string> LetturaProva::Report() {
  file.ChiudiTutti();
  return LeggiRighe(rep);
}

std::vector<std::string> RigheStampate(const std::function<void(FileUscita&)>& stampa) {
  const std::string p = FileProvvisorio("qx_stampa_");
  {
    FileUscita out;
    EXPECT_TRUE(out.Apri(p));
    stampa(out);
  }
  auto r = LeggiRighe(p);
  std::filesystem::remove(p);
  return r;
}

}  // namespace qx::prova
