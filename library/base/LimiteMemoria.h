// The largest single table a run may ask for.
//
// A data file of a few bytes can declare counts whose tables need far more memory than the
// machine has (a foundation grid of 30000 nodes is a full matrix of 65 GB). Such a table is
// refused before anything is allocated, as if the allocation had failed (std::bad_alloc, which
// ends the run with the "Memoria insufficiente" message), instead of being granted by the
// system on paper and then filled with zeros page by page until the machine runs out.
#pragma once

#include <cstddef>

namespace qx {

// The limit in bytes: the machine's physical memory, unless a smaller one was set.
std::size_t LimiteMemoria();

// Sets a smaller limit for the whole process (0 goes back to the machine's memory). For
// harnesses that run the programs under a memory budget of their own.
void ImpostaLimiteMemoria(std::size_t byte);

// Throws std::bad_alloc when `elementi` elements of `dimensione` bytes exceed the limit.
void VerificaAllocazione(std::size_t elementi, std::size_t dimensione);

}  // namespace qx
