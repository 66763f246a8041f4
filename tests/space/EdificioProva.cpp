/*
 * Builds input text for the space frame program: Portale and TrePortali fill the structs, and
 * Testo joins them in the fixed record order, adding line ends to some parts and copying others as
 * they stand.
 */
#include "tests/space/EdificioProva.h"

#include <sstream>

namespace qx::prova {

std::string EdificioProva::Testo() const {
  std::ostringstream s;
  s << "DIVEDA, edificio di prova\n";
  // Without a grid the fourth value is frame 1's type, so at(0) throws if there are no frames.
  s << telai.size() << ", " << impalcati << ", " << sezioni.size() << ", "
    << (graticcio.empty() ? telai.at(0).tipo : graticcio) << "\n";
  for (std::size_t i = 0; i < telai.size(); ++i) {
    const TelaioProva& t = telai[i];
    // Frame 1's type is skipped when it already closed the counts line.
    if (i > 0 || !graticcio.empty()) s << t.tipo << ", ";
    s << t.x << ", " << t.y << ", " << t.direzione << "\n";
  }
  s << modulo << "\n";
  for (const std::string& z : sezioni) s << z << "\n";
  for (std::size_t i = 0; i < telai.size(); ++i) {
    const TelaioProva& t = telai[i];
    // Copied verbatim: each non-empty part must bring its own final newline.
    s << "' telaio " << i + 1 << "\n" << t.dati << t.impalcati << t.piedi;
  }
  s << "' casi di carico\n" << casi;
  return s.str();
}

TelaioProva Portale(int piani, double h, double luce, int colonne, int trave) {
  std::ostringstream s, imp;
  // Two storeys give "6, 6, 2, 0".
  s << 2 * piani + 2 << ", " << 3 * piani << ", " << piani << ", 0\n";
  s << "0, 0, 111\n" << luce << ", 0, 111\n";
  for (int f = 1; f <= piani; ++f)
    s << "0, " << f * h << ", 000\n" << luce << ", " << f * h << ", 000\n";
  for (int f = 1; f <= piani; ++f) s << 2 * f + 1 << ", " << 2 * f + 2 << ", 0\n";
  for (int f = 1; f <= piani; ++f) {
    // Feet 1 and 2 fit the same numbering, so storey 1 needs no special case: columns 1-3 and 2-4,
    // beam 3-4.
    s << "T, " << 2 * f - 1 << ", " << 2 * f + 1 << ", " << colonne << "\n";
    s << "T, " << 2 * f << ", " << 2 * f + 2 << ", " << colonne << "\n";
    s << "T, " << 2 * f + 1 << ", " << 2 * f + 2 << ", " << trave << "\n";
  }
  for (int f = 1; f <= piani; ++f) imp << f << (f < piani ? ", " : "\n");
  TelaioProva t;
  t.dati = s.str();
  t.impalcati = imp.str();
  return t;
}

EdificioProva TrePortali(const std::string& casi, int colonne1, int colonne2) {
  EdificioProva b;
  b.sezioni = {"R, 0.3, 0.5", "R, 0.3, 0.7"};
  TelaioProva t1 = Portale(1, 3, 4, colonne1), t2 = Portale(1, 3, 4, colonne2), t3 = Portale(1);
  t2.y = 6;
  t3.x = 4;
  t3.direzione = "Y";
  b.telai = {t1, t2, t3};
  b.casi = casi;
  return b;
}

}  // namespace qx::prova
