// Storage of the numeric arrays: n elements, zero when made, taken zeroed from the system, and
// counted against the budget of the run's tables (LimiteMemoria) for as long as it is held.
//
// A large block (kGrandeMemoria bytes or more) is mapped afresh for each array, so that its
// pages stay the system's shared zero page until they are first written: the terms of a
// stiffness block that no member and no elimination ever fills (most of the far couplings of
// a tall frame) cost neither memory nor the time to clear them, and the block goes back to
// the system whole when the array is resized or destroyed. A small block comes zeroed from
// the heap.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "library/base/LimiteMemoria.h"

namespace qx {

inline constexpr std::size_t kGrandeMemoria = std::size_t{1} << 20;

template <typename T>
class MemoriaAzzerata {
  static_assert(std::is_arithmetic_v<T>, "zero bits must be the value T()");

 public:
  MemoriaAzzerata() = default;
  explicit MemoriaAzzerata(std::size_t n) : p_(Prendi(n)), n_(n) {}
  MemoriaAzzerata(const MemoriaAzzerata& o) : MemoriaAzzerata(o.n_) {
    if (n_ > 0) std::memcpy(p_, o.p_, n_ * sizeof(T));
  }
  MemoriaAzzerata(MemoriaAzzerata&& o) noexcept
      : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)) {}
  MemoriaAzzerata& operator=(MemoriaAzzerata o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    return *this;
  }
  ~MemoriaAzzerata() { Rendi(p_, n_); }

  std::size_t size() const { return n_; }
  T* data() { return p_; }
  const T* data() const { return p_; }
  T& operator[](std::size_t i) { return p_[i]; }
  const T& operator[](std::size_t i) const { return p_[i]; }

  // Elements [da, da + n) are about to be written: a large block takes their pages now, in
  // one call, instead of one page fault at a time (a read before the first write would even
  // take two: the shared zero page, then the page of its own). Nothing else changes; nothing
  // is done for a small block, or where the system cannot.
  void PreparaScrittura(std::size_t da, std::size_t n) {
    if (n == 0 || da >= n_ || n_ * sizeof(T) < kGrandeMemoria) return;
    if (n > n_ - da) n = n_ - da;
    const std::uintptr_t pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t inizio = reinterpret_cast<std::uintptr_t>(p_ + da) & ~(pagina - 1);
    const std::uintptr_t fine = reinterpret_cast<std::uintptr_t>(p_ + da + n);
#ifdef MADV_POPULATE_WRITE
    madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_POPULATE_WRITE);
#endif
  }

  // n elements, all zero: the same block cleared when n is its size and it is small, else
  // the old block given back before the new one is taken. The budget is asked only for what
  // the new block adds, before anything changes: a refused block leaves this one as it was.
  void Azzera(std::size_t n) {
    if (n == n_ && n * sizeof(T) < kGrandeMemoria) {
      if (n_ > 0) std::memset(p_, 0, n_ * sizeof(T));
      return;
    }
    const std::size_t nuovi = ByteTabella(n, sizeof(T)), vecchi = n_ * sizeof(T);
    if (nuovi > vecchi) PrenotaMemoria(nuovi - vecchi, nuovi);
    Libera(std::exchange(p_, nullptr), vecchi);
    n_ = 0;
    try {
      p_ = Alloca(nuovi);
    } catch (...) {
      RendiMemoria(nuovi > vecchi ? nuovi : vecchi);
      throw;
    }
    n_ = n;
    if (vecchi > nuovi) RendiMemoria(vecchi - nuovi);
  }

 private:
  // The block of n elements, its bytes taken from the budget.
  static T* Prendi(std::size_t n) {
    const std::size_t byte = ByteTabella(n, sizeof(T));
    PrenotaMemoria(byte);
    try {
      return Alloca(byte);
    } catch (...) {
      RendiMemoria(byte);
      throw;
    }
  }
  static void Rendi(T* p, std::size_t n) {
    if (p == nullptr) return;
    Libera(p, n * sizeof(T));
    RendiMemoria(n * sizeof(T));
  }
  // The system's side alone.
  static T* Alloca(std::size_t byte) {
    if (byte == 0) return nullptr;
    void* p;
    if (byte >= kGrandeMemoria) {
      p = mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
    } else {
      p = std::calloc(byte / sizeof(T), sizeof(T));
      if (p == nullptr) throw std::bad_alloc();
    }
    return static_cast<T*>(p);
  }
  static void Libera(T* p, std::size_t byte) {
    if (p == nullptr) return;
    if (byte >= kGrandeMemoria) {
      munmap(p, byte);
    } else {
      std::free(p);
    }
  }

  T* p_ = nullptr;
  std::size_t n_ = 0;
};

}  // namespace qx
