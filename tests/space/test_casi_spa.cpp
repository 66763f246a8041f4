// The kinds of load case and what each prints and sends to the result tables, the reduced
// output and the storey stiffness switch, and the envelopes of frames that some or all modes
// leave without forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/space/EdificioProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

namespace qx::prova {
namespace {

EdificioProva Base(const std::string& casi) {
  return TrePortali(casi);
}

const char* kModale = "0, 0, 10, 1\nX\n1, 1, 0.5, 0.25\n";
const char* kCarichiTelai = "0, 0\n1, 0\n3, 12, 0, 0\n0, 0\n";

TEST(CasiSpa, TipiDiCasoNumeriIntestazioniEColonne) {
  const std::string casi = std::string("1, 0\n0, 0, 10, 5, 0\n") +  // 1 static
                           "0, 0\n" +                               // 2 empty
                           "2, 0\n" + kModale +                     // 3 modal
                           "0, 1\n" + kCarichiTelai +               // 4 frame loads alone
                           "0, 2\n" +                               // 5 nothing asked
                           "2, 1\n" + kModale + kCarichiTelai;      // 6 modal, frame loads
  const EsitoProgramma e = EseguiSpa(Base(casi).Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const std::vector<std::string> intestazioni = {
      "SCHEMA DI CARICO N. 1 ", "SCHEMA DI CARICO N. 3 - ANALISI MODALE", "SCHEMA DI CARICO N. 4 ",
      "SCHEMA DI CARICO N. 6 - ANALISI MODALE", "SCHEMA DI CARICO N. 6 "};
  EXPECT_EQ(LineeCon(e.righe, "SCHEMA DI CARICO N."), intestazioni);
  // Closing notes after each static part and each modal part.
  EXPECT_EQ(LineeCon(e.righe, "Il calcolo e' stato eseguito :").size(), 5u);
  // Only frame 2 has loads of its own, printed in cases 4 and 6.
  const std::vector<std::string> carichi = {"TELAIO N. 2 - schema di carico n. 4 ",
                                            "TELAIO N. 2 - schema di carico n. 6 "};
  EXPECT_EQ(LineeCon(e.righe, "TELAIO N. 2 - schema"), carichi);
  // Every case but the empty one opens a column; case 5's stays empty. Case 6 sends its
  // frames twice, the modal envelope and then the static solution: the second set gets rows
  // of its own, which the other columns leave blank.
  const std::vector<std::string>& spo = e.tabelle.at("OUTPUT.SPO");
  ASSERT_EQ(spo.size(), 7u);
  EXPECT_NE(spo[0].find("CondCar  5"), std::string::npos) << spo[0];
  EXPECT_EQ(spo[0].find("CondCar  6"), std::string::npos);
  for (int c = 1; c <= 5; ++c) {
    const auto v = Colonna(spo, c);
    for (std::size_t r = 0; r < 6; ++r)
      EXPECT_EQ(std::isnan(v[r]), c == 4 || (r >= 3 && c != 5)) << c << " " << r;
  }
}

TEST(CasiSpa, UscitaRidottaERigidezzeDeiPiani) {
  const std::string casi = std::string("2, 0\n") + kModale;
  struct Opzioni {
    bool ridotta, rigidezze;
    std::size_t tabelle;
  };
  // 3 frames, 2 modes: the frames' headings of single modes, the storey stiffness tables.
  for (const Opzioni& o : {Opzioni{false, true, 6}, Opzioni{true, true, 6}, Opzioni{true, false, 0},
                           Opzioni{false, false, 0}}) {
    OpzioniCalcolo opz;
    opz.OutRid = o.ridotta;
    opz.CalcRig = o.rigidezze;
    const EsitoProgramma e = EseguiSpa(Base(casi).Testo(), opz);
    ASSERT_EQ(e.stato, 0) << Messaggio(e);
    std::size_t modi = 0;
    for (const std::string& r : e.righe)
      if (r.rfind("TELAIO N.", 0) == 0 && r.find("schema") == std::string::npos &&
          r.find("inviluppo") == std::string::npos && r != "TELAIO N. 1 " && r != "TELAIO N. 2 " &&
          r != "TELAIO N. 3 ")
        ++modi;
    const auto tabelle = LineeCon(e.righe, "Rigidezza del telaio a ciascun piano");
    EXPECT_EQ(tabelle.size(), o.tabelle) << o.ridotta << o.rigidezze;
    // Reduced output: the heading of a mode is the frame's number alone, right above the
    // table.
    for (std::size_t k = 0; k + 1 < e.righe.size(); ++k) {
      if (e.righe[k + 1] != "Rigidezza del telaio a ciascun piano") continue;
      if (o.ridotta) {
        EXPECT_EQ(e.righe[k].rfind("TELAIO N.", 0), 0u) << e.righe[k];
      } else {
        EXPECT_EQ(e.righe[k], "");
      }
    }
    EXPECT_EQ(modi, o.ridotta ? 0u : 6u) << o.ridotta << o.rigidezze;
    EXPECT_EQ(LineeCon(e.righe, "TELAIO N. 1 - inviluppo dei modi").size(), 1u);
  }
}

// Along Y at x = 4 as frame 1, the X frames after it: an X earthquake with the mass centre on
// the plan's axis of symmetry leaves frame 1 without forces in every mode.
TEST(CasiSpa, TelaioTrascurabileInOgniModoLasciaVuoteLeSueRighe) {
  EdificioProva b = Base("1, 0\n4, 3, 10, 5, 0\n3, 0\n4, 3, 10, 1\nX\n1, 1, 0.5, 0.25\n");
  std::swap(b.telai[0], b.telai[2]);
  const EsitoProgramma e = EseguiSpa(b.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const auto pos = std::find(e.righe.begin(), e.righe.end(), "TELAIO N. 1 - inviluppo dei modi");
  ASSERT_NE(pos, e.righe.end());
  EXPECT_EQ(*(pos + 2), "I valori di deformazioni e sollecitazioni sono trascurabili");
  // OUTPUT.SPO: one row per frame's traverso, frame 1 first; frame 1 blank in the modal
  // column, the others in their own rows with their envelopes.
  const auto statico = Colonna(e.tabelle.at("OUTPUT.SPO"), 1);
  const auto modale = Colonna(e.tabelle.at("OUTPUT.SPO"), 2);
  ASSERT_EQ(modale.size(), 3u);
  EXPECT_FALSE(std::isnan(statico[0]));
  EXPECT_TRUE(std::isnan(modale[0]));
  // Frame 2's three modes, then its envelope.
  const auto inviluppo2 = Sezione(Da(e.righe, "TELAIO N. 1 - inviluppo dei modi"),
                                  "SPOSTAMENTO ORIZZONTALE DEI TRAVERSI", 3, 4);
  ASSERT_EQ(inviluppo2.size(), 1u);
  EXPECT_NEAR(modale[1], inviluppo2[0][1], 0.0011);
  EXPECT_GT(modale[1], 0.01);
  // Frame 1's member rows come first in OUTPUT.AST.
  EXPECT_TRUE(std::isnan(Colonna(e.tabelle.at("OUTPUT.AST"), 2)[0]));
}

// Two rectangular-mesh frames along X at y = -3 and y = 3 and two stiff generic ones along Y:
// with the mass at the centre, the X mode comes first and the other two modes, which an X
// earthquake does not excite, leave the rectangular-mesh frames without forces.
TEST(CasiSpa, InviluppoDiUnTelaioAMaglieGiudicatoSuiValoriCombinati) {
  EdificioProva b;
  b.sezioni = {"R, 0.3, 0.5", "R, 0.3, 0.6", "R, 0.3, 1.2"};
  TelaioProva r1, r2;
  r1.tipo = r2.tipo = "R";
  r1.dati = r2.dati = "2, 1, 0\n1, 2\n3\n5\n2\n1, 1\n";
  r1.impalcati = r2.impalcati = "1\n";
  r1.y = -3;
  r2.y = 3;
  TelaioProva y1 = Portale(1, 3, 4, 3, 3), y2 = Portale(1, 3, 4, 3, 3);
  y1.x = -3;
  y2.x = 3;
  y1.direzione = y2.direzione = "Y";
  b.telai = {r1, r2, y1, y2};
  b.casi = "3, 0\n0, 0, 20, 1\nX\n1, 1, 0.5, 0.25\n";
  const EsitoProgramma e = EseguiSpa(b.Testo());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  const auto inviluppo =
      std::find(e.righe.begin(), e.righe.end(), "TELAIO N. 1 - inviluppo dei modi");
  ASSERT_NE(inviluppo, e.righe.end());
  // Mode 3 of frame 1 is negligible, its envelope is not.
  const auto modo3 = std::find(e.righe.begin(), inviluppo, "TELAIO N. 1 - modo n. 3 ");
  ASSERT_NE(modo3, inviluppo);
  EXPECT_NE(std::find(modo3, inviluppo,
                      "I valori delle caratteristiche della sollecitazione sono trascurabili"),
            inviluppo);
  const auto fine = std::find(inviluppo, e.righe.end(), "TELAIO N. 2 - modo n. 1 ");
  EXPECT_NE(std::find(inviluppo, fine, "CARATTERISTICHE DI SOLLECITAZIONE NEI PILASTRI"), fine);
  EXPECT_EQ(std::find(inviluppo, fine,
                      "I valori delle caratteristiche della sollecitazione sono trascurabili"),
            fine);
}

}  // namespace
}  // namespace qx::prova
