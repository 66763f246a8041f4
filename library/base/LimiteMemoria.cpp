/*
 * Keeps one byte limit for the whole process, the smaller of physical memory and a value that can
 * be set, and throws for a table that would exceed it.
 */
#include "library/base/LimiteMemoria.h"

#include <unistd.h>

#include <atomic>
#include <new>

namespace qx {

namespace {

std::size_t MemoriaFisica() {
  const long pagine = ::sysconf(_SC_PHYS_PAGES);
  const long pagina = ::sysconf(_SC_PAGESIZE);
  // Without an answer from the system, the largest size_t stands for no limit.
  if (pagine <= 0 || pagina <= 0) return static_cast<std::size_t>(-1);
  return static_cast<std::size_t>(pagine) * static_cast<std::size_t>(pagina);
}

std::atomic<std::size_t>& LimiteImpostato() {
  static std::atomic<std::size_t> limite{0};
  return limite;
}

}  // namespace

std::size_t LimiteMemoria() {
  static const std::size_t fisica = MemoriaFisica();
  const std::size_t impostato = LimiteImpostato().load(std::memory_order_relaxed);
  return impostato != 0 && impostato < fisica ? impostato : fisica;
}

void ImpostaLimiteMemoria(std::size_t byte) {
  LimiteImpostato().store(byte, std::memory_order_relaxed);
}

void VerificaAllocazione(std::size_t elementi, std::size_t dimensione) {
  const std::size_t limite = LimiteMemoria();
  // Dividing the limit avoids an overflow in elementi * dimensione: with a limit of 100 and
  // elements of 8 bytes, 12 pass and 13 throw.
  if (dimensione != 0 && elementi > limite / dimensione) throw std::bad_alloc();
}

}  // namespace qx
