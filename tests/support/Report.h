// Reports as the tests read them: a temporary file of their own, a written file as lines, the
// lines that a printer writes, the header's run-dependent fields masked, the comparison with a
// golden report, and the numeric rows of one section.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "library/base/Archivi.h"

namespace qx {

// A temporary file name of its own for every call, named after the running test and the
// process, so that the same test run from two build folders at once never shares a file.
inline std::string PercorsoReport(const char* prefisso = "qx_dati_") {
  static int contatore = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string nome = info ? std::string(info->test_suite_name()) + "_" + info->name() : "x";
  for (char& c : nome)
    if (c == '/') c = '_';
  return ::testing::TempDir() + prefisso + nome + "_" + std::to_string(::getpid()) + "_" +
         std::to_string(++contatore) + ".txt";
}

}  // namespace qx

namespace qx::prova {

// The whole text of a file, byte for byte (empty when it cannot be read).
inline std::string LeggiTesto(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The lines of a file ("<senza fine riga>" marks a last line without its line feed).
inline std::vector<std::string> LeggiRighe(const std::string& percorso) {
  std::vector<std::string> r;
  std::string riga;
  for (char c : LeggiTesto(percorso)) {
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

// The report with the header's date, time and data file path masked, as the golden files
// hold it.
inline std::vector<std::string> Mascherato(std::vector<std::string> righe) {
  if (righe.size() >= 2 && righe[0].rfind("Programma: ", 0) == 0) {
    const std::size_t d = righe[0].find("data: ");
    if (d != std::string::npos)
      righe[0] = righe[0].substr(0, d) + "data: gg/mm/aaaa     ora: hh:mm";
    if (righe[1].rfind("File dati: ", 0) == 0) righe[1] = "File dati: <file dati>";
  }
  return righe;
}

// Compares a masked report with the golden file <test data folder>/<nome>; with
// QX_AGGIORNA_GOLDEN set in the environment the golden file is written instead and the test
// fails, so that an update never passes unseen.
inline void ConfrontaGolden(const std::vector<std::string>& righe, const std::string& nome) {
  const std::filesystem::path p = std::filesystem::path(QX_TEST_DATA) / nome;
  if (std::getenv("QX_AGGIORNA_GOLDEN")) {
    // Rewriting is never a pass: the new file must be looked at and the test run again.
    std::ofstream f(p, std::ios::binary);
    for (const auto& r : righe) f << r << '\n';
    f.close();
    ADD_FAILURE() << "golden file " << p << " rewritten (QX_AGGIORNA_GOLDEN is set)";
    return;
  }
  const auto attese = LeggiRighe(p.string());
  ASSERT_FALSE(attese.empty()) << "missing golden file " << p;
  const std::size_t n = std::min(attese.size(), righe.size());
  for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(righe[i], attese[i]) << nome << ", line " << i + 1;
  ASSERT_EQ(righe.size(), attese.size()) << nome;
}

// The numeric rows of the n-th (from 0) section whose title line equals `titolo`: the rows
// after its heading up to the next empty line, each split into numbers ("----" and fields
// of "+" give NaN). `intestazioni` is the number of lines between the title and the first row.
inline std::vector<std::vector<double>> Sezione(const std::vector<std::string>& righe,
                                                const std::string& titolo, int n = 0,
                                                int intestazioni = 3) {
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

namespace dettaglio {
// A report file name of its own for every use in this process.
inline std::string FileProvvisorio(const char* nome) {
  static int contatore = 0;
  return (std::filesystem::temp_directory_path() / (std::string(nome) + std::to_string(::getpid()) +
                                                    "_" + std::to_string(++contatore) + ".out"))
      .string();
}
}  // namespace dettaglio

// The lines that `stampa` writes into a report of its own.
inline std::vector<std::string> RigheStampate(const std::function<void(FileUscita&)>& stampa) {
  const std::string p = dettaglio::FileProvvisorio("qx_stampa_");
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
