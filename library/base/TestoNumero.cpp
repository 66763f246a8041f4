#include "library/base/TestoNumero.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace qx {

namespace {

// Room for the longest form ("-1.23456789012346E-308").
constexpr std::size_t kSpazio = 40;

// The characters of TestoNumero's form into buf (kSpazio bytes); returns their end.
char* Cifre(double valore, char separatore, char* buf) {
  if (valore == 0) valore = 0;  // no "-0"
  // A whole number below 1E15 in magnitude: the form below is its plain digits.
  if (valore > -1e15 && valore < 1e15 &&
      valore == static_cast<double>(static_cast<long long>(valore)))
    return std::to_chars(buf, buf + kSpazio, static_cast<long long>(valore)).ptr;
  // The %.15g form is exactly the wanted one: shortest mantissa, exponent form below 1E-4
  // or from 1E15, at least two exponent digits. to_chars gives it whatever the C locale.
  char* const fine = std::to_chars(buf, buf + kSpazio, valore, std::chars_format::general, 15).ptr;
  for (char* p = buf; p < fine; ++p) {
    if (*p == 'e')
      *p = 'E';
    else if (*p == '.')
      *p = separatore;
  }
  return fine;
}

}  // namespace

std::string TestoNumero(double valore, char separatore) {
  char buf[kSpazio];
  return std::string(buf, Cifre(valore, separatore, buf));
}

void AccodaNumero(std::string& testo, double valore, char separatore) {
  char buf[kSpazio];
  testo.append(buf, Cifre(valore, separatore, buf));
}

std::string TestoNumeroRiga(double valore, char separatore) {
  std::string t = TestoNumero(valore, separatore);
  if (t[0] != '-') t.insert(t.begin(), ' ');
  t.push_back(' ');
  return t;
}

std::string TestoNumeroMessaggio(double valore) {
  std::string t = TestoNumero(valore, '.');
  if (t[0] != '-') t.insert(t.begin(), ' ');
  return t;
}

char SeparatoreDecimaleUtente() {
  // A locale object of its own: the process's locale is never changed.
  char sep = '.';
  const locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return sep;
  const char* dp = nl_langinfo_l(RADIXCHAR, loc);
  if (dp && std::strlen(dp) == 1) sep = dp[0];
  freelocale(loc);
  return sep;
}

}  // namespace qx
