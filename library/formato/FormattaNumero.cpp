#include "library/formato/FormattaNumero.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "library/base/FineAnticipata.h"
#include "library/formato/CifreDecimali.h"
#include "library/formato/CopiaBreve.h"

namespace qx {
namespace {

constexpr char kTroppoGrande[] =
    "Errore in Numformat: Si stà cercando di stampare un numero troppo grande. Il programma è "
    "stato interrotto";

// 10^n rounded to the nearest double, for |n| <= kMaxPotenza.
constexpr int kMaxPotenza = 300;

struct Potenze {
  std::array<double, 2 * kMaxPotenza + 1> dieci;
  Potenze() {
    // From the decimal text "1e<n>", which converts to the nearest double, as the compiler
    // evaluates pow(10, n) (the run-time pow can be a unit in the last place away).
    for (int n = -kMaxPotenza; n <= kMaxPotenza; ++n) {
      char testo[8] = {'1', 'e'};
      const auto fine = std::to_chars(testo + 2, testo + sizeof testo, n).ptr;
      std::from_chars(testo, fine, dieci[n + kMaxPotenza]);
    }
  }
};

const Potenze kPotenze;  // made before main runs, so that no call checks for it

const Potenze& TabellaPotenze() {
  return kPotenze;
}

// v * 10^n in one multiplication; beyond the table in steps, so that no factor overflows or
// falls into the subnormal range (a mantissa of a very small or very large value).
[[gnu::noinline]] double PerPotenzaDieciLontana(double v, int n) {
  const double* p = TabellaPotenze().dieci.data() + kMaxPotenza;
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

// floor(x), by the conversion to a whole number when x is small enough to convert exactly
// (of a floor that is 0 it may give -0 for +0: the field prints both alike).
inline double Pavimento(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return std::floor(x);  // 2^52, or not a number
  const double t = static_cast<double>(static_cast<long long>(x));
  return t > x ? t - 1 : t;
}

inline double PerPotenzaDieci(const double* p, double v, int n) {
  if (n >= -kMaxPotenza && n <= kMaxPotenza) return v * p[n];
  return PerPotenzaDieciLontana(v, n);
}

// floor(log10(a) + 0.000000001) with the logarithm as ln(a) / ln(10), for a > 0 finite.
// A value a with 10^n (1 + 1E-7) <= a <= 10^(n + 1) (1 - 1E-7) has a common logarithm
// between n + 4.3E-8 and n + 1 - 4.3E-8, far enough from the integers that the formula gives
// n whatever its rounding errors (below 1E-12): the logarithm is needed only near the edges
// of a decade.
int Decade(double a) {
  // a in [2^e, 2^(e + 1)) (a subnormal a takes the logarithm below): the decade is about
  // e log10(2), rounded down, or one more.
  const int e = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1023;
  int n = (e * 78913) >> 18;  // floor(e log10(2)), within one for the exponents of a double
  if (n > -kMaxPotenza && n < kMaxPotenza - 1) {
    const double* dieci = TabellaPotenze().dieci.data() + kMaxPotenza;
    if (a >= dieci[n + 1]) ++n;
    if (a >= dieci[n] * (1 + 1e-7) && a <= dieci[n + 1] * (1 - 1e-7)) return n;
  }
  const double logaritmo = std::log(a) / std::log(10.0) + 0.000000001;
  return static_cast<int>(std::floor(logaritmo));
}

int Esponente(double Valore, int NInt) {
  if (Valore == 0 || !std::isfinite(Valore)) return 0;
  const int l = Decade(std::fabs(Valore));
  return Valore > 0 ? NInt - l - 1 : NInt - l - 2;
}

// Writes the exponent text of `esp` with `cifre` digits into dst (1 + 1 + cifre characters).
void TestoEsponente(int esp, int cifre, char* dst) {
  int a = esp < 0 ? -esp : esp;
  if (cifre == 2 && a < 100) {  // the pictures' usual mark
    dst[0] = 'E';
    dst[1] = esp > 0 ? '-' : '+';
    dst[2] = kCoppie[2 * a];
    dst[3] = kCoppie[2 * a + 1];
    return;
  }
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

using Figura = ModelloNumero;

// n copies of c; short runs, written in place rather than by a call (GCC is told not to turn
// the loop into one).
#if defined(__GNUC__) && !defined(__clang__)
#define QX_SENZA_CHIAMATA [[gnu::optimize("no-tree-loop-distribute-patterns")]]
#else
#define QX_SENZA_CHIAMATA
#endif
QX_SENZA_CHIAMATA void Riempi(char* p, char c, int n) {
  for (int k = 0; k < n; ++k) p[k] = c;
}

// n blanks at p, by two stores of a fixed width that overlap when n is not a power of two.
inline void Spazi(char* p, int n) {
  static constexpr char kSpazi[] = "        ";
  if (n >= 8) {
    if (n > 16) return Riempi(p, ' ', n);
    std::memcpy(p, kSpazi, 8);
    std::memcpy(p + n - 8, kSpazi, 8);
  } else if (n >= 4) {
    std::memcpy(p, kSpazi, 4);
    std::memcpy(p + n - 4, kSpazi, 4);
  } else if (n >= 2) {
    std::memcpy(p, kSpazi, 2);
    std::memcpy(p + n - 2, kSpazi, 2);
  } else if (n == 1) {
    *p = ' ';
  }
}

// Fills the field with r, a whole number in double, whose magnitude is 2^64 or more; false
// when r does not fit and the field is filled with "+".
bool RiempiCampoGrande(char* campo, const Figura& f, double r) {
  const int w = f.w, NInt = f.NInt, NDec = f.NDec;
  const int segno = r < 0 ? 1 : 0;
  const int decimali = NDec > 0 ? NDec : 0;
  if (NInt + decimali < segno + 20) {
    Riempi(campo, '+', w);  // 20 digits or more cannot fit
    return false;
  }
  char buf[kMaxCifreDouble];
  char* const fine = buf + sizeof buf;
  const char* cifre = CifreInteroDouble(std::fabs(r), fine);
  const int n = static_cast<int>(fine - cifre);
  const int cifreInt = n > decimali ? n - decimali : 0;
  if (segno + cifreInt > NInt) {
    Riempi(campo, '+', w);
    return false;
  }
  if (NDec >= 0) {
    campo[NInt] = '.';
    std::memcpy(campo + NInt + 1, fine - decimali, decimali);
  }
  char* p = campo + NInt - cifreInt;
  std::memcpy(p, cifre, cifreInt);
  if (segno) *--p = '-';
  Riempi(campo, ' ', static_cast<int>(p - campo));
  return true;
}

// The n lowest decimal digits of q, written backwards before p (zeros where q has fewer);
// returns the first of them and leaves in q what is above them.
template <typename Intero>
[[gnu::always_inline]] inline char* CifreBasse(Intero& q, int n, char* p) {
  for (; n >= 2; n -= 2) {
    const unsigned d = static_cast<unsigned>(q % 100);
    q /= 100;
    p -= 2;
    p[0] = kCoppie[2 * d];
    p[1] = kCoppie[2 * d + 1];
  }
  if (n == 1) {
    *--p = static_cast<char>('0' + q % 10);
    q /= 10;
  }
  return p;
}

// The digits of q > 0 written backwards before p, but not before `limite`; returns the first
// of them, or nullptr when they do not fit.
template <typename Intero>
[[gnu::always_inline]] inline char* CifreAlte(Intero q, char* p, const char* limite) {
  while (q >= 10) {
    if (p - limite < 2) return nullptr;
    const unsigned d = static_cast<unsigned>(q % 100);
    q /= 100;
    p -= 2;
    p[0] = kCoppie[2 * d];
    p[1] = kCoppie[2 * d + 1];
  }
  if (q > 0) {
    if (p == limite) return nullptr;
    *--p = static_cast<char>('0' + q);
  }
  return p;
}

// The field of the picture f at `campo` for a value that rounds to the whole number q >= 0
// (negativo for one below 0): the decimal places, the point, the integer digits right-aligned
// after blanks and the sign; "+" all over, and false, when the integer digits and the sign do
// not fit.
template <typename Intero>
[[gnu::always_inline]] inline bool ScriviCampo(char* campo, const Figura& f, Intero q,
                                               bool negativo) {
  char* p = campo + f.w;
  if (f.NDec >= 0) {
    p = CifreBasse(q, f.NDec, p);
    *--p = '.';
  }
  if (q == 0) {
    if (f.NInt > 0) *--p = '0';
  } else {
    p = CifreAlte(q, p, campo);
  }
  if (p != nullptr && negativo) p = p > campo ? p - 1 : nullptr;
  if (p == nullptr) {
    Riempi(campo, '+', f.w);
    return false;
  }
  if (negativo) *p = '-';
  Spazi(campo, static_cast<int>(p - campo));
  return true;
}

// Fills the field (w characters at `campo`) with r, a whole number in double; false when r
// does not fit and the field is filled with "+".
bool RiempiCampo(char* campo, const Figura& f, double r) {
  if (!std::isfinite(r)) {
    Riempi(campo, '+', f.w);
    return false;
  }
  const double a = std::fabs(r);
  if (a < 4294967296.0) return ScriviCampo(campo, f, static_cast<std::uint32_t>(a), r < 0);
  if (a < 18446744073709551616.0)
    return ScriviCampo(campo, f, static_cast<std::uint64_t>(a), r < 0);
  return RiempiCampoGrande(campo, f, r);
}

// The whole number in double that fills the field of f for Valore, and the exponent text in
// testoEsp when f has a mark: worked out before anything is written, since the exponent may
// refuse the value.
[[gnu::always_inline]] inline double Arrotonda(const ModelloNumero& f, double Valore,
                                               char* testoEsp) {
  if (!f.campo) throw ErroreFatale("");
  const double* dieci = TabellaPotenze().dieci.data() + kMaxPotenza;
  double v = Valore;
  if (f.cifreEsp > 0) {
    const int esp = Esponente(Valore, f.NInt);
    TestoEsponente(esp, f.cifreEsp, testoEsp);
    v = PerPotenzaDieci(dieci, Valore, esp);
  }
  return Pavimento((f.NDec >= 0 ? PerPotenzaDieci(dieci, v, f.NDec) : v) + 0.5);
}

// The field and the exponent mark of the picture whose text stands at dst.
[[gnu::always_inline]] inline bool Completa(char* dst, const ModelloNumero& f, double r,
                                            const char* testoEsp) {
  char* campo = dst + f.inizio;
  const bool entra = RiempiCampo(campo, f, r);
  if (f.cifreEsp == 2)
    std::memcpy(campo + f.w, testoEsp, 4);
  else if (f.cifreEsp == 3)
    std::memcpy(campo + f.w, testoEsp, 5);
  return entra;
}

}  // namespace

bool FormattaNumero(std::string& uscita, std::string_view Modello, double Valore) {
  return FormattaNumero(uscita, ModelloNumero(Modello), Valore);
}

bool FormattaNumero(std::string& uscita, const ModelloNumero& f, double Valore) {
  char testoEsp[8];
  const double r = Arrotonda(f, Valore, testoEsp);
  const std::size_t base = uscita.size();
  uscita.append(f.testo);
  return Completa(uscita.data() + base, f, r, testoEsp);
}

bool FormattaNumero(char* dst, const ModelloNumero& f, double Valore) {
  char testoEsp[8];
  const double r = Arrotonda(f, Valore, testoEsp);
  CopiaBreve(dst, f.testo);
  return Completa(dst, f, r, testoEsp);
}

std::string FormattaNumero(std::string_view Modello, double Valore) {
  std::string s;
  s.reserve(Modello.size());
  FormattaNumero(s, Modello, Valore);
  return s;
}

void FormattaEtichetta(std::string& uscita, std::string_view Modello, double Etichetta) {
  FormattaEtichetta(uscita, ModelloNumero(Modello), Etichetta);
}

namespace {

// The label's digits (and sign) at the end of buf when it is a whole number too wide for the
// whole-number field of f, else nullptr.
// The digits (and sign) of a whole-number label at the end of buf, and their count, when the
// picture's field is for whole numbers; else nullptr (the label is formatted as a number).
const char* CifreEtichetta(const ModelloNumero& f, double Etichetta, char (&buf)[24],
                           std::size_t& lung) {
  if (!f.campo) throw ErroreFatale("");
  const bool intera =
      std::isfinite(Etichetta) && Etichetta == std::floor(Etichetta) && std::fabs(Etichetta) < 1e15;
  if (!intera || f.NDec >= 0 || f.cifreEsp != 0) return nullptr;
  const long long n = static_cast<long long>(Etichetta);
  char* const fine = buf + sizeof buf;
  char* cifre = CifreIntero(static_cast<std::uint64_t>(n < 0 ? -n : n), fine);
  if (n < 0) *--cifre = '-';
  lung = static_cast<std::size_t>(fine - cifre);
  return cifre;
}

}  // namespace

void FormattaEtichetta(std::string& uscita, const ModelloNumero& f, double Etichetta) {
  char buf[24];
  std::size_t lung = 0;
  const char* cifre = CifreEtichetta(f, Etichetta, buf, lung);
  if (cifre != nullptr && lung > static_cast<std::size_t>(f.w)) {
    // Too wide for the field: the field grows by the places it lacks.
    uscita.append(f.testo.substr(0, f.inizio));
    uscita.append(cifre, lung);
    uscita.append(f.testo.substr(f.inizio + static_cast<std::size_t>(f.w)));
    return;
  }
  FormattaNumero(uscita, f, Etichetta);
}

std::size_t FormattaEtichetta(char* dst, const ModelloNumero& f, double Etichetta) {
  if (!f.campo) throw ErroreFatale("");
  const bool intera =
      std::isfinite(Etichetta) && Etichetta == std::floor(Etichetta) && std::fabs(Etichetta) < 1e15;
  if (!intera || f.NDec >= 0 || f.cifreEsp != 0) {
    FormattaNumero(dst, f, Etichetta);
    return f.testo.size();
  }
  // The digits go straight to their place, counted first: a label read back from a buffer
  // of its own right after its digits were stored there waits for the stores.
  const long long n = static_cast<long long>(Etichetta);
  const std::uint64_t a = static_cast<std::uint64_t>(n < 0 ? -n : n);
  std::size_t lung = n < 0 ? 2 : 1;
  for (std::uint64_t t = a; t >= 10; t /= 10) ++lung;
  const std::size_t w = static_cast<std::size_t>(f.w);
  if (lung <= w) {
    // FormattaNumero's field of a whole number: the digits right-aligned after blanks.
    CopiaBreve(dst, f.testo);
    char* campo = dst + f.inizio;
    Spazi(campo, static_cast<int>(w - lung));
    char* cifre = CifreIntero(a, campo + w);
    if (n < 0) cifre[-1] = '-';
    return f.testo.size();
  }
  // Too wide for the field: the field grows by the places it lacks.
  const std::string_view dopo = f.testo.substr(f.inizio + w);
  CopiaBreve(dst, f.testo.substr(0, f.inizio));
  char* cifre = CifreIntero(a, dst + f.inizio + lung);
  if (n < 0) cifre[-1] = '-';
  CopiaBreve(dst + f.inizio + lung, dopo);
  return f.inizio + lung + dopo.size();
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
