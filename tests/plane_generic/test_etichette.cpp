// Node, member and traverso numbers of four digits in a tall frame: every row keeps its
// label, the field widened by the digit it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/support/FileDiProva.h"
#include "tests/support/Programmi.h"
#include "tests/support/SezioniReport.h"

using namespace qx::prova;

// 250 storeys of three bays: 1004 nodes, 1750 members, 250 traversi.
TEST(Etichette, NumeriDiQuattroCifre) {
  const int piani = 250, colonne = 4;
  const auto nodo = [&](int s, int c) { return colonne * s + c + 1; };
  std::ostringstream d;
  d << "DUVARU, Telaio alto\n"
    << colonne * (piani + 1) << ", " << (2 * colonne - 1) * piani << ", " << piani << ", 2\n";
  for (int s = 0; s <= piani; ++s)
    for (int c = 0; c < colonne; ++c) d << 5 * c << ", " << 3 * s << (s ? ", 000\n" : ", 111\n");
  for (int s = 1; s <= piani; ++s) {
    for (int c = 0; c < colonne; ++c) d << nodo(s, c) << ", ";
    d << "0\n";
  }
  d << "30000\nR, 0.8, 0.8\nR, 0.3, 0.6\n";
  for (int s = 1; s <= piani; ++s) {
    for (int c = 0; c < colonne; ++c) d << "T, " << nodo(s - 1, c) << ", " << nodo(s, c) << ", 1\n";
    for (int c = 0; c + 1 < colonne; ++c)
      d << "T, " << nodo(s, c) << ", " << nodo(s, c + 1) << ", 2\n";
  }
  d << "1, 1\n" << nodo(piani, 0) << ", 10, 0, 0\n1750, 0, -20\n";
  const EsitoProgramma e = EseguiGen(d.str());
  ASSERT_EQ(e.stato, 0) << Messaggio(e);
  // Each row of the result tables keeps its label, in order, the numbers after it intact.
  const auto spost = Sezione(e.righe, "SPOSTAMENTI E ROTAZIONI DEI NODI");
  const auto azioni = Sezione(e.righe, "CARATTERISTICHE DI SOLLECITAZIONE NELLE ASTE");
  ASSERT_EQ(spost.size(), 1004u);
  ASSERT_EQ(azioni.size(), 1750u);
  for (std::size_t i = 0; i < spost.size(); ++i) {
    ASSERT_EQ(spost[i].size(), 4u) << i;
    EXPECT_EQ(spost[i][0], i + 1.0);
  }
  for (std::size_t m = 0; m < azioni.size(); ++m) {
    ASSERT_EQ(azioni[m].size(), 7u) << m;
    EXPECT_EQ(azioni[m][0], m + 1.0);
  }
  // The data tables: three places up to 999, four beyond; nothing fills a label with "+".
  for (const char* riga :
       {"999       10.00      747.00       000  ", "1004       15.00      750.00       000  ",
        "999     T   573 574    R    0.30  0.60   0.1800   0.005400",
        "1750     T   1003 1004    R    0.30  0.60   0.1800   0.005400",
        "1750           0.00       -20.00"})
    EXPECT_EQ(std::count(e.righe.begin(), e.righe.end(), riga), 1) << riga;
  for (const std::string& r : e.righe) EXPECT_NE(r.substr(0, 1), "+") << r;
}
