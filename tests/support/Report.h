// Reports as the tests read them: a temporary file of their own, a written file or a text as
// lines, the lines that a printer writes and the header's run-dependent fields masked. (The
// numbers of a report's sections: SezioniReport.h; the test folder's data files and golden
// reports: FileDiProva.h.)
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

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

// The lines of a text ("<senza fine riga>" marks a last line without its line feed).
inline std::vector<std::string> RigheDi(const std::string& testo) {
  std::vector<std::string> r;
  std::size_t i = 0;
  for (std::size_t fine; (fine = testo.find('\n', i)) != std::string::npos; i = fine + 1)
    r.push_back(testo.substr(i, fine - i));
  if (i < testo.size()) r.push_back(testo.substr(i) + "<senza fine riga>");
  return r;
}

// The lines of a file, as RigheDi.
inline std::vector<std::string> LeggiRighe(const std::string& percorso) {
  return RigheDi(LeggiTesto(percorso));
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
