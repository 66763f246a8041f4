/*
 * Writes matrices as text and reads them back, one value at a time. WriteMat and InputMat walk the
 * elements in the same order, but no dimensions go into the file, so the matrix given to InputMat
 * must already have the shape of the one written.
 */
#include <charconv>
#include <string>
#include <system_error>

#include "library/matrici/FormaMat.h"
#include "library/matrici/Matrici.h"

namespace qx {

using namespace dettaglio;

namespace {

// 17 significant digits: every double reads back exactly. to_chars ignores the locale.
void ScriviValore(FileUscita& f, double x) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 17);
  f.Riga(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

double LeggiValore(FileTesto& f) {
  std::string campo;
  if (!f.LeggiCampo(campo)) Errore(2, "InputMat", "valore mancante o non leggibile nel file");
  const char* inizio = campo.data();
  const char* fine = inizio + campo.size();
  // from_chars accepts a leading "-" but not a "+", so "+1.5" is read from the "1".
  if (inizio != fine && *inizio == '+') ++inizio;
  double x = 0.0;
  const auto res = std::from_chars(inizio, fine, x);
  // The number must take up the whole field: "12x" stops at the x and is refused, as is a value
  // outside the range of double.
  if (res.ec != std::errc() || res.ptr != fine || inizio == fine)
    Errore(2, "InputMat", "valore mancante o non leggibile nel file");
  return x;
}

}  // namespace

void WriteMat(const Matrice& A, FileUscita& File) {
  const Forma fa = FormaDi(A);
  if (!fa.LimitiOk()) Errore(1, "WriteMat", "limiti inferiori di A maggiori di 1");
  if (fa.NDim == 1) {
    for (int i = 1; i <= fa.Righe(); ++i) ScriviValore(File, V(A, i));
  } else {
    for (int i = 1; i <= fa.Righe(); ++i)
      for (int j = 1; j <= fa.Colonne(); ++j) ScriviValore(File, A(i, j));
  }
}

void InputMat(Matrice& A, FileTesto& File) {
  const Forma fa = FormaDi(A);
  if (!fa.LimitiOk()) Errore(1, "InputMat", "limiti inferiori di A maggiori di 1");
  if (fa.NDim == 1) {
    // A bad value part way through throws with the earlier elements already overwritten.
    for (int i = 1; i <= fa.Righe(); ++i) V(A, i) = LeggiValore(File);
  } else {
    for (int i = 1; i <= fa.Righe(); ++i)
      for (int j = 1; j <= fa.Colonne(); ++j) A(i, j) = LeggiValore(File);
  }
}

}  // namespace qx
