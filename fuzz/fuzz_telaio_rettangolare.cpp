// The rectangular-mesh plane frame program on fuzzed data files: the whole run in-process,
// its result tables written into the private folder (the current folder during the run).
#include "fuzz/Ambiente.h"
#include "plane_rect/CalcolaRet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  qx::fuzz::EseguiProgramma(dati, n, [](qx::fuzz::RunProgramma& r) {
    return qx::CalcolaRet(r.Opzioni, r.FI, r.FO, "RET", "0", r.Separatore, r.msg);
  });
  return 0;
}
