// An output file written in blocks: what reaches the file is the text in its order, whatever
// the sizes of the pieces and whether the blocks go through the writer thread, and a write that
// fails is reported by Chiudi with the system's reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "library/base/Archivi.h"
#include "tests/support/Report.h"

namespace qx {
namespace {

// Files of no block, of one, and of many blocks of the writer, in pieces of every size from
// a byte to more than a block; the same object opened again for the next file, over the last
// one's text: a longer file is emptied first, an empty one written as it is.
TEST(FileUscita, IlTestoArrivaIntegroEInOrdine) {
  const std::string percorso =
      ::testing::TempDir() + "qx_uscita_" + std::to_string(::getpid()) + ".txt";
  FileUscita f;
  for (const std::size_t totale :
       {std::size_t{0}, std::size_t{0}, std::size_t{100}, FileUscita::kBlocco + 1,
        9 * FileUscita::kBloccoScrittore + 77, std::size_t{100}, std::size_t{0}}) {
    SCOPED_TRACE(totale);
    ASSERT_TRUE(f.Apri(percorso));
    std::string atteso;
    for (std::size_t k = 0; atteso.size() < totale; ++k) {
      std::string pezzo = std::to_string(k) + ":" + std::string(k * 7919 % 3001, 'a' + k % 26);
      if (k % 97 == 0) pezzo.append(FileUscita::kBloccoScrittore + 5, '#');
      pezzo.resize(std::min(pezzo.size(), totale - atteso.size()));
      if (k % 2) {
        f.Riga(pezzo);
        atteso += pezzo + "\n";
      } else {
        f.Scrivi(pezzo);
        atteso += pezzo;
      }
    }
    ASSERT_TRUE(f.Chiudi());
    EXPECT_FALSE(f.Guasto());
    const std::string letto = prova::LeggiTesto(percorso);
    ASSERT_EQ(letto.size(), atteso.size());
    EXPECT_TRUE(letto == atteso);
  }
  std::remove(percorso.c_str());
}

// The device that is always full: the first block fails in the caller, the later ones in the
// writer; either way Chiudi says so, with the system's reason of the first failure.
TEST(FileUscita, UnaScritturaFallitaEDettaDaChiudi) {
  for (const std::size_t totale :
       {std::size_t{10}, 2 * FileUscita::kBlocco, 5 * FileUscita::kBloccoScrittore}) {
    SCOPED_TRACE(totale);
    FileUscita f;
    ASSERT_TRUE(f.Apri("/dev/full"));
    const std::string riga(99, 'x');
    for (std::size_t scritti = 0; scritti < totale; scritti += riga.size() + 1) f.Riga(riga);
    EXPECT_FALSE(f.Chiudi());
    EXPECT_TRUE(f.Guasto());
    EXPECT_EQ(f.ErroreSistema(), ENOSPC);
  }
}

}  // namespace
}  // namespace qx
