// A frame as the window was designed: an etched border whose top line runs through the middle
// of the caption, the caption standing on it, the controls inside below the caption.
#pragma once

#include <QGroupBox>

namespace qx {

class Cornice : public QGroupBox {
 public:
  Cornice(const QString& Titolo, QWidget* Genitore);

  // Where the caption stands (empty without one) and the border's rectangle, in the frame's
  // own coordinates, for the frame's font.
  QRect RettangoloTitolo() const;
  QRect RettangoloBordo() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace qx
