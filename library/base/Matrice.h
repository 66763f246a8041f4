// Bounds-carrying arrays: the one array type of the analysis library.
//
// Every matrix, vector and table is sized by its caller with an explicit lower and upper
// bound per dimension (lower bound 0 or 1 as a rule, an upper bound of 0 allowed) and is used
// from index 1. Storage is contiguous and row-major (numbers in MemoriaAzzerata, whose large
// blocks take memory only where they are written). Index checks are on in debug builds only,
// so inner loops pay nothing for them in release builds. A table that would take the run's
// tables beyond the memory budget (LimiteMemoria) is refused with std::bad_alloc before
// anything is allocated.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "library/base/Asserzioni.h"
#include "library/base/LimiteMemoria.h"
#include "library/base/MemoriaAzzerata.h"

namespace qx {

template <typename T>
class Array {
 public:
  Array() = default;
  // One-dimensional array with indices lo1..hi1.
  Array(int lo1, int hi1) { Ridimensiona(lo1, hi1); }
  // Two-dimensional array with indices (lo1..hi1, lo2..hi2).
  Array(int lo1, int hi1, int lo2, int hi2) { Ridimensiona(lo1, hi1, lo2, hi2); }

  // Resizing discards the contents: every element becomes T(). A table beyond the memory
  // budget is refused before anything changes.
  void Ridimensiona(int lo1, int hi1) {
    Assert(hi1 >= lo1 - 1, "upper bound below lower bound");
    Nuovi(static_cast<std::size_t>(hi1 - lo1 + 1));
    ndim_ = 1;
    lo1_ = lo1;
    hi1_ = hi1;
    lo2_ = 0;
    hi2_ = 0;
    n2_ = 1;
  }
  void Ridimensiona(int lo1, int hi1, int lo2, int hi2) {
    Assert(hi1 >= lo1 - 1 && hi2 >= lo2 - 1, "upper bound below lower bound");
    const auto n1 = static_cast<std::size_t>(hi1 - lo1 + 1);
    const auto n2 = static_cast<std::size_t>(hi2 - lo2 + 1);
    // Rows times columns must be countable before they are counted.
    if (n2 != 0 && n1 > static_cast<std::size_t>(-1) / n2) ByteTabella(n1, n2 * sizeof(T));
    Nuovi(n1 * n2);
    ndim_ = 2;
    lo1_ = lo1;
    hi1_ = hi1;
    lo2_ = lo2;
    hi2_ = hi2;
    n2_ = hi2 - lo2 + 1;
  }

  // 0 for an array never sized, else 1 or 2.
  int NDim() const { return ndim_; }
  int Lo1() const { return lo1_; }
  int Hi1() const { return hi1_; }
  int Lo2() const { return lo2_; }
  int Hi2() const { return hi2_; }
  bool Allocato() const { return ndim_ != 0; }
  std::size_t Size() const { return dati_.size(); }

  T& operator()(int i) {
    Assert(ndim_ == 1 && i >= lo1_ && i <= hi1_, "index out of bounds");
    return dati_[static_cast<std::size_t>(i - lo1_)];
  }
  const T& operator()(int i) const {
    Assert(ndim_ == 1 && i >= lo1_ && i <= hi1_, "index out of bounds");
    return dati_[static_cast<std::size_t>(i - lo1_)];
  }
  T& operator()(int i, int j) {
    Assert(ndim_ == 2 && i >= lo1_ && i <= hi1_ && j >= lo2_ && j <= hi2_, "index out of bounds");
    return dati_[static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(n2_) +
                 static_cast<std::size_t>(j - lo2_)];
  }
  const T& operator()(int i, int j) const {
    Assert(ndim_ == 2 && i >= lo1_ && i <= hi1_ && j >= lo2_ && j <= hi2_, "index out of bounds");
    return dati_[static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(n2_) +
                 static_cast<std::size_t>(j - lo2_)];
  }

  // Raw row-major storage, for tight loops: element (i, j) is at
  // (i - Lo1()) * Stride() + (j - Lo2()).
  T* Dati() { return dati_.data(); }
  const T* Dati() const { return dati_.data(); }
  int Stride() const { return n2_; }

  // Pointer to element (i, lo2) of a two-dimensional array (or element i of a vector).
  T* Riga(int i) {
    Assert(i >= lo1_ && i <= hi1_, "row out of bounds");
    return dati_.data() + static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(n2_);
  }
  const T* Riga(int i) const {
    Assert(i >= lo1_ && i <= hi1_, "row out of bounds");
    return dati_.data() + static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(n2_);
  }

  // Elements [i, i + n) of the storage (as Dati() counts them) are about to be written: see
  // MemoriaAzzerata::PreparaScrittura. Nothing for arrays of other types.
  void PreparaScrittura(std::size_t i, std::size_t n) {
    if constexpr (std::is_arithmetic_v<T>) dati_.PreparaScrittura(i, n);
  }

  void Riempi(const T& v) { std::fill(dati_.data(), dati_.data() + dati_.size(), v); }

 private:
  using Contenitore = std::conditional_t<std::is_arithmetic_v<T>, MemoriaAzzerata<T>,
                                         std::vector<T, AllocatoreContato<T>>>;

  // n elements T(); as it was when refused (a larger table is made apart and then swapped in;
  // one that fits is rewritten where it is).
  void Nuovi(std::size_t n) {
    if constexpr (std::is_arithmetic_v<T>) {
      dati_.Azzera(n);
    } else {
      ByteTabella(n, sizeof(T));
      dati_.assign(n, T());
    }
  }

  int ndim_ = 0;
  int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
  int n2_ = 0;
  Contenitore dati_;
};

// A two-dimensional table of numbers and a vector of numbers share the one array type.
using Matrice = Array<double>;
using Vettore = Array<double>;

}  // namespace qx
