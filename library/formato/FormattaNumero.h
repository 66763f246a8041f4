// The picture formatter: every number of a report table and of the result tables is written
// through it.
//
// A picture (`Modello`) is leading text, a field of "#" digit places holding at most one "."
// (the decimal point), an optional exponent mark "^^^^" (2 exponent digits) or "^^^^^"
// (3 digits) right after the field, and trailing text. The result is the picture with its
// field filled by the value, right-aligned, rounded half up (floor(v * 10^NDec + 0.5)), and
// the mark replaced by the exponent text "E+03", "E-120"; it always has the picture's length.
// A value too wide for its field, or not finite, fills the field with "+". The decimal point
// is "." whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

// Appends the formatted picture to `uscita`; allocates nothing when `uscita` has room for it.
// Throws ErroreFatale("") for a picture without "#" (a programming error: the program ends
// without a message), and ErroreFatale with the Numformat message when the exponent needs more
// digits than the mark gives; `uscita` is then left as it was.
void FormattaNumero(std::string& uscita, std::string_view Modello, double Valore);

// The same, as a new text.
std::string FormattaNumero(std::string_view Modello, double Valore);

// A whole-number label (a node, member, traverso, mode or scheme number: never a measured
// value) through a picture without decimal point or exponent mark: exactly FormattaNumero's
// result when the label fits its field; otherwise the field widens by the digits the label
// needs, so that the row can still be identified (the line grows by as many characters). A
// value that is not a whole number is formatted as by FormattaNumero.
void FormattaEtichetta(std::string& uscita, std::string_view Modello, double Etichetta);
std::string FormattaEtichetta(std::string_view Modello, double Etichetta);

// The exponent shift of the exponent form: `Valore` * 10^Esp is the mantissa that fills a
// field of `NInt` integer places (one of them kept for the sign when `Valore` < 0).
// `Valore` should not be 0; for 0 or a value that is not finite, Esp = 0.
void EsponenteNum(double Valore, int NInt, std::int16_t& Esp);

// The exponent text of the shift `Esp`: "E", "-" when Esp > 0 else "+", |Esp| with `NCifre`
// digits (2 or 3). Throws ErroreFatale with the message "Errore in Numformat: ..." when |Esp|
// has more than `NCifre` digits.
void Numformat(std::int16_t Esp, std::int16_t NCifre, std::string& Testo);

}  // namespace qx
