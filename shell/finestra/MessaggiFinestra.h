// The window form of the message layer: real, modal dialogs owned by the main window.
#pragma once

#include <string>

#include "library/base/Messaggi.h"

class QLineEdit;
class QWidget;

namespace qx {

// The program's title, which boxes without a title of their own carry.
inline constexpr const char* kTitoloProgramma = "Qendrix";

class MessaggiFinestra : public Messaggi {
 public:
  // `Proprietario` owns the dialogs; the program choice leaves its code in `TxtComodo`.
  MessaggiFinestra(QWidget& Proprietario, QLineEdit& TxtComodo)
      : proprietario_(Proprietario), comodo_(TxtComodo) {}
  // Exclamation icon, OK.
  void Avviso(const std::string& titolo, const std::string& testo) override;
  // The text alone under the program's title: no icon, OK.
  void Fatale(const std::string& testo) override;
  // Exclamation icon, OK and Annulla; the close box answers Annulla.
  bool Domanda(const std::string& titolo, const std::string& testo) override;
  // The dialog FormSceltaProgramma.
  std::string SceltaProgramma(const std::string& titolo, const std::string& etichetta) override;
  // A plain box: no icon, OK.
  void Nota(const std::string& titolo, const std::string& testo);

 private:
  QWidget& proprietario_;
  QLineEdit& comodo_;
};

}  // namespace qx
