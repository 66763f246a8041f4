// The main window's test fixture and helpers: a window on a folder of data files, the
// program's window loop, and actions taken by another thread while a run holds the window.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Dialoghi.h"
#include "Processo.h"
#include "shell/StatoShell.h"
#include "shell/finestra/FormQendrix.h"

namespace qx::prova {

inline const std::string kDatiShell = std::string(QX_SOURCE_DIR) + "/tests/shell/data/";
inline const std::string kEsempi = std::string(QX_SOURCE_DIR) + "/examples/";

// The six options as a string "OutRid CalcRig SovrCQC DefEst DefTag SistInt", 1 or 0 each.
std::string Flag(const OpzioniCalcolo& o);
// The test portal followed by `n` more load schemes: a run whose report grows for a while.
std::string MoltiSchemi(int n);

// A window shown on a folder with the test data files (portale.dat, senza_chiave.dat,
// asta_nulla.dat, multipiano.dat), an old report.out and a temporary folder tmp.
class Finestra : public ::testing::Test, private ConApplicazione {
 protected:
  void SetUp() override;
  template <typename T = QWidget>
  T* Trova(const char* nome) {
    T* c = w->findChild<T*>(nome);
    EXPECT_TRUE(c) << nome;
    return c;
  }
  QLineEdit* TxtFi() { return Trova<QLineEdit>("TxtFi"); }
  QLineEdit* TxtFo() { return Trova<QLineEdit>("TxtFo"); }
  // Enabled state of "Esegui calcolo", "Mostra Input", "Mostra Output" and the two
  // "Sfoglia", 1 or 0 each.
  std::string Pulsanti();
  void Percorsi(const std::string& fi, const std::string& fo);
  void Esegui() { Trova<QPushButton>("CmbEseguiCalcolo")->click(); }
  // Clicks the button `nome`, which must open one box: it is read and answered `risposta`.
  Scatola CliccaERispondi(const char* nome, const char* risposta = "OK");

  CartellaTemp d;
  StatoShell s;
  std::unique_ptr<FormQendrix> w;
};

// The window started by MostraFinestra with `avvio`, its temporary folder made under `tmp`;
// `azione` runs as soon as the window shows.
int FinestraCon(StatoShell& avvio, const std::string& tmp,
                std::function<void(FormQendrix&)> azione);

// Another thread that runs `azione` once the file `report` holds 64 KiB, in the middle of a
// long run, and keeps the size it then had; it stops when this object goes.
class DuranteLaCorsa {
 public:
  DuranteLaCorsa(const std::string& report, std::function<void()> azione);
  ~DuranteLaCorsa();
  DuranteLaCorsa(const DuranteLaCorsa&) = delete;
  DuranteLaCorsa& operator=(const DuranteLaCorsa&) = delete;
  // The report's size when `azione` ran, 0 while it has not.
  std::uintmax_t Dimensione() const { return dimensione_; }

 private:
  std::atomic<bool> fine_ = false;
  std::atomic<std::uintmax_t> dimensione_ = 0;
  std::thread filo_;
};

}  // namespace qx::prova
