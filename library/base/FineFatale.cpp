/*
 * Picks the text of a fatal end by the exception's dynamic type.
 */
#include "library/base/FineFatale.h"

#include <new>

#include "library/base/FineAnticipata.h"
#include "library/base/LimiteMemoria.h"

namespace qx {

std::string TestoFineFatale(const std::exception& e) {
  if (const auto* f = dynamic_cast<const FineAnticipata*>(&e)) return f->Testo();
  // Tested before std::bad_alloc, its base class, which would otherwise hide the figures.
  if (dynamic_cast<const MemoriaInsufficiente*>(&e)) return e.what();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return kTestoMemoriaInsufficiente;
  return e.what();
}

}  // namespace qx
