// The picture formatter as the library first wrote it, kept as the oracle of the faster one:
// for every picture and value the library's FormattaNumero must write exactly this text.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "library/base/FineAnticipata.h"

namespace qx::prova {

namespace formato_riferimento {

inline constexpr int kMaxCifreDouble = 320;

inline constexpr char kCoppie[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr std::uint32_t kBase = 1000000000;  // a limb holds nine decimal digits

inline char* CifreIntero(std::uint64_t n64, char* fine) {
  while (n64 > 0xFFFFFFFFu) {
    const unsigned q = static_cast<unsigned>(n64 % 100);
    n64 /= 100;
    fine -= 2;
    std::memcpy(fine, kCoppie + 2 * q, 2);
  }
  std::uint32_t n = static_cast<std::uint32_t>(n64);  // the common case: 32-bit arithmetic
  while (n >= 100) {
    const unsigned q = n % 100;
    n /= 100;
    fine -= 2;
    std::memcpy(fine, kCoppie + 2 * q, 2);
  }
  if (n >= 10) {
    fine -= 2;
    std::memcpy(fine, kCoppie + 2 * n, 2);
  } else {
    *--fine = static_cast<char>('0' + n);
  }
  return fine;
}

inline char* CifreInteroDouble(double a, char* fine) {
  if (a < 18446744073709551616.0) return CifreIntero(static_cast<std::uint64_t>(a), fine);
  // a = mantissa * 2^e with a 53-bit mantissa and e > 0: doubled in base 10^9 limbs.
  int e = 0;
  const double m = std::frexp(a, &e);
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
  e -= 53;
  std::uint32_t limb[40];  // little-endian; 10^360 > any double
  int n = 0;
  while (mantissa > 0) {
    limb[n++] = static_cast<std::uint32_t>(mantissa % kBase);
    mantissa /= kBase;
  }
  while (e > 0) {
    const int k = e < 28 ? e : 28;  // limb * 2^28 + carry stays within 64 bits
    e -= k;
    std::uint64_t riporto = 0;
    for (int i = 0; i < n; ++i) {
      const std::uint64_t x = (static_cast<std::uint64_t>(limb[i]) << k) + riporto;
      limb[i] = static_cast<std::uint32_t>(x % kBase);
      riporto = x / kBase;
    }
    while (riporto > 0) {
      limb[n++] = static_cast<std::uint32_t>(riporto % kBase);
      riporto /= kBase;
    }
  }
  for (int i = 0; i < n - 1; ++i) {  // lower limbs: nine digits each, leading zeros kept
    std::uint32_t x = limb[i];
    for (int j = 0; j < 9; ++j) {
      *--fine = static_cast<char>('0' + x % 10);
      x /= 10;
    }
  }
  return CifreIntero(limb[n - 1], fine);
}

inline constexpr char kTroppoGrande[] =
    "Errore in Numformat: Si stà cercando di stampare un numero troppo grande. Il programma è "
    "stato interrotto";

// 10^n as pow(10, n) in double precision, for |n| <= kMaxPotenza.
inline constexpr int kMaxPotenza = 300;

inline const double* PotenzeDieci() {
  // The release build evaluated pow(10.0, n) while compiling, exactly rounded: the nearest
  // double to 10^n, which the decimal text "1e<n>" converts to in any build.
  static const auto tabella = [] {
    std::array<double, 2 * kMaxPotenza + 1> t{};
    for (int n = -kMaxPotenza; n <= kMaxPotenza; ++n) {
      const std::string testo = "1e" + std::to_string(n);
      std::from_chars(testo.data(), testo.data() + testo.size(), t[n + kMaxPotenza]);
    }
    return t;
  }();
  return tabella.data() + kMaxPotenza;
}

// v * 10^n in one multiplication; beyond the table in steps, so that no factor overflows or
// falls into the subnormal range (a mantissa of a very small or very large value).
inline double PerPotenzaDieci(double v, int n) {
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

inline int Esponente(double Valore, int NInt) {
  if (Valore == 0 || !std::isfinite(Valore)) return 0;
  const double logaritmo = std::log(std::fabs(Valore)) / std::log(10.0) + 0.000000001;
  const int l = static_cast<int>(std::floor(logaritmo));
  return Valore > 0 ? NInt - l - 1 : NInt - l - 2;
}

// Writes the exponent text of `esp` with `cifre` digits into dst (1 + 1 + cifre characters).
inline void TestoEsponente(int esp, int cifre, char* dst) {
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

inline Figura Analizza(std::string_view m) {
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
inline void RiempiCampo(char* campo, const Figura& f, double r) {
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

inline void FormattaNumeroRiferimento(std::string& uscita, std::string_view Modello,
                                      double Valore) {
  const Figura f = Analizza(Modello);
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

}  // namespace formato_riferimento

// Today's FormattaNumero, with the library's interface.
inline void FormattaNumeroRiferimento(std::string& uscita, std::string_view Modello,
                                      double Valore) {
  formato_riferimento::FormattaNumeroRiferimento(uscita, Modello, Valore);
}

}  // namespace qx::prova
