// The files of a test folder's data (QX_TEST_DATA, its own `data` folder): the text of a data
// file and the comparison of a report with a golden report, whose numbers its test has checked
// against independent truth first.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Report.h"

namespace qx::prova {

// The path of `nome` in the test folder's data, or `nome` itself when it names a folder.
inline std::string PercorsoDati(const std::string& nome) {
  return nome.find('/') == std::string::npos ? std::string(QX_TEST_DATA) + "/" + nome : nome;
}

// The text of the data file `nome` (see PercorsoDati); empty when it cannot be read.
inline std::string DatiDiProva(const std::string& nome) {
  return LeggiTesto(PercorsoDati(nome));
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

}  // namespace qx::prova
