/*
 * Keeps the budget as process-wide atomic counters; the tables' memory itself is allocated and
 * freed by the callers. A caller gets its size from ByteTabella, which guards the multiplication,
 * claims it with PrenotaMemoria and later returns the same amount through RendiMemoria. Both
 * checks measure against LimiteMemoria and throw MemoriaInsufficiente with the total that would
 * have been needed.
 */
#include "library/base/LimiteMemoria.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace qx {

namespace {

constexpr std::size_t kMB = std::size_t{1} << 20;

std::size_t MemoriaFisica() {
  const long pagine = ::sysconf(_SC_PHYS_PAGES);
  const long pagina = ::sysconf(_SC_PAGESIZE);
  // With no figure from the system the largest size_t stands in, so only sums that would overflow
  // are refused.
  if (pagine <= 0 || pagina <= 0) return static_cast<std::size_t>(-1);
  return static_cast<std::size_t>(pagine) * static_cast<std::size_t>(pagina);
}

// The process's figures: the limit set (0 none), the bytes the tables hold, the most they have
// held together and the largest table.
struct Contatori {
  std::atomic<std::size_t> limite{0}, impegnata{0}, piccoInsieme{0}, piccoTabella{0};
};

Contatori& Memoria() {
  static Contatori c;
  return c;
}

void Massimo(std::atomic<std::size_t>& m, std::size_t v) {
  std::size_t prima = m.load(std::memory_order_relaxed);
  // A failed exchange reloads `prima`, so the loop also ends when another thread has stored a
  // value at least as large.
  while (prima < v && !m.compare_exchange_weak(prima, v, std::memory_order_relaxed)) {
  }
}

}  // namespace

MemoriaInsufficiente::MemoriaInsufficiente(std::size_t richiesti, std::size_t limite) noexcept {
  // In MB, to a tenth below 10 MB; needed rounded up, available rounded down, so that the
  // figures never make the refusal look wrong.
  char servono[32], disponibili[32];
  const auto Scrivi = [](char* testo, std::size_t byte, bool perEccesso) {
    const std::size_t decimi = kMB / 10;
    // 1500000 bytes are 14 whole tenths and a remainder: "1.5" when needed, "1.4" when available.
    const std::size_t n = byte / decimi + (perEccesso && byte % decimi != 0 ? 1 : 0);
    if (n < 100)
      std::snprintf(testo, 32, "%zu.%zu", n / 10, n % 10);
    else
      std::snprintf(testo, 32, "%zu", (byte / kMB) + (perEccesso && byte % kMB != 0 ? 1 : 0));
  };
  Scrivi(servono, richiesti, true);
  Scrivi(disponibili, limite, false);
  std::snprintf(testo_, sizeof testo_,
                "Memoria insufficiente per il calcolo: le tabelle del calcolo richiedono almeno "
                "%s MB, la memoria a disposizione è di %s MB; il programma è stato interrotto",
                servono, disponibili);
}

std::size_t LimiteMemoria() {
  static const std::size_t fisica = MemoriaFisica();
  const std::size_t impostato = Memoria().limite.load(std::memory_order_relaxed);
  // A set limit above the physical memory has no effect.
  return impostato != 0 && impostato < fisica ? impostato : fisica;
}

void ImpostaLimiteMemoria(std::size_t byte) {
  Memoria().limite.store(byte, std::memory_order_relaxed);
}

std::size_t MemoriaImpegnata() {
  return Memoria().impegnata.load(std::memory_order_relaxed);
}

void PrenotaMemoria(std::size_t byte, std::size_t tabella) {
  if (byte == 0) return;
  const std::size_t limite = LimiteMemoria();
  std::atomic<std::size_t>& impegnata = Memoria().impegnata;
  std::size_t prima = impegnata.load(std::memory_order_relaxed);
  do {
    // Written as a subtraction because prima + byte could wrap; the first test keeps limite - byte
    // from wrapping. With limit 100 and 30 asked, 70 held passes and 71 is refused. A failed
    // exchange repeats the test on the fresh value.
    if (byte > limite || prima > limite - byte) {
      const std::size_t richiesti =
          prima > static_cast<std::size_t>(-1) - byte ? static_cast<std::size_t>(-1) : prima + byte;
      throw MemoriaInsufficiente(richiesti, limite);
    }
  } while (!impegnata.compare_exchange_weak(prima, prima + byte, std::memory_order_relaxed));
  Massimo(Memoria().piccoInsieme, prima + byte);
  Massimo(Memoria().piccoTabella, tabella > byte ? tabella : byte);
}

PiccoMemoria PiccoMemoriaTabelle() {
  return {Memoria().piccoInsieme.load(std::memory_order_relaxed),
          Memoria().piccoTabella.load(std::memory_order_relaxed)};
}

void AzzeraPiccoMemoria() {
  // Tables still held count in the new peak, so it restarts from their total, not from zero.
  Memoria().piccoInsieme.store(MemoriaImpegnata(), std::memory_order_relaxed);
  Memoria().piccoTabella.store(0, std::memory_order_relaxed);
}

void RendiMemoria(std::size_t byte) noexcept {
  // `byte` must have been claimed before: the counter is unsigned and would wrap below zero.
  Memoria().impegnata.fetch_sub(byte, std::memory_order_relaxed);
}

std::size_t ByteTabella(std::size_t elementi, std::size_t dimensione) {
  const std::size_t limite = LimiteMemoria();
  // Dividing avoids an overflowing product: with limit 100 and elements of 8 bytes, 12 pass and 13
  // do not. Nothing is claimed here.
  if (dimensione == 0 || elementi <= limite / dimensione) return elementi * dimensione;
  // What the tables would hold with this one, as far as it can be counted.
  const std::size_t massimo = static_cast<std::size_t>(-1);
  const std::size_t byte = elementi > massimo / dimensione ? massimo : elementi * dimensione;
  const std::size_t prima = MemoriaImpegnata();
  throw MemoriaInsufficiente(byte > massimo - prima ? massimo : prima + byte, limite);
}

}  // namespace qx
