/*
 * Prints the spectrum section by choosing one of four layouts from the type in item 1 of the
 * parameters. The other items change meaning with the type: item 2 is a pair count, alfa or the
 * seismicity grade, so each layout must read only its own. The layouts build their lines from
 * picture and value pieces through one helper, and the two EC8 forms share the lines of the corner
 * periods. A type outside 1 to 4 leaves just the three empty lines.
 */
#include <cmath>
#include <string>

#include "library/dati/TestoDati.h"
#include "library/formato/FormattaNumero.h"
#include "library/modale/Spettro.h"

namespace qx {

namespace {

// The pieces of a line: each picture filled with its value, joined without separators.
struct Pezzo {
  // Held as a bare pointer, so the text must outlive the call; the callers here pass string
  // literals.
  const char* modello;
  double valore;
};

// Appends to whatever riga already holds and leaves it empty, so a caller may put a prefix in it
// first, as StampaEC8 does with the soil class.
void RigaPezzi(FileUscita& out, std::string& riga, std::initializer_list<Pezzo> pezzi) {
  for (const Pezzo& p : pezzi) FormattaNumero(riga, p.modello, p.valore);
  out.Riga(riga);
  riga.clear();
}

void StampaCoppie(FileUscita& out, const Vettore& P, const Vettore& PeriodiTR,
                  const Vettore& OrdinateTR) {
  out.Riga("SPETTRO DI RISPOSTA DEFINITO CON COPPIE T-R");
  out.Riga();
  out.Riga("  T (s)   R (a meno di g)");
  out.Riga();
  // The count is stored as a real among the parameters. The loop is also bounded by both arrays: a
  // count of 10 with arrays ending at 6 prints 6 rows.
  const double n = InteroPari(P(2));
  std::string riga;
  for (int i = 1; i <= n && i <= PeriodiTR.Hi1() && i <= OrdinateTR.Hi1(); ++i)
    RigaPezzi(out, riga, {{"###.###     ", PeriodiTR(i)}, {"##.####", OrdinateTR(i)}});
}

// The lines of the corner periods, shared by both spectra of the EC8 form.
void StampaPeriodi(FileUscita& out, std::string& riga, const Vettore& P) {
  // Items 4 to 8 have the same meaning in types 2 and 3, which is what lets both use these lines.
  RigaPezzi(out, riga, {{"s =##.###         ", P(4)}, {"beta0 =##.##", P(5)}});
  out.Riga();
  RigaPezzi(out, riga,
            {{"TB =##.## s       ", P(6)}, {"TC =##.## s       ", P(7)}, {"TD =##.## s", P(8)}});
  out.Riga();
}

void StampaEC8Generalizzato(FileUscita& out, const Vettore& P) {
  std::string riga;
  out.Riga("SPETTRO TIPO EC8 GENERALIZZATO");
  out.Riga();
  RigaPezzi(out, riga, {{"alfa =##.### g           ", P(2)}, {"q =##.##", P(3)}});
  out.Riga();
  StampaPeriodi(out, riga, P);
  RigaPezzi(out, riga,
            {{"k1 =##.######     ", P(9)}, {"k2 =##.######     ", P(10)}, {"Rmin =##.###", P(11)}});
  out.Riga();
  RigaPezzi(out, riga, {{"smorzamento del telaio =###.## %", P(12)}});
}

void StampaEC8(FileUscita& out, const Vettore& P) {
  std::string riga;
  out.Riga("SPETTRO DI PROGETTO DELL'EC8 (1993)");
  out.Riga();
  riga = "suolo ";
  // Turns the class number into its letter by character code: 1 gives 65, "A", and 3 gives 67,
  // "C".
  riga.push_back(static_cast<char>(64 + static_cast<int>(P(12))));
  RigaPezzi(out, riga, {{"           alfa =##.### g           ", P(2)}, {"q =##.##", P(3)}});
  out.Riga();
  StampaPeriodi(out, riga, P);
  RigaPezzi(out, riga,
            {{"kd1 =##.######    ", P(9)}, {"kd2 =##.######    ", P(10)}, {"Rmin =##.###", P(11)}});
}

void StampaDM86(FileUscita& out, const Vettore& P) {
  std::string riga;
  out.Riga("SPETTRO DI PROGETTO DELLA NORMA ITALIANA (DM 86)");
  out.Riga();
  RigaPezzi(out, riga, {{"grado di sismicita'  S =###", P(2)}});
  out.Riga();
  RigaPezzi(out, riga,
            {{"epsilon =##.##     ", P(3)}, {"beta =##.##     ", P(4)}, {"I =##.##", P(5)}});
}

}  // namespace

void StampaSpettro(FileUscita& out, const Vettore& ParSpettro, const Vettore& PeriodiTR,
                   const Vettore& OrdinateTR) {
  out.Riga();
  out.Riga();
  out.Riga();
  // The type is a small whole number held as a real, which a double represents exactly, so
  // comparing with == is sound.
  const double tipo = ParSpettro(1);
  if (tipo == 1)
    StampaCoppie(out, ParSpettro, PeriodiTR, OrdinateTR);
  else if (tipo == 2)
    StampaEC8Generalizzato(out, ParSpettro);
  else if (tipo == 3)
    StampaEC8(out, ParSpettro);
  else if (tipo == 4)
    StampaDM86(out, ParSpettro);
}

}  // namespace qx
