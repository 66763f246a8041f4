// Reading a report's numbers as the tests check them: the rows of a section found by its
// title, a column of a result table, the lines that begin with a text or follow a title, the
// number after a label in a line and the modes as their printouts give them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace qx::prova {

// The numbers of a report line, split at blanks: a cell of dashes (an absent value) or of "+"
// (a value too wide for its field) gives NaN, any other word ("-", "fond.", "T") is passed
// over.
inline std::vector<double> Numeri(const std::string& riga) {
  std::vector<double> v;
  for (std::size_t i = riga.find_first_not_of(' '); i != std::string::npos;) {
    const std::size_t fine = std::min(riga.find(' ', i), riga.size());
    const std::string t = riga.substr(i, fine - i);
    i = riga.find_first_not_of(' ', fine);
    if (t.find_first_not_of('+') == std::string::npos || t == "----") {
      v.push_back(NAN);
      continue;
    }
    char* resto = nullptr;
    const double x = std::strtod(t.c_str(), &resto);
    if (resto != t.c_str() && *resto == '\0') v.push_back(x);
  }
  return v;
}

// True for the title of a section: a line whose text opens with two capitals.
inline bool TitoloDiSezione(const std::string& riga) {
  const std::size_t p = riga.find_first_not_of(' ');
  return p != std::string::npos && riga.size() > p + 8 && riga[p] >= 'A' && riga[p] <= 'Z' &&
         riga[p + 1] >= 'A' && riga[p + 1] <= 'Z';
}

// The rows of the n-th (from 0) section whose title line equals `titolo`, each as its
// Numeri: the lines after its `intestazioni` heading lines up to the next section's title or
// the closing notes ("Il calcolo ..."), empty lines passed over. Empty when there is no such
// section.
inline std::vector<std::vector<double>> Sezione(const std::vector<std::string>& righe,
                                                const std::string& titolo, int n = 0,
                                                int intestazioni = 3) {
  std::vector<std::vector<double>> tab;
  std::size_t i = 0;
  for (int trovate = -1; i < righe.size(); ++i)
    if (righe[i] == titolo && ++trovate == n) break;
  for (i += static_cast<std::size_t>(intestazioni) + 1; i < righe.size(); ++i) {
    if (TitoloDiSezione(righe[i]) || righe[i].rfind("Il calcolo", 0) == 0) break;
    if (!righe[i].empty()) tab.push_back(Numeri(righe[i]));
  }
  return tab;
}

// The values of column `colonna` (1 the first load scheme) of a result table (OUTPUT.SPO,
// .TRA, .PIL, .AST), row by row after its heading; NaN for a blank cell.
inline std::vector<double> Colonna(const std::vector<std::string>& tabella, int colonna) {
  std::vector<double> v;
  for (std::size_t r = 1; r < tabella.size(); ++r) {
    const std::string cella =
        tabella[r].substr(48 + 12 * static_cast<std::size_t>(colonna - 1), 12);
    v.push_back(cella.find_first_not_of(' ') == std::string::npos ? NAN : std::stod(cella));
  }
  return v;
}

// Every line that begins with `inizio`.
inline std::vector<std::string> LineeCon(const std::vector<std::string>& righe,
                                         const std::string& inizio) {
  std::vector<std::string> v;
  for (const std::string& r : righe)
    if (r.rfind(inizio, 0) == 0) v.push_back(r);
  return v;
}

// The number right after `etichetta` in `riga` ("omega2 =" in "T = 0.1244 s  omega2 =
// 2549.0712  p = 1.0000"); NaN when the label is not there or no number follows it.
inline double Valore(const std::string& riga, const std::string& etichetta) {
  const std::size_t p = riga.find(etichetta);
  if (p == std::string::npos) return NAN;
  const char* inizio = riga.c_str() + p + etichetta.size();
  char* fine = nullptr;
  const double x = std::strtod(inizio, &fine);
  return fine == inizio ? NAN : x;
}

// The lines from the first one equal to `titolo` on (empty when there is none).
inline std::vector<std::string> Da(const std::vector<std::string>& righe,
                                   const std::string& titolo) {
  const auto it = std::find(righe.begin(), righe.end(), titolo);
  return {it, righe.end()};
}

// A mode as its printout gives it: "T = 0.1244 s  omega2 = 2549.0712  p = 1.0000" and, two
// lines below, "ordinata spettrale  beta = 0.2500".
struct ModoStampato {
  double T, omega2, p, beta;
};

// Every mode printed in the report, in order.
inline std::vector<ModoStampato> ModiStampati(const std::vector<std::string>& righe) {
  std::vector<ModoStampato> modi;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    if (righe[i].rfind("T = ", 0) != 0) continue;
    const double beta =
        i + 2 < righe.size() ? Valore(righe[i + 2], "ordinata spettrale  beta =") : NAN;
    modi.push_back(
        {Valore(righe[i], "T ="), Valore(righe[i], "omega2 ="), Valore(righe[i], "p ="), beta});
  }
  return modi;
}

}  // namespace qx::prova
