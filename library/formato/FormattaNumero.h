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

#include "library/base/CampiTraboccati.h"

namespace qx {

// A picture taken apart: its field and exponent mark found once, for a picture that a table
// writes row after row (constexpr, so a picture written in the code is taken apart while
// compiling). The picture's text must outlive it.
class ModelloNumero {
 public:
  constexpr explicit ModelloNumero(std::string_view modello) : testo(modello) {
    const char* c = modello.data();
    const std::size_t n = modello.size();
    std::size_t i = 0, punto = n;
    for (; i < n && c[i] != '#'; ++i)
      if (c[i] == '.' && punto == n) punto = i;
    if (i == n) return;  // no field: FormattaNumero ends the program
    campo = true;
    inizio = punto < i ? punto : i;
    // A run of "#", then at most one "." and a second run of "#".
    int posPunto = -1;
    i = inizio;
    while (i < n && c[i] == '#') ++i;
    if (i < n && c[i] == '.') {
      posPunto = static_cast<int>(i - inizio);
      for (++i; i < n && c[i] == '#';) ++i;
    }
    w = static_cast<int>(i - inizio);
    NInt = posPunto < 0 ? w : posPunto;
    NDec = posPunto < 0 ? -1 : w - posPunto - 1;
    int carets = 0;
    while (carets < 5 && i + carets < n && c[i + carets] == '^') ++carets;
    cifreEsp = carets == 5 ? 3 : (carets == 4 ? 2 : 0);
  }

  std::string_view testo;
  bool campo = false;      // the picture holds a "#"
  std::size_t inizio = 0;  // first character of the field
  int w = 0;               // field length
  int NInt = 0;            // digit places before the point
  int NDec = -1;           // digit places after it; -1 without a point
  int cifreEsp = 0;        // exponent digits: 0 (no exponent), 2 or 3
};

// A picture written in the code as kModello<"###.##">: taken apart while compiling, once for
// the whole program.
template <std::size_t N>
struct TestoModello {
  char c[N];
  constexpr TestoModello(const char (&s)[N]) {  // NOLINT: implicit from the literal
    for (std::size_t i = 0; i < N; ++i) c[i] = s[i];
  }
};
template <TestoModello T>
inline constexpr ModelloNumero kModello{std::string_view(T.c, sizeof T.c - 1)};

// Appends the formatted picture to `uscita`; allocates nothing when `uscita` has room for it.
// Returns false when the value did not fit its field (too wide, or not finite) and the field
// was filled with "+". Throws ErroreFatale("") for a picture without "#" (a programming
// error: the program ends without a message), and ErroreFatale with the Numformat message when
// the exponent needs more digits than the mark gives; `uscita` is then left as it was.
bool FormattaNumero(std::string& uscita, std::string_view Modello, double Valore);
bool FormattaNumero(std::string& uscita, const ModelloNumero& Modello, double Valore);
// The same text written at dst, which has room for the picture's length; for a line assembled
// in place (RigaNumeri).
bool FormattaNumero(char* dst, const ModelloNumero& Modello, double Valore);

// A result value (a displacement, force, action, residual, modal or floor quantity): the same
// text, and a value that did not fit its field is counted in `Traboccati`.
inline void FormattaNumero(std::string& uscita, const ModelloNumero& Modello, double Valore,
                           CampiTraboccati& Traboccati) {
  if (!FormattaNumero(uscita, Modello, Valore)) ++Traboccati.Numero;
}
inline void FormattaNumero(std::string& uscita, std::string_view Modello, double Valore,
                           CampiTraboccati& Traboccati) {
  FormattaNumero(uscita, ModelloNumero(Modello), Valore, Traboccati);
}

// The same, as a new text.
std::string FormattaNumero(std::string_view Modello, double Valore);

// A whole-number label (a node, member, traverso, mode or scheme number: never a measured
// value) through a picture without decimal point or exponent mark: exactly FormattaNumero's
// result when the label fits its field; otherwise the field widens by the digits the label
// needs, so that the row can still be identified (the line grows by as many characters). A
// value that is not a whole number is formatted as by FormattaNumero.
void FormattaEtichetta(std::string& uscita, std::string_view Modello, double Etichetta);
void FormattaEtichetta(std::string& uscita, const ModelloNumero& Modello, double Etichetta);
// The same written at dst, which has room for the picture's length and kAllargamentoEtichetta
// more; returns the characters written.
inline constexpr std::size_t kAllargamentoEtichetta = 24;
std::size_t FormattaEtichetta(char* dst, const ModelloNumero& Modello, double Etichetta);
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
