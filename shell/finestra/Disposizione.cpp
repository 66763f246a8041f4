/*
 * Turns a design measured in twips into widget geometry for a given font, then settles the
 * overlaps that rounding and growth can cause. A Disegno fixes the scale once and Posiziona places
 * controls with it; Distanzia and Affianca read the resulting pixel boxes, so they must run after
 * the placing.
 */
#include "shell/finestra/Disposizione.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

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

Disegno::Disegno(const QFont& Carattere) {
  QFont progetto = Carattere;
  progetto.setPixelSize(11);
  scala_ = std::max(1.0, QFontMetricsF(Carattere).height() / QFontMetricsF(progetto).height());
}

int Disegno::Pixel(int Twips) const {
  // At scale 1, 252 twips give 16.8 and so 17 pixels; at scale 1.5 they give 25.
  return static_cast<int>(std::lround(Twips * scala_ / 15));
}

void Disegno::Posiziona(QWidget* w, int Sinistra, int Alto, int Larghezza, int Altezza,
                        bool Cresce) const {
  int larghezza = Pixel(Larghezza), altezza = Pixel(Altezza);
  if (Cresce) {
    const QSize serve = Necessario(w);
    larghezza = std::max(larghezza, serve.width());
    altezza = std::max(altezza, serve.height());
  }
  w->setGeometry(Pixel(Sinistra), Pixel(Alto), larghezza, altezza);
}

void Distanzia(QWidget* Genitore) {
  const QList<QWidget*> figli = Genitore->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* a : figli)
    for (QWidget* b : figli) {
      const QRect ga = a->geometry(), gb = b->geometry();
      if (a == b || gb.top() <= ga.top() || !ga.intersects(gb)) continue;
      // The bottom row belongs to the box: one at top 16 with height 17 covers row 32, meets a box
      // whose top is 32, and is cut to height 16.
      const int altezza = gb.top() - ga.top();
      if (altezza >= Necessario(a).height()) a->setGeometry(ga.x(), ga.y(), ga.width(), altezza);
    }
}

void Affianca(QWidget* Etichetta, QWidget* Campo) {
  const QRect c = Campo->geometry();
  QRect e = Etichetta->geometry();
  if (e.height() <= c.height()) {
    Etichetta->setGeometry(e.x(), c.y(), e.width(), c.height());
    if (auto* l = qobject_cast<QLabel*>(Etichetta))
      l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e = Etichetta->geometry();
  }
  // right() is the last column covered, so three pixels stay free. A label ending at column 77
  // moves a field spanning 72 to 328 to start at 81, with width 248.
  const int sinistra = e.right() + 4;
  if (sinistra <= c.x()) return;
  Campo->setGeometry(sinistra, c.y(), c.right() - sinistra + 1, c.height());
}

}  // namespace qx
