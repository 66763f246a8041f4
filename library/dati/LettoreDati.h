// The data-file token reader: returns one comma-separated field of the data file at a time.
//
// Text after an apostrophe is a comment; a line that is empty, or holds nothing but blanks and
// tabs, once its comment is cut is skipped; a field never spans lines; leading blanks are
// dropped; a comma always ends a field, so a line ending in a comma gives one more, empty
// field.
#pragma once

#include <string>
#include <string_view>

namespace qx {

class FileTesto;

class LettoreDati {
 public:
  // Forgets the rest of the current line: the next field comes from the next line read.
  void Inizializza() {
    riga_.clear();
    pos_ = 0;
  }
  // The next field from `file` into `testo`. False at the end of the file (testo empty).
  bool Prossimo(FileTesto& file, std::string& testo);
  // True when a field with text (a character other than blanks and tabs) is still to come
  // from the current line or the rest of `file`; consumes nothing.
  bool AltriCampi(const FileTesto& file) const;
  // The line of the data file (from 1) that the last field came from.
  int Riga(const FileTesto& file) const;

 private:
  // The current line; the part not yet returned as fields starts at pos_ (a position instead
  // of erasing keeps long lines of many fields linear).
  std::string riga_;
  std::size_t pos_ = 0;
  std::size_t inizio_ = 0;  // where riga_ starts in the file
};

// True when the text, once blanks, tabs and line feeds are dropped, is empty or wholly one
// number: an optional sign, digits with at most one "." (at least one digit), and an optional
// exponent (E or D in either case, an optional sign, at least one digit).
bool SoloNumero(std::string_view testo);

// The numeric value of a field: blanks, tabs and line feeds are ignored; an optional sign,
// digits with at most one "." and an optional exponent (E or D in either case, optional sign,
// digits); reading stops at the first character that cannot continue the number; a text that
// does not begin with a number gives 0. Never depends on the locale. A value beyond the range
// of a double gives an infinity of its sign, one below it gives 0.
double ValoreNumerico(std::string_view testo);

// The usual field at once: when the text is wholly a sign (optional), at most 15 digits and at
// most one "." among them, with nothing else (no blank, no exponent), its value goes to
// `valore` (the same as ValoreNumerico's: the quotient of two exact doubles, correctly rounded
// as std::from_chars rounds) and the result is true; otherwise false and `valore` untouched.
bool NumeroSemplice(std::string_view testo, double& valore);

}  // namespace qx
