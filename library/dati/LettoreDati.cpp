#include "library/dati/LettoreDati.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "library/base/Archivi.h"

namespace qx {

bool LettoreDati::Prossimo(FileTesto& file, std::string& testo) {
  testo.clear();
  while (resto_riga_.empty()) {
    if (file.Fine()) return false;
    file.LeggiRiga(resto_riga_);
    std::size_t apice = resto_riga_.find('\'');
    if (apice != std::string::npos) resto_riga_.resize(apice);
    if (!resto_riga_.empty() && resto_riga_.back() == ',') resto_riga_.push_back(' ');
  }
  std::size_t virgola = resto_riga_.find(',');
  if (virgola != std::string::npos) {
    testo.assign(resto_riga_, 0, virgola);
    resto_riga_.erase(0, virgola + 1);
  } else {
    testo.swap(resto_riga_);
    resto_riga_.clear();
  }
  if (!testo.empty() && testo[0] == '\n') testo.erase(0, 1);
  std::size_t primo = testo.find_first_not_of(' ');
  testo.erase(0, primo == std::string::npos ? testo.size() : primo);
  return true;
}

double ValoreNumerico(std::string_view testo) {
  // Gather the characters of the number, skipping blanks, tabs and line feeds, into a plain
  // form that std::from_chars reads exactly: [-]digits[.digits][E[-]digits].
  std::string n;
  n.reserve(32);
  std::size_t i = 0;
  auto salta = [&] {
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n')) ++i;
  };
  auto cifra = [&] { return i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; };
  salta();
  if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
    if (testo[i] == '-') n.push_back('-');
    ++i;
  }
  bool cifre = false, punto = false;
  for (salta(); i < testo.size(); salta()) {
    if (cifra()) {
      n.push_back(testo[i++]);
      cifre = true;
    } else if (testo[i] == '.' && !punto) {
      n.push_back('.');
      punto = true;
      ++i;
    } else {
      break;
    }
  }
  if (!cifre) return 0.0;
  if (i < testo.size() &&
      (testo[i] == 'E' || testo[i] == 'e' || testo[i] == 'D' || testo[i] == 'd')) {
    std::size_t ritorno = i;
    std::string esp = "E";
    ++i;
    salta();
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
      if (testo[i] == '-') esp.push_back('-');
      ++i;
    }
    bool cifre_esp = false;
    for (salta(); cifra(); salta()) {
      esp.push_back(testo[i++]);
      cifre_esp = true;
    }
    if (cifre_esp)
      n += esp;
    else
      i = ritorno;
  }
  double v = 0.0;
  const char* inizio = n.data();
  const char* fine = n.data() + n.size();
  auto [p, ec] = std::from_chars(inizio, fine, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: an overflow is infinite, an underflow is zero.
    bool negativo = n[0] == '-';
    std::size_t e = n.find('E');
    bool esponente_negativo = e != std::string::npos && e + 1 < n.size() && n[e + 1] == '-';
    if (esponente_negativo) return negativo ? -0.0 : 0.0;
    double inf = std::numeric_limits<double>::infinity();
    return negativo ? -inf : inf;
  }
  (void)p;
  return v;
}

}  // namespace qx
