// Small helpers shared by the unit tests: arrays written as literals and the text of a fatal
// end.
#pragma once

#include <initializer_list>
#include <string>

#include "library/base/FineAnticipata.h"
#include "library/base/Matrice.h"

namespace qx::prova {

// A (lo..n, lo..m) matrix from its rows, filled from index 1.
inline Matrice MatriceDa(std::initializer_list<std::initializer_list<double>> righe, int lo = 0) {
  const int n = static_cast<int>(righe.size());
  const int m = static_cast<int>(righe.begin()->size());
  Matrice A(lo, n, lo, m);
  int i = 1;
  for (auto& r : righe) {
    int j = 1;
    for (double x : r) A(i, j++) = x;
    ++i;
  }
  return A;
}

// A (lo..n) vector from its values, filled from index 1.
inline Vettore VettoreDa(std::initializer_list<double> valori, int lo = 0) {
  Vettore v(lo, static_cast<int>(valori.size()));
  int i = 1;
  for (double x : valori) v(i++) = x;
  return v;
}

inline constexpr const char* kNessunErrore = "(nessun errore)";

// The message of the ErroreFatale that f throws, or kNessunErrore.
template <typename F>
std::string MessaggioFatale(F&& f) {
  try {
    f();
  } catch (const ErroreFatale& e) {
    return e.Testo();
  }
  return kNessunErrore;
}

}  // namespace qx::prova
