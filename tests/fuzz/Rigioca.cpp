// Replays the committed inputs of one fuzz target through its entry point: every input must
// run to its end without breaking an invariant of the harness (which aborts the test) and
// without a sanitizer report in the sanitizer build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n);

namespace {

std::vector<std::filesystem::path> Ingressi() {
  std::vector<std::filesystem::path> file;
  for (const char* cartella : {"semi", "regressioni"}) {
    const auto d = std::filesystem::path(QX_SOURCE_DIR) / "fuzz" / cartella / QX_BERSAGLIO;
    if (!std::filesystem::is_directory(d)) continue;
    for (const auto& e : std::filesystem::directory_iterator(d))
      if (e.is_regular_file()) file.push_back(e.path());
  }
  std::sort(file.begin(), file.end());
  return file;
}

TEST(Rigioca, IngressiConservati) {
  for (const auto& f : Ingressi()) {
    SCOPED_TRACE(f.string());
    std::ifstream in(f, std::ios::binary);
    const std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(in.good() || in.eof());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dati.data()), dati.size());
  }
}

}  // namespace
