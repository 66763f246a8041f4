#include "shell/finestra/MessaggiFinestra.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "shell/finestra/FormSceltaProgramma.h"

namespace qx {

namespace {

// While a run shows the busy cursor, a dialog that waits for the user shows the ordinary one.
class CursoreNormale {
 public:
  CursoreNormale() : occupato_(QApplication::overrideCursor() != nullptr) {
    if (occupato_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~CursoreNormale() {
    if (occupato_) QApplication::restoreOverrideCursor();
  }
  CursoreNormale(const CursoreNormale&) = delete;
  CursoreNormale& operator=(const CursoreNormale&) = delete;

 private:
  bool occupato_;
};

// A modal box with OK and, for a question, Annulla; true when OK was pressed. The texts are
// shown as plain text, whatever they hold.
bool Scatola(QWidget& proprietario, QMessageBox::Icon icona, const std::string& titolo,
             const std::string& testo, bool domanda) {
  QMessageBox box(icona, QString::fromStdString(titolo), QString::fromStdString(testo),
                  QMessageBox::NoButton, &proprietario);
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(domanda ? box.addButton("Annulla", QMessageBox::RejectRole) : ok);
  const CursoreNormale cursore;
  box.exec();
  return box.clickedButton() == ok;
}

}  // namespace

void MessaggiFinestra::Avviso(const std::string& titolo, const std::string& testo) {
  Scatola(proprietario_, QMessageBox::Warning, titolo, testo, false);
}

void MessaggiFinestra::Fatale(const std::string& testo) {
  Scatola(proprietario_, QMessageBox::NoIcon, kTitoloProgramma, testo, false);
}

bool MessaggiFinestra::Domanda(const std::string& titolo, const std::string& testo) {
  return Scatola(proprietario_, QMessageBox::Warning, titolo, testo, true);
}

std::string MessaggiFinestra::SceltaProgramma(const std::string& titolo,
                                              const std::string& etichetta) {
  FormSceltaProgramma dialogo(proprietario_, comodo_, QString::fromStdString(titolo),
                              QString::fromStdString(etichetta));
  const CursoreNormale cursore;
  dialogo.exec();
  return comodo_.text().toStdString();
}

void MessaggiFinestra::Nota(const std::string& titolo, const std::string& testo) {
  Scatola(proprietario_, QMessageBox::NoIcon, titolo, testo, false);
}

}  // namespace qx
