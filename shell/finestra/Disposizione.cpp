#include "shell/finestra/Disposizione.h"

#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace qx {

namespace {

// The room a control's caption needs: the style's width, and the height of a line of text.
// A push button needs its text and a small margin, not the wider minimum that the style
// gives buttons laid out freely.
QSize Necessario(QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* b = qobject_cast<QPushButton*>(w))
    return {fm.horizontalAdvance(b->text().remove('&')) + 10, fm.height() + 6};
  return {w->sizeHint().width(), fm.height() + 2};
}

}  // namespace

void Posiziona(QWidget* w, int Sinistra, int Alto, int Larghezza, int Altezza, bool Cresce) {
  int larghezza = Pixel(Larghezza), altezza = Pixel(Altezza);
  if (Cresce) {
    const QSize serve = Necessario(w);
    larghezza = std::max(larghezza, serve.width());
    altezza = std::max(altezza, serve.height());
  }
  w->setGeometry(Pixel(Sinistra), Pixel(Alto), larghezza, altezza);
}

void Affianca(const QWidget* Etichetta, QWidget* Campo) {
  const int sinistra = Etichetta->geometry().right() + 4;
  if (sinistra <= Campo->x()) return;
  const QRect g = Campo->geometry();
  Campo->setGeometry(sinistra, g.y(), g.right() - sinistra + 1, g.height());
}

}  // namespace qx
