#include "library/formato/FormattaNumero.h"

#include <array>
#include <cmath>
#include <cstring>

#include "library/base/ErroreFatale.h"
#include "library/formato/CifreDecimali.h"

namespace qx {
namespace {

constexpr char kTroppoGrande[] =
    "Errore in Numformat: Si stà cercando di stampare un numero troppo grande. Il programma è "
    "stato interrotto";

// 10^n as pow(10, n) in double precision, for |n| <= kMaxPotenza.
constexpr int kMaxPotenza = 300;

const double* PotenzeDieci() {
  static const auto tabella = [] {
    std::array<double, 2 * kMaxPotenza + 1> t{};
    for (int n = -kMaxPotenza; n <= kMaxPotenza; ++n) t[n + kMaxPotenza] = std::pow(10.0, n);
    return t;
  }();
  return tabella.data() + kMaxPotenza;
}

// v * 10^n in one multiplication; beyond the table in steps, so that no factor overflows or
// falls into the subnormal range (a mantissa of a very small or very large value).
double PerPotenzaDieci(double v, int n) {
  const double* p = PotenzeDieci();
  while (n > kMaxPotenza) {
    v *= p[kMaxPotenza];
    n -= kMaxPotenza;
  }
  while (n < -kMaxPotenza) {
    v *= p[-kMaxPotenza];
    n += kMaxPotenza;
  }
  return v * p[n];
}

int Esponente(double Valore, int NInt) {
  if (Valore == 0 || !std::isfinite(Valore)) return 0;
  const double logaritmo = std::log(std::fabs(Valore)) / std::log(10.0) + 0.000000001;
  const int l = static_cast<int>(std::floor(logaritmo));
  return Valore > 0 ? NInt - l - 1 : NInt - l - 2;
}

// Writes the exponent text of `esp` with `cifre` digits into dst (1 + 1 + cifre characters).
void TestoEsponente(int esp, int cifre, char* dst) {
  int a = esp < 0 ? -esp : esp;
  int n = 1;
  for (int t = a; t >= 10; t /= 10) ++n;
  if (n > cifre) throw ErroreFatale(kTroppoGrande);
  dst[0] = 'E';
  dst[1] = esp > 0 ? '-' : '+';
  for (int k = cifre + 1; k >= 2; --k) {
    dst[k] = static_cast<char>('0' + a % 10);
    a /= 10;
  }
}

// The parts of a picture.
struct Figura {
  std::size_t inizio = 0;  // first character of the field
  int w = 0;               // field length
  int NInt = 0;            // digit places before the point
  int NDec = -1;           // digit places after it; -1 without a point
  int cifreEsp = 0;        // exponent digits: 0 (no exponent), 2 or 3
};

Figura Analizza(std::string_view m) {
  Figura f;
  f.inizio = m.find('#');
  if (f.inizio == std::string_view::npos) throw ErroreFatale("");
  const std::size_t punto = m.find('.');
  if (punto < f.inizio) f.inizio = punto;
  int posPunto = -1;
  std::size_t i = f.inizio;
  for (; i < m.size(); ++i) {
    const char c = m[i];
    if (c == '#') continue;
    if (c == '.' && posPunto < 0) {
      posPunto = static_cast<int>(i - f.inizio);
      continue;
    }
    break;
  }
  f.w = static_cast<int>(i - f.inizio);
  f.NInt = posPunto < 0 ? f.w : posPunto;
  f.NDec = posPunto < 0 ? -1 : f.w - posPunto - 1;
  const std::string_view dopo = m.substr(i);
  if (dopo.starts_with("^^^^^"))
    f.cifreEsp = 3;
  else if (dopo.starts_with("^^^^"))
    f.cifreEsp = 2;
  return f;
}

// Fills the field (w characters at `campo`) with r, a whole number in double.
void RiempiCampo(char* campo, const Figura& f, double r) {
  const int w = f.w, NInt = f.NInt, NDec = f.NDec;
  if (!std::isfinite(r)) {
    std::memset(campo, '+', w);
    return;
  }
  const int segno = r < 0 ? 1 : 0;
  const double a = std::fabs(r);
  const int decimali = NDec > 0 ? NDec : 0;
  char buf[kMaxCifreDouble];
  char* const fine = buf + sizeof buf;
  const char* cifre;
  if (a < 18446744073709551616.0) {
    cifre = CifreIntero(static_cast<std::uint64_t>(a), fine);
  } else if (NInt + decimali < segno + 20) {
    std::memset(campo, '+', w);  // 20 digits or more cannot fit
    return;
  } else {
    cifre = CifreInteroDouble(a, fine);
  }
  const int n = static_cast<int>(fine - cifre);
  int cifreInt = n > decimali ? n - decimali : 0;
  const int lungInt = (NInt > 0 && cifreInt == 0) ? 1 : cifreInt;
  if (segno + lungInt > NInt) {
    std::memset(campo, '+', w);
    return;
  }
  if (NDec >= 0) {
    campo[NInt] = '.';
    const int daCopiare = n < decimali ? n : decimali;
    char* dec = campo + NInt + 1;
    std::memset(dec, '0', decimali - daCopiare);
    std::memcpy(dec + decimali - daCopiare, fine - daCopiare, daCopiare);
  }
  char* p = campo + NInt - lungInt;
  if (cifreInt > 0)
    std::memcpy(p, cifre, cifreInt);
  else if (lungInt == 1)
    *p = '0';
  if (segno) *--p = '-';
  std::memset(campo, ' ', p - campo);
}

}  // namespace

namespace {

// FormattaNumero on a picture already analysed.
void Formatta(std::string& uscita, std::string_view Modello, const Figura& f, double Valore) {
  double v = Valore;
  char testoEsp[8];
  if (f.cifreEsp > 0) {
    const int esp = Esponente(Valore, f.NInt);
    TestoEsponente(esp, f.cifreEsp, testoEsp);
    v = PerPotenzaDieci(Valore, esp);
  }
  const double r = std::floor((f.NDec >= 0 ? PerPotenzaDieci(v, f.NDec) : v) + 0.5);
  const std::size_t base = uscita.size();
  uscita.append(Modello);
  char* campo = uscita.data() + base + f.inizio;
  RiempiCampo(campo, f, r);
  if (f.cifreEsp > 0) std::memcpy(campo + f.w, testoEsp, 2 + f.cifreEsp);
}

}  // namespace

void FormattaNumero(std::string& uscita, std::string_view Modello, double Valore) {
  Formatta(uscita, Modello, Analizza(Modello), Valore);
}

std::string FormattaNumero(std::string_view Modello, double Valore) {
  std::string s;
  s.reserve(Modello.size());
  FormattaNumero(s, Modello, Valore);
  return s;
}

void FormattaEtichetta(std::string& uscita, std::string_view Modello, double Etichetta) {
  const Figura f = Analizza(Modello);
  const bool intera =
      std::isfinite(Etichetta) && Etichetta == std::floor(Etichetta) && std::fabs(Etichetta) < 1e15;
  if (intera && f.NDec < 0 && f.cifreEsp == 0) {
    const long long n = static_cast<long long>(Etichetta);
    char buf[24];
    char* const fine = buf + sizeof buf;
    char* cifre = CifreIntero(static_cast<std::uint64_t>(n < 0 ? -n : n), fine);
    if (n < 0) *--cifre = '-';
    const std::size_t lung = static_cast<std::size_t>(fine - cifre);
    if (lung > static_cast<std::size_t>(f.w)) {
      // Too wide for the field: the field grows by the places it lacks.
      uscita.append(Modello.substr(0, f.inizio));
      uscita.append(cifre, lung);
      uscita.append(Modello.substr(f.inizio + static_cast<std::size_t>(f.w)));
      return;
    }
  }
  Formatta(uscita, Modello, f, Etichetta);
}

std::string FormattaEtichetta(std::string_view Modello, double Etichetta) {
  std::string s;
  s.reserve(Modello.size() + 8);
  FormattaEtichetta(s, Modello, Etichetta);
  return s;
}

void EsponenteNum(double Valore, int NInt, std::int16_t& Esp) {
  Esp = static_cast<std::int16_t>(Esponente(Valore, NInt));
}

void Numformat(std::int16_t Esp, std::int16_t NCifre, std::string& Testo) {
  char buf[16];
  const int cifre = NCifre < 1 ? 1 : (NCifre > 8 ? 8 : NCifre);
  TestoEsponente(Esp, cifre, buf);
  Testo.assign(buf, 2 + cifre);
}

}  // namespace qx
