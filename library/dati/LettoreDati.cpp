#include "library/dati/LettoreDati.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "library/base/Archivi.h"

namespace qx {

namespace {

// True when the text holds nothing but blanks and tabs (or nothing).
bool SoloSpazi(const std::string& t) {
  for (const char c : t)
    if (c != ' ' && c != '\t') return false;
  return true;
}

}  // namespace

bool LettoreDati::Prossimo(FileTesto& file, std::string& testo) {
  testo.clear();
  while (pos_ >= riga_.size()) {
    pos_ = 0;
    riga_.clear();
    if (file.Fine()) return false;
    inizio_ = file.Posizione();
    // Only a line read from its start can be blank: the rest of the first line, after the
    // comma that ended its first field, is one more field even when blank.
    const bool intera = file.InizioRiga();
    file.LeggiRiga(riga_);
    std::size_t apice = riga_.find('\'');
    if (apice != std::string::npos) riga_.resize(apice);
    // A line of nothing but blanks and tabs (an indented comment) yields no field, like an
    // empty line: read as one empty field it would move every later datum by one place.
    if (intera && SoloSpazi(riga_)) riga_.clear();
    if (!riga_.empty() && riga_.back() == ',') riga_.push_back(' ');
  }
  std::size_t virgola = riga_.find(',', pos_);
  std::size_t fine = virgola == std::string::npos ? riga_.size() : virgola;
  std::size_t inizio = pos_;
  pos_ = virgola == std::string::npos ? riga_.size() : virgola + 1;
  while (inizio < fine && riga_[inizio] == ' ') ++inizio;
  testo.assign(riga_, inizio, fine - inizio);
  return true;
}

namespace {
// The comma counts as empty here, so a tail such as ", ,," is not taken for more data.
bool Vuoto(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == ',';
}
}  // namespace

int LettoreDati::Riga(const FileTesto& file) const {
  return file.NumeroRiga(inizio_);
}

bool LettoreDati::AltriCampi(const FileTesto& file) const {
  for (std::size_t i = pos_; i < riga_.size(); ++i)
    if (!Vuoto(riga_[i])) return true;
  std::string_view resto = file.Resto();
  for (std::size_t i = 0; i < resto.size(); ++i) {
    char c = resto[i];
    if (c == '\'') {
      // A comment runs to the line end.
      std::size_t fine = resto.find_first_of("\r\n", i);
      if (fine == std::string_view::npos) break;
      // Leaves i on the line break; the loop's own step then moves to the next line.
      i = fine;
    } else if (c != '\r' && c != '\n' && !Vuoto(c)) {
      return true;
    }
  }
  return false;
}

namespace {

bool Ignorato(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool Cifra(char c) {
  return c >= '0' && c <= '9';
}

// Out of range: decides between overflow and underflow by the decimal exponent of the first
// significant digit of the plain form [-]digits[.digits][E[-]digits].
double FuoriIntervallo(std::string_view n) {
  bool negativo = !n.empty() && n[0] == '-';
  std::size_t e = n.find('E');
  std::string_view mantissa = n.substr(0, e);
  // Position of the first non-zero digit relative to the decimal point.
  long long posizione = 0;  // digits before the point that follow the first significant one
  bool trovata = false, punto = false;
  for (char c : mantissa) {
    if (c == '.') {
      punto = true;
    } else if (Cifra(c)) {
      if (!trovata && c != '0') trovata = true;
      if (trovata && !punto) ++posizione;
      if (!trovata && punto) --posizione;
    }
  }
  long long esponente = 0;
  if (e != std::string_view::npos) {
    bool esp_neg = e + 1 < n.size() && n[e + 1] == '-';
    for (std::size_t k = e + 1; k < n.size(); ++k) {
      if (!Cifra(n[k])) continue;
      if (esponente < 1000000000LL) esponente = esponente * 10 + (n[k] - '0');
    }
    if (esp_neg) esponente = -esponente;
  }
  if (!trovata || posizione + esponente <= 0) return negativo ? -0.0 : 0.0;
  double inf = std::numeric_limits<double>::infinity();
  return negativo ? -inf : inf;
}

}  // namespace

bool SoloNumero(std::string_view testo) {
  std::size_t i = 0;
  auto salta = [&] {
    while (i < testo.size() && Ignorato(testo[i])) ++i;
  };
  // Counts digits and skips blanks between them, so "1 000" passes as four digits.
  auto cifre = [&] {
    std::size_t n = 0;
    for (salta(); i < testo.size() && Cifra(testo[i]); salta()) ++i, ++n;
    return n;
  };
  salta();
  if (i == testo.size()) return true;  // an empty field reads as 0
  if (testo[i] == '+' || testo[i] == '-') ++i;
  std::size_t n = cifre();
  if (i < testo.size() && testo[i] == '.') {
    ++i;
    n += cifre();
  }
  // The count covers both sides of the point: "5." and ".5" pass, "." or a lone sign does not.
  if (n == 0) return false;
  if (i < testo.size() &&
      (testo[i] == 'E' || testo[i] == 'e' || testo[i] == 'D' || testo[i] == 'd')) {
    ++i;
    salta();
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) ++i;
    if (cifre() == 0) return false;
  }
  return i == testo.size();
}

double ValoreNumerico(std::string_view testo) {
  // Gather the characters of the number, skipping blanks, tabs and line feeds, into a plain
  // form that std::from_chars reads exactly: [-]digits[.digits][E[-]digits]. The form is never
  // longer than the text, so a field of usual length is gathered on the stack.
  char corto[64];
  std::string lungo;
  char* const n = testo.size() <= sizeof corto ? corto : (lungo.resize(testo.size()), lungo.data());
  std::size_t k = 0;  // characters gathered
  std::size_t i = 0;
  auto salta = [&] {
    while (i < testo.size() && Ignorato(testo[i])) ++i;
  };
  salta();
  if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
    if (testo[i] == '-') n[k++] = '-';
    ++i;
  }
  bool cifre = false, punto = false;
  for (salta(); i < testo.size(); salta()) {
    if (Cifra(testo[i])) {
      n[k++] = testo[i++];
      cifre = true;
    } else if (testo[i] == '.' && !punto) {
      n[k++] = '.';
      punto = true;
      ++i;
    } else {
      break;
    }
  }
  if (!cifre) return 0.0;
  if (i < testo.size() &&
      (testo[i] == 'E' || testo[i] == 'e' || testo[i] == 'D' || testo[i] == 'd')) {
    const std::size_t lunghezza = k;
    n[k++] = 'E';
    ++i;
    salta();
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
      if (testo[i] == '-') n[k++] = '-';
      ++i;
    }
    bool cifre_esp = false;
    for (salta(); i < testo.size() && Cifra(testo[i]); salta()) {
      n[k++] = testo[i++];
      cifre_esp = true;
    }
    // An exponent mark without digits is not part of the number.
    if (!cifre_esp) k = lunghezza;
  }
  double v = 0.0;
  auto [p, ec] = std::from_chars(n, n + k, v, std::chars_format::general);
  (void)p;
  if (ec == std::errc::result_out_of_range) return FuoriIntervallo(std::string_view(n, k));
  return v;
}

bool NumeroSemplice(std::string_view testo, double& valore) {
  // Every power of ten up to 1E15 is a double exactly.
  static constexpr double kPotenze[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const bool negativo = !testo.empty() && testo[0] == '-';
  if (!testo.empty() && (testo[0] == '-' || testo[0] == '+')) ++i;
  std::uint64_t m = 0;  // the digits as a whole number, below 1E15 and so exact in a double
  int cifre = 0, decimali = -1;
  for (; i < testo.size(); ++i) {
    const char c = testo[i];
    if (Cifra(c)) {
      m = m * 10 + static_cast<std::uint64_t>(c - '0');
      ++cifre;
      if (decimali >= 0) ++decimali;
    } else if (c == '.' && decimali < 0) {
      decimali = 0;
    } else {
      return false;
    }
  }
  if (cifre == 0 || cifre > 15) return false;
  double v = static_cast<double>(m);
  if (decimali > 0) v /= kPotenze[decimali];
  valore = negativo ? -v : v;
  return true;
}

}  // namespace qx
