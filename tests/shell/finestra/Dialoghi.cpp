#include "Dialoghi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "shell/Opzioni.h"
#include "shell/finestra/Finestra.h"
#include "shell/finestra/FormQendrix.h"

// fontconfig, under Qt, keeps one allocation until the process ends: not a leak of ours, so
// the leak checker of the sanitizer build leaves it out.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace qx::prova {

QApplication& Applicazione() {
  static int argc = 1;
  static char nome[] = "test_finestra";
  static char* argv[] = {nome, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    // As the program does: Qt's own texts in Italian.
    CaricaTraduzioniQt();
    return a;
  }();
  return *app;
}

Carattere::Carattere(int pixel) : prima_(Applicazione().font()) {
  if (pixel == 0) return;
  QFont f = prima_;
  f.setPixelSize(pixel);
  QApplication::setFont(f);
}

Carattere::~Carattere() {
  QApplication::setFont(prima_);
}

std::unique_ptr<FormQendrix> FinestraDiEsempio(StatoShell& Stato) {
  Applicazione();
  OpzioniDefault(Stato.Opzioni);
  auto w = std::make_unique<FormQendrix>(Stato);
  w->CompilaFrom(Stato.Opzioni, "examples/telaio_multipiano.dat", "examples/TELAIO_MULTIPIANO.OUT");
  w->show();
  QApplication::processEvents();
  return w;
}

Risposte::Risposte(std::vector<Azione> azioni)
    : azioni_(std::move(azioni)), timer_(std::make_unique<QTimer>()) {
  Applicazione();
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Controlla(); });
  timer_->start(10);
}

Risposte::~Risposte() {
  timer_->stop();
}

void Risposte::Controlla() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) return;
  if (w == attuale_) {
    // Still open long after its action: close it, so that the test goes on.
    if (++attese_ > 1000) {
      ++imprevisti_;
      w->close();
    }
    return;
  }
  attuale_ = w;
  attese_ = 0;
  ++aperti_;
  if (prossima_ < azioni_.size()) {
    // Run from the event loop, not from the timer: an action that opens a further dialog
    // must leave this timer free to see it.
    Azione azione = azioni_[prossima_++];
    QTimer::singleShot(0, w, [azione, w] { azione(*w); });
  } else {
    ++imprevisti_;
    w->close();
  }
}

Scatola LeggiScatola(QWidget& w) {
  Scatola s;
  auto* box = qobject_cast<QMessageBox*>(&w);
  if (!box) return s;
  s.titolo = box->windowTitle().toStdString();
  s.testo = box->text().toStdString();
  s.icona = box->icon();
  std::vector<QAbstractButton*> pulsanti;
  for (QAbstractButton* b : box->buttons()) pulsanti.push_back(b);
  std::sort(pulsanti.begin(), pulsanti.end(),
            [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
  for (QAbstractButton* b : pulsanti) s.pulsanti.push_back(b->text().toStdString());
  return s;
}

void Clicca(QWidget& w, const QString& caption) {
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (b->text().remove('&') == caption && b->isVisible()) {
      b->click();
      return;
    }
  }
  // No such button: close the dialog, which the test then sees through its expectations.
  w.close();
}

}  // namespace qx::prova
