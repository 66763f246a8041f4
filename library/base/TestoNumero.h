// Numbers written without a picture (echo lines, moduli lines, message texts): up to 15
// significant digits with trailing zeros dropped, "0.35" with its leading zero, and the
// exponent form "1E-05", "1.5E+16" when the decimal exponent is below -4 or 15 or more.
#pragma once

#include <string>

namespace qx {

// The joined form of echo lines: "12.5", "-3", "1E-05", with `separatore` as decimal mark.
std::string TestoNumero(double valore, char separatore = '.');
// The same form appended to `testo`, with no string of its own (echo lines built piece by
// piece in one buffer).
void AccodaNumero(std::string& testo, double valore, char separatore = '.');
// The report-line form: a blank in the sign's place when not negative, the number, one
// trailing blank (" 30000 ", "-2.5 ").
std::string TestoNumeroRiga(double valore, char separatore);
// The message-text form: "." always, a leading blank when not negative (" 3", "-0.5").
std::string TestoNumeroMessaggio(double valore);
// The decimal separator of the user's locale (LC_NUMERIC from the environment): "," under
// it_IT, "." under C or POSIX, "." when the locale cannot be loaded. The shell asks once and
// hands it to every run; the process's own locale is left alone.
char SeparatoreDecimaleUtente();

}  // namespace qx
