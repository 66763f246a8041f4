#include "shell/finestra/Cornice.h"

#include <QPainter>

namespace qx {

Cornice::Cornice(const QString& Titolo, QWidget* Genitore) : QGroupBox(Titolo, Genitore) {}

QRect Cornice::RettangoloTitolo() const {
  if (title().isEmpty()) return {};
  const QFontMetrics fm = fontMetrics();
  // Indented a little more than half a line, with a blank's room on either side.
  const int rientro = (fm.height() * 3 + 2) / 5;
  const QString testo = QString(title()).remove('&');
  return {rientro, 0, fm.horizontalAdvance(testo) + 2 * fm.horizontalAdvance(' '), fm.height()};
}

QRect Cornice::RettangoloBordo() const {
  const int alto = title().isEmpty() ? 0 : fontMetrics().height() / 2;
  return {0, alto, width(), height() - alto};
}

void Cornice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Etched: a shadow line, and a light one just inside and below it.
  const QRect b = RettangoloBordo();
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(b.adjusted(0, 0, -2, -2));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(b.adjusted(1, 1, -1, -1));
  const QRect t = RettangoloTitolo();
  if (t.isNull()) return;
  // The caption breaks the top line.
  p.fillRect(t, palette().color(backgroundRole()));
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(t, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

}  // namespace qx
