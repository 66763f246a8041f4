// The generic plane frame program on fuzzed data files: the whole run in-process.
#include "fuzz/Ambiente.h"
#include "plane_generic/CalcolaGen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  qx::fuzz::EseguiProgramma(dati, n, [](qx::fuzz::RunProgramma& r) {
    return qx::CalcolaGen(r.Opzioni, r.FI, r.FO, "GEN", "0", r.Separatore, r.msg);
  });
  return 0;
}
