/*
 * Checks the writing of numbers into pictures, where a run of "#" with at most one "." is the
 * field, carets right after it are the exponent and the rest is copied as text. Fixed cases cover
 * rounding, signs, overflow and the fatal endings; then thousands of random pictures are compared
 * with Riferimento, a slower formatter built on strings. CifrePerRaddoppio plays the same part for
 * the digits of very large whole numbers. The random generators have fixed seeds, so a failing
 * case comes back at the next run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "library/base/FineAnticipata.h"
#include "library/formato/CifreDecimali.h"
#include "library/formato/FormattaNumero.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

using prova::MessaggioFatale;

// Shared by FormattaNumero and Numformat: both end with this text when the exponent has more
// digits than its carets allow.
const char kTroppoGrande[] =
    "Errore in Numformat: Si stà cercando di stampare un numero troppo grande. Il programma è "
    "stato interrotto";

struct Caso {
  const char* modello;
  double valore;
  const char* atteso;
};

TEST(FormattaNumero, CasiDeiModelli) {
  const Caso casi[] = {
      {"  ######.###", 12.3456, "      12.346"},
      {"  CondCar ##", 3, "  CondCar  3"},
      {"####.###", -1.25, "  -1.250"},
      {"####.###", -0.0004, "   0.000"},  // rounds to 0: no sign
      {"####.###", 0.0005, "   0.001"},
      {"####.###", -0.0005, "   0.000"},  // the tie goes up, to 0
      {"###", 999.4, "999"},
      {"###", 999.5, "+++"},
      {"###", -99.5, "-99"},
      {"###", -100, "+++"},  // sign and three digits need four places
      {".###", 0.25, ".250"},
      {".###", -0.25, "++++"},
      {"##.", 7, " 7."},
      {"#####.###   ", 1234.5678, " 1234.568   "},
      {"  ######.###", 999999.9995, "  ++++++++++"},  // rounding carries into a 7th digit
      {"  ######.###", 1.5E12, "  ++++++++++"},
      {" ##.####^^^^", 12345.678, " 12.3457E+03"},
      {" ##.####^^^^", -12345.678, " -1.2346E+04"},
      {" ##.####^^^^", 0.00012345, " 12.3450E-05"},
      {" ##.####^^^^", 5, " 50.0000E-01"},
      {" ##.####^^^^", 1000, " 10.0000E+02"},
      {" ##.####^^^^", -1000, " -1.0000E+03"},
      {" ##.####^^^^", 99.99999, " +++++++E+00"},  // the mantissa rounds to 100.0000
      {"#.##^^^^^", 2.5E-120, "2.50E-120"},
      // A second "." ends the field.
      {"##.##.##", 3.14159, " 3.14.##"},
      // A "." before the first "#" starts the field.
      {"x.## ", 0.25, "x.25 "},
      {"Quota.m ##", 3, "Quota+m ##"},
      // Carets not right after the field are text; five carets are a 3-digit exponent.
      {"## ^^^^", 4, " 4 ^^^^"},
      {"#.#^^^^^^", 25, "2.5E+001^"},
      // Whole numbers beyond 2^63 and 2^64 in plain digits.
      {"######################", 1e19, "  10000000000000000000"},
      {"######################", -1e20, "-100000000000000000000"},
      {"#########################", 1e24, " 999999999999999983222784"},
      {"###################", 1e19, "+++++++++++++++++++"},
      // Zero in an exponent picture (no caller passes it): a zero mantissa, exponent 0.
      {" ##.####^^^^", 0, "  0.0000E+00"},
      // The smallest subnormal still has its mantissa.
      {"#.##^^^^^", 4.9406564584124654e-324, "4.94E-324"},
      {"#.##^^^^^", -1.7976931348623157e308, "++++E+309"},
      {"##.##^^^^^", -1.7976931348623157e308, "-1.80E+308"},
  };
  for (const Caso& c : casi) {
    const std::string r = FormattaNumero(c.modello, c.valore);
    EXPECT_EQ(r, c.atteso) << "picture \"" << c.modello << "\" value " << c.valore;
    EXPECT_EQ(r.size(), std::string(c.modello).size()) << c.modello;
    // The value did not fit when its expected text has "+" where the picture has its field.
    const std::string m = c.modello, a = c.atteso;
    // The "+" of an exponent must not count as overflow. In " 12.3457E+03" it stands over a caret
    // of the picture, so looking just at the places of "#" and "." tells the two apart.
    bool pieno = false;
    for (std::size_t i = 0; i < m.size() && i < a.size(); ++i)
      pieno = pieno || ((m[i] == '#' || m[i] == '.') && a[i] == '+');
    std::string riga;
    // This form appends to riga and returns whether the value fitted; the next one counts the
    // overflow in campi instead. Both must agree with the text of the first form.
    EXPECT_EQ(FormattaNumero(riga, c.modello, c.valore), !pieno) << c.modello << " " << c.valore;
    CampiTraboccati campi;
    FormattaNumero(riga, c.modello, c.valore, campi);
    EXPECT_EQ(campi.Numero, pieno ? 1 : 0) << c.modello << " " << c.valore;
  }
}

TEST(FormattaNumero, NonFinitoRiempieIlCampo) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {inf, -inf, nan}) {
    std::string riga;
    EXPECT_FALSE(FormattaNumero(riga, "  ######.###", v));
    EXPECT_EQ(FormattaNumero("  ######.###", v), "  ++++++++++");
    EXPECT_EQ(FormattaNumero("N.###", v), "N++++");
    // With no usable magnitude the exponent is written as zero and the mantissa alone is filled
    // with "+".
    EXPECT_EQ(FormattaNumero(" ##.####^^^^ kN", v), " +++++++E+00 kN");
  }
  // A finite value whose scaled form overflows is too wide as well.
  EXPECT_EQ(FormattaNumero("####.###", 1e308), "++++++++");
}

TEST(FormattaNumero, EsponenteTroppoLargoTerminaIlProgramma) {
  std::string riga = "prima ";
  // The last value is just past the limit: a negative number gives one of the two whole places to
  // its sign, so -1e100 needs E+100, while a positive 1e100 would be 10.0000E+99.
  for (double v : {1e-120, 1e300, -1e100}) {
    EXPECT_EQ(MessaggioFatale([&] { FormattaNumero(riga, " ##.####^^^^", v); }), kTroppoGrande)
        << v;
    EXPECT_EQ(riga, "prima ");  // nothing of the line is written
  }
  EXPECT_EQ(FormattaNumero("#.##^^^^^", 1e-99), "1.00E-099");
}

TEST(FormattaNumero, ModelloSenzaCampoTerminaSenzaMessaggio) {
  // Carets alone do not make a field, so a picture without "#" or "." ends the program, here with
  // an empty message.
  EXPECT_EQ(MessaggioFatale([] { FormattaNumero("  nessun campo ^^^^", 1.0); }), "");
}

TEST(FormattaNumero, ScalaETestoDellEsponente) {
  std::int16_t esp = 0;
  // Exact powers of ten count as their own exponent, from either side of the range.
  for (int k = -300; k <= 300; ++k) {
    const double p = std::pow(10.0, k);
    // The result is the power of ten that brings the value into the given whole places, so its
    // sign is opposite to the printed exponent. With one place 10^k needs -k; a negative value
    // loses a place to its sign, so with three places -10^k needs 1 - k.
    EsponenteNum(p, 1, esp);
    EXPECT_EQ(esp, -k) << k;
    EsponenteNum(-p, 3, esp);
    EXPECT_EQ(esp, 1 - k) << k;
  }
  EsponenteNum(12345.678, 2, esp);
  EXPECT_EQ(esp, -3);
  EsponenteNum(0.00012345, 2, esp);
  EXPECT_EQ(esp, 5);

  std::string t;
  const struct {
    int esp, cifre;
    const char* atteso;
  } testi[] = {{3, 2, "E-03"},  {-3, 2, "E+03"},    {0, 2, "E+00"},
               {99, 2, "E-99"}, {-120, 3, "E+120"}, {999, 3, "E-999"}};
  for (const auto& c : testi) {
    Numformat(static_cast<std::int16_t>(c.esp), static_cast<std::int16_t>(c.cifre), t);
    EXPECT_EQ(t, c.atteso);
  }
  // These are the first magnitudes that do not fit: 100 in two digits and 1000 in three.
  for (int e : {100, -100, 1000, -1000}) {
    EXPECT_EQ(MessaggioFatale(
                  [&] { Numformat(static_cast<std::int16_t>(e), std::abs(e) == 100 ? 2 : 3, t); }),
              kTroppoGrande)
        << e;
  }
}

// Decimal digits of mantissa * 2^e by doubling a digit string: a second method.
std::string CifrePerRaddoppio(double a) {
  // frexp gives a as m * 2^e with m from 0.5 up to 1, and m * 2^53 is a whole number because a
  // double has 53 significant bits. What remains is e - 53 doublings: for 2^64, e is 65 and 2^52
  // is doubled 12 times. The argument must be at least 2^52, since a smaller one would need
  // halving, which the loop does not do.
  int e = 0;
  const double m = std::frexp(a, &e);
  std::string s = std::to_string(static_cast<unsigned long long>(std::ldexp(m, 53)));
  for (e -= 53; e > 0; --e) {
    int riporto = 0;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
      const int d = (*it - '0') * 2 + riporto;
      *it = static_cast<char>('0' + d % 10);
      riporto = d / 10;
    }
    // The carry is at most 1, as 9 * 2 + 1 = 19, so the string grows by a single "1".
    if (riporto) s.insert(s.begin(), '1');
  }
  return s;
}

TEST(CifreDecimali, GrandiNumeriInteriEsatti) {
  char buf[kMaxCifreDouble];
  char* fine = buf + sizeof buf;
  // The digits are written to end at fine and the returned pointer marks the first one, so the
  // text is the range between the two, with no terminator.
  auto cifre = [&](double a) { return std::string(CifreInteroDouble(a, fine), fine); };
  EXPECT_EQ(cifre(0), "0");
  // This is 2^64 - 2048, the largest double below 2^64; the next value checked is the first that
  // no longer fits an unsigned 64-bit integer.
  EXPECT_EQ(cifre(18446744073709549568.0), "18446744073709549568");  // below 2^64
  EXPECT_EQ(cifre(std::ldexp(1.0, 64)), "18446744073709551616");
  EXPECT_EQ(cifre(std::ldexp(1.0, 100)), "1267650600228229401496703205376");
  EXPECT_EQ(cifre(std::numeric_limits<double>::max()).size(), 309u);
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mant(1.0, 2.0);
  std::uniform_int_distribution<int> esp(64, 1023);
  for (int i = 0; i < 300; ++i) {
    const double a = std::ldexp(mant(gen), esp(gen));
    ASSERT_EQ(cifre(a), CifrePerRaddoppio(a)) << a;
  }
}

// The formatter written plainly with strings, step by step, to check the fast form against;
// `entra` tells whether the value fitted its field.
std::string Riferimento(const std::string& m, double valore, bool& entra) {
  std::size_t inizio = m.find('#');
  // When there is no "#", inizio is npos, the largest size_t, so a "." found anywhere still wins.
  // The picture must contain one of the two, otherwise substr throws.
  if (m.find('.') < inizio) inizio = m.find('.');
  std::string resto = m.substr(inizio);
  std::size_t w = 0;
  int p = 0;
  // p is the position of the point counted from 1, and 0 while none has been met, so a second "."
  // stops the loop. "##.####" gives w = 7 and p = 3, hence 2 whole places and 4 decimals.
  while (w < resto.size() && (resto[w] == '#' || (resto[w] == '.' && p == 0))) {
    if (resto[w] == '.') p = static_cast<int>(w) + 1;
    ++w;
  }
  const int NInt = p ? p - 1 : static_cast<int>(w);
  // -1 means no point at all, while 0 means a point with no decimals after it, which still has to
  // be printed.
  const int NDec = p ? static_cast<int>(w) - p : -1;
  std::string esponente, coda = resto.substr(w);
  double v = valore;
  // Five carets are tried first because they also begin with four.
  const int cifreEsp = coda.rfind("^^^^^", 0) == 0 ? 3 : (coda.rfind("^^^^", 0) == 0 ? 2 : 0);
  if (cifreEsp) {
    // log10 of a power of ten may come out just below the whole number, and floor would then lose
    // a unit; the small addition prevents it.
    const int l = static_cast<int>(std::floor(std::log10(std::fabs(v)) + 1e-9));
    // For 12345.678 in two places l is 4, so esp is -3 and the mantissa 12.345678; for -12345.678
    // one place goes to the sign, so esp is -4 and the mantissa -1.2345678.
    const int esp = v > 0 ? NInt - l - 1 : NInt - l - 2;
    char b[16];
    std::snprintf(b, sizeof b, "E%c%0*d", esp > 0 ? '-' : '+', cifreEsp, std::abs(esp));
    esponente = b;
    v = v * std::pow(10.0, esp);
    coda = coda.substr(cifreEsp + 2);
  }
  // Ties go towards plus infinity: -99.5 becomes -99. The sign is then taken from the rounded
  // number, so -0.0005 with three decimals becomes 0 and prints without a minus.
  const double r = std::floor((NDec >= 0 ? v * std::pow(10.0, NDec) : v) + 0.5);
  std::string segno = r < 0 ? "-" : "";
  char b[400];
  std::snprintf(b, sizeof b, "%.0f", std::fabs(r));
  std::string cifre = b;
  // Zeros on the left keep the decimals in place: 0.0005 with three decimals is r = 1, which must
  // become "001".
  if (static_cast<int>(cifre.size()) < NDec) cifre.insert(0, NDec - cifre.size(), '0');
  std::string intera = cifre, decimale;
  if (NDec == 0) decimale = ".";
  if (NDec > 0) {
    intera = cifre.substr(0, cifre.size() - NDec);
    decimale = "." + cifre.substr(cifre.size() - NDec);
  }
  if (NInt > 0 && intera.empty()) intera = "0";
  // The sign takes a whole place too, so -0.25 does not fit ".###", which has none.
  entra = segno.size() + intera.size() <= static_cast<std::size_t>(NInt);
  if (!entra) {
    intera = std::string(NInt, '+');
    decimale = std::string(decimale.size(), '+');
  } else {
    intera = std::string(NInt - segno.size() - intera.size(), ' ') + segno + intera;
  }
  return m.substr(0, inizio) + intera + decimale + esponente + coda;
}

TEST(FormattaNumero, ModelliCasualiUgualiInOgniForma) {
  std::mt19937_64 gen(20061);
  auto intero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  const char* testi[] = {"", " ", "  ", "Nodo ", "|", " kN "};
  int confrontati = 0, traboccati = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string m = testi[intero(0, 5)];
    const int nint = intero(0, 9), ndec = intero(-1, 6);
    m.append(nint, '#');
    if (ndec >= 0) m.append(".").append(ndec, '#');
    // Without this, no whole places and no point would give a picture with no field, which ends
    // the program.
    if (nint == 0 && ndec <= 0) m.append("#");
    const int mark = intero(0, 3);
    if (mark == 1) m.append("^^^^");
    if (mark == 2) m.append("^^^^^");
    m.append(testi[intero(0, 5)]);
    double v;
    switch (intero(0, 3)) {
      case 0:
        v = intero(-2000, 2000);
        break;
      case 1:
        v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(gen), intero(-40, 60));
        break;
      case 2:
        // The fourth decimal is a 5, so pictures with three decimals meet values at or very near a
        // rounding tie.
        v = intero(-99999, 99999) / 1000.0 + 0.0005;
        break;
      default:
        v = std::uniform_real_distribution<double>(-1e7, 1e7)(gen);
        break;
    }
    // Riferimento takes the logarithm of the value, and log10 of 0 is minus infinity, which cannot
    // be converted to an int.
    if (mark > 0 && v == 0) v = 1;
    std::string conv;
    try {
      conv = FormattaNumero(m, v);
    } catch (const ErroreFatale&) {
      continue;  // an exponent too wide: checked elsewhere
    }
    std::string veloce = "riga ";
    const bool entra = FormattaNumero(veloce, m, v);
    ASSERT_EQ(veloce, "riga " + conv) << m << " " << v;
    ASSERT_EQ(conv.size(), m.size()) << m << " " << v;
    bool entraRif = false;
    ASSERT_EQ(conv, Riferimento(m, v, entraRif)) << "picture \"" << m << "\" value " << v;
    ASSERT_EQ(entra, entraRif) << "picture \"" << m << "\" value " << v;
    traboccati += entra ? 0 : 1;
    ++confrontati;
  }
  // Pictures whose exponent is too wide are skipped, so this bound makes sure that most of the
  // 20000 rounds were really compared.
  EXPECT_GT(confrontati, 15000);
  EXPECT_GT(traboccati, 1000);  // both outcomes are well represented
}

TEST(FormattaNumero, AccodaSenzaRiallocare) {
  std::string riga;
  // Ten results of 12 characters take 120, well within the 200 reserved, so a changed data pointer
  // would mean that the formatter replaced the buffer.
  riga.reserve(200);
  const char* prima = riga.data();
  for (int i = 0; i < 10; ++i) FormattaNumero(riga, "  ######.###", i * 1.5);
  EXPECT_EQ(riga.data(), prima);
  EXPECT_EQ(riga.substr(0, 24), "       0.000       1.500");
}

}  // namespace
}  // namespace qx
