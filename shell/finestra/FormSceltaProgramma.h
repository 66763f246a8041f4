// The dialog "Tipologia del file di input": the program for a data file that does not name
// it.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace qx {

class FormSceltaProgramma : public QDialog {
 public:
  // Empties `TxtComodo`, which receives "RET", "GEN" or "SPA" when OK is pressed with one of
  // the three choices selected, and stays empty otherwise (Annulla, the close box, OK with
  // nothing selected). None of the choices is selected when the dialog opens.
  FormSceltaProgramma(QWidget& Proprietario, QLineEdit& TxtComodo, const QString& Titolo,
                      const QString& Etichetta);

 private:
  void CmbOK_Click();

  QLineEdit& comodo_;
  QRadioButton* OpbRET;
  QRadioButton* OpbGEN;
  QRadioButton* OpbSPA;
};

}  // namespace qx
