// The space frame program on fuzzed data files: the whole run in-process, its temporary
// files and result tables in the private folder.
#include "fuzz/Ambiente.h"
#include "space/CalcolaSpa.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  qx::fuzz::EseguiProgramma(dati, n, [](qx::fuzz::RunProgramma& r) {
    return qx::CalcolaSpa(r.Opzioni, r.FI, r.FO, r.DirTemp, "SPA", "0", r.Separatore, r.msg);
  });
  return 0;
}
