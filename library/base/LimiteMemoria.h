// The memory that the tables of a run may hold together.
//
// A data file of a few bytes can declare counts whose tables need far more memory than the
// machine has (a foundation grid of 10000 nodes under 10000 floors is a floor system of five
// tables of 7 GB each). Every table of numbers (the arrays, and the work squares of the
// eigen-solution) draws on one budget: the bytes they hold together never exceed the limit. A
// table that would take them beyond it is refused before anything is allocated, as if the
// allocation had failed (MemoriaInsufficiente, a std::bad_alloc, which ends the run with the
// "Memoria insufficiente" message), instead of being granted by the system on paper and then
// filled with zeros page by page until the machine runs out. A process analyses one data file
// at a time and a run's tables go with it, so the budget of the process is that of its run.
#pragma once

#include <cstddef>
#include <new>

namespace qx {

// The limit in bytes: the machine's physical memory, unless a smaller one was set.
std::size_t LimiteMemoria();

// Sets a smaller limit for the whole process (0 goes back to the machine's memory). For
// harnesses that run the programs under a memory budget of their own.
void ImpostaLimiteMemoria(std::size_t byte);

// The bytes that the tables hold now.
std::size_t MemoriaImpegnata();
// The most that the tables have held together, and the most that one table took, since the
// start of the process or the last AzzeraPiccoMemoria (for measurements and tests).
struct PiccoMemoria {
  std::size_t Insieme = 0, Tabella = 0;
};
PiccoMemoria PiccoMemoriaTabelle();
void AzzeraPiccoMemoria();

// Takes `byte` from the budget for a table about to be allocated (or grown: `tabella` is then
// its whole size, when larger); throws MemoriaInsufficiente, taking nothing, when the tables
// would then hold more than the limit.
void PrenotaMemoria(std::size_t byte, std::size_t tabella = 0);
// Gives back what a table took (when it is freed, or could not be allocated after all).
void RendiMemoria(std::size_t byte) noexcept;

// The bytes of `elementi` elements of `dimensione` bytes; throws MemoriaInsufficiente when they
// exceed the limit on their own (or cannot even be counted).
std::size_t ByteTabella(std::size_t elementi, std::size_t dimensione);

// The refusal of a table by the budget: what() is the message the run ends with, with the
// memory the tables would need and the limit, in MB.
class MemoriaInsufficiente : public std::bad_alloc {
 public:
  MemoriaInsufficiente(std::size_t richiesti, std::size_t limite) noexcept;
  const char* what() const noexcept override { return testo_; }

 private:
  char testo_[256];
};

// The allocator of the tables of other kinds of element (texts, records): what they hold is
// counted against the same budget.
template <typename T>
struct AllocatoreContato {
  using value_type = T;
  AllocatoreContato() = default;
  template <typename U>
  AllocatoreContato(const AllocatoreContato<U>&) noexcept {}
  T* allocate(std::size_t n) {
    const std::size_t byte = ByteTabella(n, sizeof(T));
    PrenotaMemoria(byte);
    try {
      return static_cast<T*>(::operator new(byte));
    } catch (...) {
      RendiMemoria(byte);
      throw;
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    RendiMemoria(n * sizeof(T));
    ::operator delete(p);
  }
  template <typename U>
  bool operator==(const AllocatoreContato<U>&) const noexcept {
    return true;
  }
};

}  // namespace qx
