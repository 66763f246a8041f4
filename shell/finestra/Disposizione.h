// Places of controls, given in twips as the window was designed: 15 twips to a pixel for
// captions of 11 pixels, and in proportion for a larger font, so that larger captions keep
// the room the design gave them.
#pragma once

#include <Qt>

class QFont;
class QWidget;

namespace qx {

// A dialog of fixed size with a caption and a close box, without minimize or maximize.
inline constexpr Qt::WindowFlags kDialogoFisso = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                 Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowCloseButtonHint;

// Twips to pixels at the design's own scale, rounded to the nearest.
constexpr int Pixel(int twips) {
  return (twips * 2 + 15) / 30;
}

class Disegno {
 public:
  // The scale for captions in `Carattere`: the height of its lines to that of the same
  // family at 11 pixels, never below 1.
  explicit Disegno(const QFont& Carattere);
  double Scala() const { return scala_; }
  // Twips to pixels at this scale, rounded to the nearest.
  int Pixel(int Twips) const;
  // Places `w` at left, top with width × height, all in twips and relative to its parent.
  // With `Cresce` a control that shows a caption grows to the room its caption needs in its
  // font, so that no text is cut.
  void Posiziona(QWidget* w, int Sinistra, int Alto, int Larghezza, int Altezza,
                 bool Cresce = true) const;

 private:
  double scala_;
};

// The controls of `Genitore` one above the other: one whose box reaches into the box of the
// next below it (the design lets a few do so by a pixel) ends just above it, where that
// leaves the room its caption needs.
void Distanzia(QWidget* Genitore);
// A label to the left of its field: it takes the field's height, its caption on the line of
// the field's text; the field starts a few pixels after it when it has grown into it, its
// right edge kept.
void Affianca(QWidget* Etichetta, QWidget* Campo);

}  // namespace qx
