// The floor-level tables: floors from the top down, pictures by unit system, signs inside
// the field and "+" for values too wide.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "space/StampeImpalcati.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

using prova::VettoreDa;

// Runs f on a FileUscita opened on a fresh temporary file and returns the text as lines without
// their newlines. mkstemp puts a unique name into modello and creates the file; the name is
// enough, so the descriptor is closed at once. The inner block ends the life of out before the
// file is read back.
std::vector<std::string> Stampa(const std::function<void(FileUscita&)>& f) {
  char modello[] = "/tmp/qx-test-stampa-XXXXXX";
  const int fd = ::mkstemp(modello);
  ::close(fd);
  {
    FileUscita out;
    out.Apri(modello);
    f(out);
  }
  std::vector<std::string> righe;
  std::ifstream in(modello);
  for (std::string r; std::getline(in, r);) righe.push_back(r);
  std::remove(modello);
  return righe;
}

TEST(StampeImpalcati, CarichiNeiDueSistemi) {
  CasoSpa caso;
  caso.X0Impalcato = VettoreDa({0, 1000}), caso.Y0Impalcato = VettoreDa({-2.5, 0});
  caso.FxImpalcato = VettoreDa({1.23456, 10}), caso.FyImpalcato = VettoreDa({-3, 0});
  caso.MzImpalcato = VettoreDa({12, 0});
  CampiTraboccati campi;
  const auto si = Stampa([&](FileUscita& o) { StampaCarichiSpa(o, campi, true, 2, caso); });
  const std::vector<std::string> atteso = {
      "",
      "",
      "CARICHI AGENTI SULL'INSIEME SPAZIALE",
      "",
      "Impalcato   Xm (m)     Ym (m)     Fx (kN)    Fy (kN)    Mz (kNm)",
      "",
      "     2     ++++++       0.00       10.00       0.00        0.00",
      "     1       0.00      -2.50        1.23      -3.00       12.00"};
  EXPECT_EQ(si, atteso);
  EXPECT_EQ(campi.Numero, 0);  // a floor's position is no result
  const auto st = Stampa([&](FileUscita& o) { StampaCarichiSpa(o, campi, false, 2, caso); });
  EXPECT_EQ(st[4], "Impalcato   Xm (m)     Ym (m)     Fx (t)     Fy (t)     Mz (tm)");
  EXPECT_EQ(st[7], "     1       0.00      -2.50      1.235     -3.00      12.000");
}

TEST(StampeImpalcati, MasseEMovimenti) {
  const Vettore x0 = VettoreDa({0, 0, 0, 0, 2}), y0 = VettoreDa({0, 0, 0, 0, 0}),
                m = VettoreDa({0, 0, 0, 0, 10}), rho = VettoreDa({0, 0, 0, 0, 1});
  const auto masse = Stampa([&](FileUscita& o) { StampaMasseSpa(o, true, 5, x0, y0, m, rho); });
  EXPECT_EQ(masse[2], "MASSE DISPOSTE SUGLI IMPLACATI");
  EXPECT_EQ(masse[4], "Impalcato   Xm (m)     Ym (m)      massa (t)     rho (m)");
  EXPECT_EQ(masse[6], "     5       2.00       0.00         10.000        1.00");
  EXPECT_EQ(masse.size(), 11u);
  // In technical units the masses are in t s²/m; each column stays under its heading: a value
  // that fills its field begins where its heading begins.
  const Vettore mPiena = VettoreDa({0, 0, 0, 0, 1234.567}),
                rhoPieno = VettoreDa({0, 0, 0, 0, 123.45});
  const auto tec = Stampa([&](FileUscita& o) { StampaMasseSpa(o, false, 5, x0, y0, m, rho); });
  EXPECT_EQ(tec[4], "Impalcato   Xm (m)     Ym (m)      massa (t s²/m)     rho (m)");
  EXPECT_EQ(tec[6], "     5       2.00       0.00         10.000             1.00");
  const auto colonna = [](const std::string& riga, const std::string& testo) {
    const std::size_t byte = riga.find(testo);
    std::size_t c = 0;  // characters before it, not bytes (² is two)
    for (std::size_t i = 0; i < byte; ++i)
      c += (static_cast<unsigned char>(riga[i]) & 0xC0) != 0x80;
    return c;
  };
  for (const bool si : {true, false}) {
    const auto r =
        Stampa([&](FileUscita& o) { StampaMasseSpa(o, si, 5, x0, y0, mPiena, rhoPieno); });
    EXPECT_EQ(colonna(r[6], "1234.567"), colonna(r[4], "massa")) << si;
    EXPECT_EQ(colonna(r[6], "123.45"), colonna(r[4], "rho")) << si;
  }
  // Three floors: Vx, Vy, rotation of floor f at f, f + 3, f + 6.
  const Vettore u = VettoreDa({0.0123, 0, 10, 0, 0, 0, 0, 0, 0.002});
  CampiTraboccati campi;
  const auto mov = Stampa([&](FileUscita& o) { StampaMovimentiImpalcati(o, campi, 3, u); });
  const std::vector<std::string> atteso = {"",
                                           "",
                                           "COMPONENTI DI MOVIMENTO DEGLI IMPALCATI",
                                           "",
                                           "",
                                           "Impalcato     Vx (mm)      Vy (mm)    rotaz.x1000",
                                           "",
                                           "    3       ++++++++        0.000        2.000",
                                           "    2          0.000        0.000        0.000",
                                           "    1         12.300        0.000        0.000"};
  EXPECT_EQ(mov, atteso);
  EXPECT_EQ(campi.Numero, 1);
  // A floor number wider than its places widens the field instead of filling it with "+".
  Vettore cento(0, 300);
  const auto alti = Stampa([&](FileUscita& o) { StampaMovimentiImpalcati(o, campi, 100, cento); });
  EXPECT_EQ(alti[7], "   100          0.000        0.000        0.000");
  EXPECT_EQ(alti[8], "   99          0.000        0.000        0.000");
}

}  // namespace
}  // namespace qx
