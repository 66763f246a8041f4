// The rectangular-mesh program's tables draw on one budget for the run: with room for each but
// not for all of them together, a run ends before its tables pass the budget, its report as far
// as it went and then the message.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"

namespace qx::prova {
namespace {

TEST(MemoriaRet, EsempioSottoIlPiccoDelleSueTabelle) {
  const std::string dati =
      DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/maglia_fondazione.dat");
  VerificaSottoIlPicco(EseguiSottoIlPicco(CalcoloRet(), dati));
}

}  // namespace
}  // namespace qx::prova
