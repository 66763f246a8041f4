// The echo list of one run: a readable line for each item or record read, printed into the
// report only when a reader fails, so an interrupted report ends with what was read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx {

class ListaEco {
 public:
  void Aggiungi(std::string_view riga) { righe_.emplace_back(riga); }
  const std::vector<std::string>& Righe() const { return righe_; }
  std::size_t NumeroRighe() const { return righe_.size(); }

 private:
  std::vector<std::string> righe_;
};

inline void AggiungiEco(ListaEco& eco, std::string_view riga) {
  eco.Aggiungi(riga);
}

}  // namespace qx
