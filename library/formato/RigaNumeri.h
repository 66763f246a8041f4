// A report line assembled in place, for the tables that the printers write row after row: its
// texts, labels and numbers are written one after the other into storage of its own, each
// number by FormattaNumero, and the line is handed over whole. The storage grows when a line
// needs it and is kept from line to line, so a table's rows allocate nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "library/base/CampiTraboccati.h"
#include "library/formato/CopiaBreve.h"
#include "library/formato/FormattaNumero.h"

namespace qx {

class RigaNumeri {
 public:
  RigaNumeri() : testo_(256, ' ') {}
  // Empties the line.
  void Cancella() { n_ = 0; }
  void Testo(std::string_view t) {
    CopiaBreve(Spazio(t.size()), t);
    n_ += t.size();
  }
  // FormattaNumero's text of the value; a value that does not fit is counted in Traboccati.
  void Numero(const ModelloNumero& Modello, double Valore, CampiTraboccati& Traboccati) {
    if (!FormattaNumero(Spazio(Modello.testo.size()), Modello, Valore)) ++Traboccati.Numero;
    n_ += Modello.testo.size();
  }
  // FormattaEtichetta's text of the label.
  void Etichetta(const ModelloNumero& Modello, double Etichetta) {
    n_ += FormattaEtichetta(Spazio(Modello.testo.size() + kAllargamentoEtichetta), Modello,
                            Etichetta);
  }
  RigaNumeri& operator+=(std::string_view t) {
    Testo(t);
    return *this;
  }
  std::string_view Vista() const { return {testo_.data(), n_}; }

 private:
  // Room for n more characters after the line, where the next piece is written.
  char* Spazio(std::size_t n) {
    if (n_ + n > testo_.size()) testo_.resize(2 * (n_ + n), ' ');
    return testo_.data() + n_;
  }
  std::string testo_;  // its size is the room; the line is its first n_ characters
  std::size_t n_ = 0;
};

// The forms of FormattaNumero and FormattaEtichetta on a string, for the code that writes both.
inline void FormattaNumero(RigaNumeri& riga, const ModelloNumero& Modello, double Valore,
                           CampiTraboccati& Traboccati) {
  riga.Numero(Modello, Valore, Traboccati);
}
inline void FormattaEtichetta(RigaNumeri& riga, const ModelloNumero& Modello, double Etichetta) {
  riga.Etichetta(Modello, Etichetta);
}

}  // namespace qx
