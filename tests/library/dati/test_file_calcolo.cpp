// A driver's opening and closing of its files: a failure names the file and the system's
// reason after the file-access message.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

#include "library/base/Archivi.h"
#include "library/base/LinguaUtente.h"
#include "library/base/Messaggi.h"
#include "library/dati/StatoLettura.h"

namespace qx {
namespace {

std::string Atteso(const std::string& file, const std::string& motivo) {
  return std::string(kTestoErroreFile) + " (file \"" + file + "\": " + motivo + ")";
}

// The user's language, from the environment variable LC_ALL set to `nome` for a moment.
LinguaUtente Lingua(const char* nome) {
  const char* prima = std::getenv("LC_ALL");
  const std::string salvato = prima ? prima : "";
  ::setenv("LC_ALL", nome, 1);
  LinguaUtente lingua;
  if (prima)
    ::setenv("LC_ALL", salvato.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
  return lingua;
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
  // It was opened: the message says that the writing failed.
  EXPECT_EQ(msg.voci[0].titolo, "Errore nella scrittura del file");
  EXPECT_EQ(msg.voci[0].testo,
            "Attenzione si è verificato un errore nella scrittura del file di output: il report "
            "è incompleto (file \"/dev/full\": No space left on device)");
  EXPECT_FALSE(file.Dati.Aperto() || file.Report.Aperto());
}

// The system's reasons come in the user's language where the system has it, the rest of the
// text as the program writes it; the process's own locale is not touched.
TEST(FileCalcolo, IlMotivoNellaLinguaDellUtente) {
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  const LinguaUtente italiano = Lingua("it_IT.UTF-8");
  if (italiano.Locale() == static_cast<locale_t>(0) ||
      MotivoSistema(ENOENT, italiano.Locale()) == MotivoSistema(ENOENT)) {
    // CI installs the locale and the C library's translations: there their absence is a
    // failure, elsewhere a skip.
    if (std::getenv("CI") != nullptr) FAIL() << "it_IT.UTF-8 or its texts are not installed";
    GTEST_SKIP() << "it_IT.UTF-8 or the C library's Italian texts are not installed";
  }
  FileCalcolo file;
  MessaggiRegistrati msg;
  msg.ImpostaLingua(italiano.Locale());
  StatoLettura S(file, msg);
  EXPECT_FALSE(ApriFileCalcolo(S, "/nessuna/cartella/dati.dat", "/dev/null"));
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(msg.voci[0].testo,
            Atteso("/nessuna/cartella/dati.dat", "File o directory non esistente"));
  // A copy keeps the language; the C locale, and none at all, give the system's own words.
  const LinguaUtente copia = italiano;
  EXPECT_EQ(MotivoSistema(ENOSPC, copia.Locale()), "Spazio esaurito sul device");
  EXPECT_EQ(MotivoSistema(ENOSPC, Lingua("C").Locale()), "No space left on device");
  EXPECT_EQ(MotivoSistema(ENOSPC), "No space left on device");
  EXPECT_EQ(MotivoSistema(0, copia.Locale()), "errore di accesso al file");
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), locale);
}

}  // namespace
}  // namespace qx
