// A driver's opening and closing of its files: a failure names the file and the system's
// reason after the file-access message.
#include <gtest/gtest.h>

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Messaggi.h"
#include "library/dati/StatoLettura.h"

namespace qx {
namespace {

std::string Atteso(const std::string& file, const std::string& motivo) {
  return std::string(kTestoErroreFile) + " (file \"" + file + "\": " + motivo + ")";
}

TEST(FileCalcolo, AperturaEChiusuraFalliteDiconoQualeFileEPerche) {
  const std::string dati = std::string(QX_SOURCE_DIR) + "/examples/portale.dat";
  const struct {
    std::string FI, FO, testo;
  } aperture[] = {
      {"/nessuna/cartella/dati.dat", "/dev/null",
       Atteso("/nessuna/cartella/dati.dat", "No such file or directory")},
      {dati, "/nessuna/cartella/r.out",
       Atteso("/nessuna/cartella/r.out", "No such file or directory")},
  };
  for (const auto& c : aperture) {
    FileCalcolo file;
    MessaggiRegistrati msg;
    StatoLettura S(file, msg);
    EXPECT_FALSE(ApriFileCalcolo(S, c.FI, c.FO));
    ASSERT_EQ(msg.voci.size(), 1u);
    EXPECT_EQ(msg.voci[0].titolo, kTitoloErroreFile);
    EXPECT_EQ(msg.voci[0].testo, c.testo);
    EXPECT_FALSE(file.Dati.Aperto() || file.Report.Aperto());
  }
  // A report that cannot be written whole: the device that is always full.
  FileCalcolo file;
  MessaggiRegistrati msg;
  StatoLettura S(file, msg);
  ASSERT_TRUE(ApriFileCalcolo(S, dati, "/dev/full"));
  file.Report.Riga("una riga");
  EXPECT_FALSE(ChiudiFileCalcolo(S));
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(msg.voci[0].testo, Atteso("/dev/full", "No space left on device"));
  EXPECT_FALSE(file.Dati.Aperto() || file.Report.Aperto());
}

}  // namespace
}  // namespace qx
