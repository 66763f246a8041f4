// Helpers of the window tests: the one Qt application of the test program, and answers to
// the modal dialogs that the code under test opens.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QTimer;
class QWidget;

namespace qx {
class FormQendrix;
struct StatoShell;
}  // namespace qx

namespace qx::prova {

// The application, made on first use (on the platform of QT_QPA_PLATFORM, offscreen in the
// tests).
QApplication& Applicazione();
// A base of the test fixtures that hold widgets: the application is there before them.
struct ConApplicazione {
  ConApplicazione() { Applicazione(); }
};

// The application's font at `pixel` pixels for one test (0: the platform's default), the old
// one back at its end.
class Carattere {
 public:
  explicit Carattere(int pixel);
  ~Carattere();
  Carattere(const Carattere&) = delete;
  Carattere& operator=(const Carattere&) = delete;

 private:
  QFont prima_;
};

// The main window as the README shows it: the default options and the paths of an example,
// shown on `Stato`.
std::unique_ptr<FormQendrix> FinestraDiEsempio(StatoShell& Stato);

// Acts on the modal dialogs in the order they open, one action each. A dialog that finds no
// action left, or that an action leaves open for 10 s, is closed and counted as unexpected,
// so that a test never hangs.
class Risposte {
 public:
  using Azione = std::function<void(QWidget&)>;
  explicit Risposte(std::vector<Azione> azioni);
  ~Risposte();
  Risposte(const Risposte&) = delete;
  Risposte& operator=(const Risposte&) = delete;
  int Aperti() const { return aperti_; }
  int Imprevisti() const { return imprevisti_; }

 private:
  void Controlla();

  std::vector<Azione> azioni_;
  std::size_t prossima_ = 0;
  int aperti_ = 0;
  int imprevisti_ = 0;
  int attese_ = 0;
  QPointer<QWidget> attuale_;
  std::unique_ptr<QTimer> timer_;
};

// What a message box showed.
struct Scatola {
  std::string titolo, testo;
  QMessageBox::Icon icona = QMessageBox::NoIcon;
  std::vector<std::string> pulsanti;  // captions, left to right
};
// Reads the message box `w` (empty when it is none).
Scatola LeggiScatola(QWidget& w);
// Clicks the button with that caption (mnemonic marks ignored) among the children of `w`.
void Clicca(QWidget& w, const QString& caption);

}  // namespace qx::prova
