// The echo list of one run: a readable line for each item or record read, printed into the
// report only when a reader fails, so an interrupted report ends with what was read. The lines
// are held one after the other in one text (a large frame echoes a line per node and member).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx {

class ListaEco {
 public:
  void Aggiungi(std::string_view riga) {
    testo_.append(riga);
    fini_.push_back(testo_.size());
  }
  std::size_t NumeroRighe() const { return fini_.size(); }
  // Line i, from 0.
  std::string_view Riga(std::size_t i) const {
    const std::size_t inizio = i == 0 ? 0 : fini_[i - 1];
    return std::string_view(testo_).substr(inizio, fini_[i] - inizio);
  }
  std::vector<std::string> Righe() const {
    std::vector<std::string> r;
    r.reserve(fini_.size());
    for (std::size_t i = 0; i < fini_.size(); ++i) r.emplace_back(Riga(i));
    return r;
  }

 private:
  std::string testo_;
  std::vector<std::size_t> fini_;  // where each line ends in testo_
};

inline void AggiungiEco(ListaEco& eco, std::string_view riga) {
  eco.Aggiungi(riga);
}

}  // namespace qx
