// The manual page renders without a warning, and it and the README name every switch of the
// usage text and every example.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "Processo.h"

namespace qx {
namespace {

using prova::EsitoProcesso;
using prova::Leggi;
namespace fs = std::filesystem;

const std::string kSorgenti = QX_SOURCE_DIR;
const std::string kManuale = kSorgenti + "/docs/qendrix.1";

// The program `nome` in the folders of $PATH, "" when it is not there.
std::string Programma(const std::string& nome) {
  const char* path = std::getenv("PATH");
  std::istringstream s(path ? path : "/usr/bin:/bin");
  for (std::string cartella; std::getline(s, cartella, ':');) {
    const fs::path p = fs::path(cartella) / nome;
    if (!cartella.empty() && ::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return "";
}

// The switches as the usage text names them, each alternative on its own ("/PROG=GEN",
// "--help", "/?").
std::vector<std::string> Opzioni() {
  const EsitoProcesso r = prova::Esegui(QX_EXE, {"--help"}, ".");
  EXPECT_EQ(r.stato, 0);
  std::vector<std::string> opzioni;
  std::istringstream s(r.out);
  for (std::string riga; std::getline(s, riga);) {
    if (riga.rfind("  /", 0) != 0 && riga.rfind("  -", 0) != 0) continue;
    std::string nome = riga.substr(2, riga.find("  ", 2) - 2);
    nome = nome.substr(0, nome.find('<'));  // "/INP=<file dati>": "/INP="
    if (nome.rfind("/PROG=", 0) == 0) {
      for (const char* p : {"GEN", "RET", "SPA"}) opzioni.push_back(std::string("/PROG=") + p);
      continue;
    }
    std::istringstream alternative(nome);
    for (std::string a; std::getline(alternative, a, ',');) {
      a.erase(0, a.find_first_not_of(' '));
      opzioni.push_back(a);
    }
  }
  EXPECT_EQ(opzioni.size(), 23u) << r.out;
  return opzioni;
}

std::vector<std::string> Esempi() {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(kSorgenti + "/examples"))
    if (e.path().extension() == ".dat") r.push_back(e.path().filename().string());
  EXPECT_EQ(r.size(), 5u);
  return r;
}

TEST(Manuale, SenzaAvvisi) {
  const std::string groff = Programma("groff"), man = Programma("man");
  if (groff.empty() || man.empty()) GTEST_SKIP() << "groff or man is not installed";
  // Every warning of groff, in the terminal's two encodings.
  for (const char* dispositivo : {"-Tutf8", "-Tascii"}) {
    const EsitoProcesso r =
        prova::Esegui(groff, {"-ww", "-man", "-z", dispositivo, kManuale}, kSorgenti);
    EXPECT_EQ(r.stato, 0) << dispositivo;
    EXPECT_EQ(r.err, "") << dispositivo;
  }
  // As man shows it, at the width of a terminal.
  const EsitoProcesso r = prova::Esegui(man, {"--warnings=w", "-l", kManuale}, kSorgenti,
                                        {"MANWIDTH=80", "LC_ALL=C.UTF-8"});
  EXPECT_EQ(r.stato, 0);
  EXPECT_EQ(r.err, "");
  for (const char* sezione :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "DATA FILES", "REPORT AND RESULT TABLES",
        "THE INI FILE", "TEMPORARY FILES", "EXIT STATUS", "SIGNALS", "ENVIRONMENT", "FILES",
        "LIMITATIONS", "EXAMPLES"})
    EXPECT_NE(r.out.find("\n" + std::string(sezione) + "\n"), std::string::npos) << sezione;
  for (const char* v : {"TMPDIR", "VISUAL", "EDITOR", "LC_NUMERIC", "OUTPUT.SPO", "OUTPUT.TRA",
                        "OUTPUT.PIL", "OUTPUT.AST", "qendrix.ini"})
    EXPECT_NE(r.out.find(v), std::string::npos) << v;
  for (const std::string& o : Opzioni()) EXPECT_NE(r.out.find(o), std::string::npos) << o;
  for (const std::string& e : Esempi()) EXPECT_NE(r.out.find(e), std::string::npos) << e;
}

TEST(Readme, TabellaDiOgniOpzioneEdEsempi) {
  const std::string readme = Leggi(kSorgenti + "/README.md");
  // The rows of the table of switches: "| `/OR` | ... |".
  std::string tabella;
  std::istringstream s(readme);
  for (std::string riga; std::getline(s, riga);)
    if (riga.rfind("| `", 0) == 0) tabella += riga.substr(0, riga.find(" | ", 2)) + "\n";
  for (const std::string& o : Opzioni())
    EXPECT_NE(tabella.find("`" + o), std::string::npos) << o << " is not in the table";
  for (const std::string& e : Esempi())
    EXPECT_NE(readme.find("examples/" + e), std::string::npos) << e;
}

}  // namespace
}  // namespace qx
