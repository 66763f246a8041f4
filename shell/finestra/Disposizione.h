// Places of controls, given in twips (15 to a pixel) as the window was designed.
#pragma once

#include <Qt>

class QWidget;

namespace qx {

// A dialog of fixed size with a caption and a close box, without minimize or maximize.
inline constexpr Qt::WindowFlags kDialogoFisso = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                 Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowCloseButtonHint;

// Twips to pixels, rounded to the nearest.
constexpr int Pixel(int twips) {
  return (twips * 2 + 15) / 30;
}

// Places `w` at left, top with width × height, all in twips and relative to its parent.
// With `Cresce` a control that shows a caption grows to the room its caption needs in the
// current font, so that no text is cut.
void Posiziona(QWidget* w, int Sinistra, int Alto, int Larghezza, int Altezza, bool Cresce = true);
// A field to the right of its label starts a few pixels after it when the label has grown
// into it; its right edge stays.
void Affianca(const QWidget* Etichetta, QWidget* Campo);

}  // namespace qx
