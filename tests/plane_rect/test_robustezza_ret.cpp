// Malformed rectangular-mesh data files through the whole run: truncated anywhere, every
// field replaced by a bad value. Each run ends cleanly (normal end, one refusal, or one
// fatal message of the numerical library), never in a crash, a hang or an access outside a
// table. Also run in the sanitizer build, where tables check their indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

const std::string kValido =
    "RUVEDE, Prova\n"
    "3, 2, 2, 11\n"
    "1, 2, 3\n"
    "3, -3\n"
    "3, 3.2, 2.9\n"
    "-0.5, 0, 0\n"
    "1, 5, 4, 1\n"
    "SISTINT\n30000\n"
    "R, 0.3, 0.5\nG, 0.2, 0.15, 0.002\n"
    "1, 0.1, 0.1, 0\n2, 0, 0, 1, 0, 0\n"
    "1, 0, 0.1, 1, 0, 0, 1, 0, 0\n2, 0, 0, 2, 0, 0, 1, 0, 0\n"
    "1, 1, 30, 1, 1, 30, 2, 1, 30, 1, 1, 30\n"
    "1, 1, 1, 1\n-10\n-20, -30\n0, 0, 0, 0\n"
    "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11\n"
    "10, 20\n"
    "0, 0, 0, 2\n40, 50\n1, 2, 0, 0.2, 1, 0.1\n";

void VerificaFinePulita(const std::string& dati, const std::string& etichetta) {
  const EsitoProgramma e = EseguiRet(dati);
  ASSERT_TRUE(e.stato == 0 || e.stato == 1 || e.stato == 3) << etichetta;
  if (e.stato == 0) {
    EXPECT_TRUE(e.msg.voci.empty()) << etichetta << ": " << e.msg.voci[0].testo;
  } else if (e.stato == 1) {
    ASSERT_EQ(e.msg.voci.size(), 1u) << etichetta;
  } else {
    EXPECT_EQ(e.fatale.rfind("ERRORE", 0), 0u) << etichetta << ": " << e.fatale;
  }
}

TEST(RobustezzaRet, FileValidoArrivaAllaFine) {
  const EsitoProgramma e = EseguiRet(kValido);
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
}

TEST(RobustezzaRet, FileTroncatiAOgniByte) {
  for (std::size_t n = 0; n < kValido.size(); ++n)
    VerificaFinePulita(kValido.substr(0, n), "troncato a " + std::to_string(n));
}

TEST(RobustezzaRet, CampiSostituitiDaValoriCattivi) {
  const std::vector<std::string> cattivi = {
      "", "abc", "-1", "0", "2.5", "1e999999", "99999999999", "-32769", "1e-300", "R ", "\x01\xff"};
  std::vector<std::size_t> inizi;
  bool in_campo = false;
  for (std::size_t i = kValido.find('\n') + 1; i < kValido.size(); ++i) {
    const char c = kValido[i];
    const bool separatore = c == ',' || c == '\n' || c == ' ';
    if (!separatore && !in_campo) inizi.push_back(i);
    in_campo = !separatore;
  }
  for (std::size_t inizio : inizi) {
    const std::size_t fine = kValido.find_first_of(", \n", inizio);
    for (const std::string& cattivo : cattivi)
      VerificaFinePulita(kValido.substr(0, inizio) + cattivo + kValido.substr(fine),
                         "campo a " + std::to_string(inizio) + " = " + cattivo);
  }
}

TEST(RobustezzaRet, ConteggiEnormiONegativi) {
  for (const char* d : {"1e9, 1e9, 1e9, 0", "-3, 2, 1, 0", "3, -2, 1, 0", "3, 2, -1, 0",
                        "3, 2, 1e9, 0", "1, 32767, 1, 0", "0.5, 1, 1, 0", "3, 2, 1, 1e300"})
    VerificaFinePulita(std::string("RUVEDE, T\n") + d + "\n1,2,3\n", d);
}

}  // namespace
}  // namespace qx::prova
