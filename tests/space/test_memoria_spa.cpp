// The space frame's tables draw on one budget for the run: a file whose counts ask for a floor
// and grid system that the budget cannot hold is refused right after the counts, before anything
// is written into the tables, with the message as the report's one line; with room for the
// system the same file goes on to its data.
#include <gtest/gtest.h>

#include <string>

#include "library/base/LimiteMemoria.h"
#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"

namespace qx::prova {
namespace {

constexpr std::size_t kMB = std::size_t{1} << 20;

// Nothing but the counts and the frame list: one frame, `impalcati` floors, a grid of `nodi`.
std::string SoloConteggi(int impalcati, int nodi) {
  return "DIVEDA, conteggi soltanto\n1, " + std::to_string(impalcati) + ", 1, " +
         std::to_string(nodi) + "\nR, 0, 0, X\nSISTINT\n30000\nR, 0.3, 0.5\n";
}

// Refused right after the counts: the memory message, the report holding it alone, no
// temporary file made, and the tables given back.
void RifiutatoDopoIConteggi(const EsitoProgramma& e) {
  EXPECT_EQ(e.stato, 3) << Messaggio(e);
  EXPECT_EQ(e.fatale.rfind("Memoria insufficiente per il calcolo: le tabelle del calcolo "
                           "richiedono almeno ",
                           0),
            0u)
      << e.fatale;
  EXPECT_EQ(e.righe, std::vector<std::string>{e.fatale});
  EXPECT_TRUE(e.altri.empty());
  EXPECT_EQ(e.memoriaRimasta, 0);
}

TEST(MemoriaSpa, SistemaCheNelLimiteNonStaRifiutatoSubito) {
  // 500 floors on a grid of 500 nodes: four blocks of 18 MB, each within 64 MB, 72 MB together.
  const std::string dati = SoloConteggi(500, 500);
  Corsa c;
  c.memoria = 64 * kMB;
  const EsitoProgramma e = EseguiSpa(dati, c);
  RifiutatoDopoIConteggi(e);
  EXPECT_NE(e.fatale.find("MB, la memoria a disposizione è di 64 MB; il programma è stato "
                          "interrotto"),
            std::string::npos)
      << e.fatale;
  // Twice the room: the system is sized and the run goes on, to the end of its data.
  c.memoria = 128 * kMB;
  const EsitoProgramma oltre = EseguiSpa(dati, c);
  EXPECT_EQ(oltre.stato, 1) << Messaggio(oltre);
  EXPECT_EQ(oltre.msg.voci.at(0).testo, "Lettura dati impossibile: il File dati è incompleto");
  EXPECT_EQ(oltre.memoriaRimasta, 0);
}

// An 85-byte file of one frame, 10000 floors and 10000 grid nodes asks for five blocks of 7.2 GB.
// Under a budget that holds two of them (or the machine's memory, when smaller) it ends at once
// and gives everything back, instead of growing until the system kills it.
TEST(MemoriaSpa, DiecimilaImpalcatiSuDiecimilaNodiRifiutatiSubito) {
  Corsa c;
  c.memoria = 16384 * kMB;
  RifiutatoDopoIConteggi(EseguiSpa(SoloConteggi(10000, 10000), c));
}

// The example building under a budget with room for each of its tables but not for all of them:
// it ends where its tables would pass the budget, the report as far as it went, then the message
// and, since its frames wait in their files, the line that says where they stay.
TEST(MemoriaSpa, EsempioSottoIlPiccoDelleSueTabelle) {
  const std::string dati =
      DatiDiProva(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat");
  const ProvaMemoria p = EseguiSottoIlPicco(CalcoloSpa(), dati);
  VerificaSottoIlPicco(p, "I file temporanei del calcolo restano nella cartella ");
}

}  // namespace
}  // namespace qx::prova
