// A run from the window as a person sees it: the report name derived from the input follows
// the input, what the user does while a run holds the window is dropped (the close box still
// closes it afterwards), the busy cursor and the greyed buttons are shown before the run
// starts and taken away after it, an unreadable ini file is shown at start-up, and Qt's own
// dialogs speak Italian.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <filesystem>
#include <vector>

#include "Dialoghi.h"
#include "Processo.h"
#include "ProvaFinestra.h"
#include "shell/FileIni.h"
#include "shell/Opzioni.h"
#include "shell/finestra/Finestra.h"

namespace qx {
namespace {

using prova::Clicca;
using prova::DuranteLaCorsa;
using prova::Finestra;
using prova::FinestraCon;
using prova::Leggi;
using prova::LeggiScatola;
using prova::MoltiSchemi;
using prova::Risposte;
using prova::Scatola;
using prova::Scrivi;
namespace fs = std::filesystem;

// The report name shown after a run with an empty output field is derived again when the
// input changes, so that the next data file's results never go into the last one's report;
// a name the user typed, chose or gave at start-up stays.
TEST_F(Finestra, IlNomeDerivatoSegueLInput) {
  Percorsi(d / "portale.dat", "");
  Esegui();
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "PORTALE.OUT");
  const std::string portale = Leggi(d / "PORTALE.OUT");
  EXPECT_NE(portale.find("Portale della prova di esecuzione"), std::string::npos);
  // Another data file, chosen as "Sfoglia" or typing would set it.
  TxtFi()->setText(QString::fromStdString(d / "multipiano.dat"));
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "MULTIPIANO.OUT");
  Esegui();
  EXPECT_EQ(Leggi(d / "PORTALE.OUT"), portale);
  EXPECT_NE(Leggi(d / "MULTIPIANO.OUT").find("ANALISI MODALE"), std::string::npos);
  // It follows every edit, and an emptied input empties it.
  QTest::keyClicks(TxtFi(), "x");
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "MULTIPIANO.OUT");  // multipiano.datx
  TxtFi()->clear();
  EXPECT_EQ(TxtFo()->text().toStdString(), "");
  TxtFi()->setText(QString::fromStdString(d / "portale.dat"));
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "PORTALE.OUT");
  // A name typed by the user is the user's.
  TxtFo()->clear();
  QTest::keyClicks(TxtFo(), QString::fromStdString(d / "mio.out"));
  TxtFi()->setText(QString::fromStdString(d / "multipiano.dat"));
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "mio.out");
  // So is one given at start-up (ini file or command line), even after a run with it.
  w->CompilaFrom(s.Opzioni, d / "portale.dat", d / "PORTALE.OUT");
  Esegui();
  TxtFi()->setText(QString::fromStdString(d / "multipiano.dat"));
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "PORTALE.OUT");
}

// A click on "Esegui calcolo" and a key typed while a run holds the window are dropped
// before the buttons come back: no second run empties the report, the field is unchanged.
// The close box pressed meanwhile closes the window once the run is over.
TEST_F(Finestra, InputDuranteLaCorsaScartato) {
  Scrivi(d / "molti.dat", MoltiSchemi(50000));
  Percorsi(d / "molti.dat", d / "molti.out");
  QPushButton* esegui = Trova<QPushButton>("CmbEseguiCalcolo");
  QLineEdit* fi = TxtFi();
  const QPointF centro = QRectF(esegui->rect()).center();
  // The devices the events name are made here, in the window's thread, before the other
  // thread uses them.
  QPointingDevice::primaryPointingDevice();
  QInputDevice::primaryKeyboard();
  {
    // The events that the window system would deliver, queued from another thread in the
    // middle of the run (a report of some 60 MB, written in a fraction of a second).
    DuranteLaCorsa utente(d / "molti.out", [&] {
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            esegui, new QMouseEvent(t, centro, esegui->mapToGlobal(centro), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(esegui,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
      QCoreApplication::postEvent(esegui,
                                  new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
      QCoreApplication::postEvent(fi,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    });
    Esegui();
    // The events came in the middle of the run.
    ASSERT_GT(utente.Dimensione(), 0u);
    ASSERT_LT(utente.Dimensione(), fs::file_size(d / "molti.out"));
  }
  EXPECT_EQ(Pulsanti(), "11111");
  // Whatever is still queued is delivered now: a second run would write the report anew.
  Scrivi(d / "molti.out", Leggi(d / "molti.out") + "MARCA\n");
  QApplication::processEvents();
  QApplication::processEvents();
  const std::string report = Leggi(d / "molti.out");
  EXPECT_EQ(report.substr(report.size() - 6), "MARCA\n");
  EXPECT_EQ(fi->text().toStdString(), d / "molti.dat");
  // Input that comes after the run is taken as ever.
  QTest::keyClick(fi, Qt::Key_End);
  QTest::keyClicks(fi, "x");
  EXPECT_EQ(fi->text().toStdString(), d / "molti.datx");

  // The close box during a run: the run goes to its end, then the window closes and the
  // program ends normally.
  w.reset();
  StatoShell avvio;
  OpzioniDefault(avvio.Opzioni);
  avvio.FI = d / "molti.dat";
  avvio.FO = d / "chiuso.out";
  std::uintmax_t a_meta = 0;
  const int esito = FinestraCon(avvio, d / "tmp", [&](FormQendrix& f) {
    DuranteLaCorsa chiusura(
        d / "chiuso.out", [&f] { QCoreApplication::postEvent(f.windowHandle(), new QCloseEvent); });
    f.findChild<QPushButton*>("CmbEseguiCalcolo")->click();
    a_meta = chiusura.Dimensione();
    if (a_meta == 0) f.close();  // the run was over before the close could come
  });
  EXPECT_EQ(esito, 0);
  EXPECT_GT(a_meta, 0u);
  // The whole report of the data file (compared whole: a diff of 24 MB would take long).
  EXPECT_TRUE(prova::SenzaData(Leggi(d / "chiuso.out")) ==
              prova::SenzaData(report.substr(0, report.size() - 6)));
}

// During a run: the buttons greyed and the busy cursor, drawn before the run writes anything;
// a box that the run shows has the ordinary cursor; after it everything is as before.
TEST_F(Finestra, CursoreEPulsantiDuranteLaCorsa) {
  Scrivi(d / "corto.dat", "DUVARU, Portale interrotto\n4, 3, 1, 2\n0, 0, 111\n");
  struct Disegno {
    bool abilitato;
    Qt::CursorShape cursore;
    std::string report;
  };
  std::vector<Disegno> disegni;
  QPushButton* esegui = Trova<QPushButton>("CmbEseguiCalcolo");
  struct Osservatore : QObject {
    std::function<void()> dipinto;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) dipinto();
      return false;
    }
  } osservatore;
  osservatore.dipinto = [&] {
    const QCursor* c = QApplication::overrideCursor();
    disegni.push_back(
        {esegui->isEnabled(), c ? c->shape() : Qt::ArrowCursor, Leggi(d / "report.out")});
  };
  esegui->installEventFilter(&osservatore);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  for (const char* dati : {"portale.dat", "corto.dat"}) {
    SCOPED_TRACE(dati);
    Percorsi(d / dati, d / "report.out");
    esegui->setFocus();
    Scrivi(d / "report.out", "OLD REPORT\n");
    disegni.clear();
    Qt::CursorShape nella_scatola = Qt::BlankCursor;
    std::string pulsanti_nella_scatola;
    {
      // The incomplete data file shows its message during the run.
      Risposte r({[&](QWidget& box) {
        const QCursor* c = QApplication::overrideCursor();
        nella_scatola = c ? c->shape() : Qt::BlankCursor;
        pulsanti_nella_scatola = Pulsanti();
        Clicca(box, "OK");
      }});
      Esegui();
      EXPECT_EQ(r.Aperti(), std::string(dati) == "corto.dat" ? 1 : 0);
      EXPECT_EQ(r.Imprevisti(), 0);
    }
    ASSERT_FALSE(disegni.empty());
    EXPECT_FALSE(disegni.front().abilitato);
    EXPECT_EQ(disegni.front().cursore, Qt::WaitCursor);
    EXPECT_EQ(disegni.front().report, "OLD REPORT\n");  // before the run wrote anything
    if (std::string(dati) == "corto.dat") {
      EXPECT_EQ(nella_scatola, Qt::ArrowCursor);
      EXPECT_EQ(pulsanti_nella_scatola, "00011");
    }
    // Afterwards: no busy cursor left, the buttons back, the focus where it was.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Pulsanti(), "11111");
    EXPECT_EQ(w->focusWidget(), esegui);
    EXPECT_NE(Leggi(d / "report.out"), "OLD REPORT\n");
  }
  esegui->removeEventFilter(&osservatore);
}

// An ini file that is there but cannot be read: the window shows why at start-up and goes on
// with the defaults and the command line.
TEST_F(Finestra, FileIniIlleggibileMostratoAllAvvio) {
  w.reset();
  fs::create_directory(d / "qendrix.ini");
  StatoShell avvio;
  OpzioniDefault(avvio.Opzioni);
  avvio.PathProgramma = d.Percorso();
  LeggiFileIni(avvio.Opzioni, avvio.FI, avvio.FO, avvio.PathProgramma, avvio.MotivoIni);
  Scatola vista;
  Risposte r({[&](QWidget& box) {
    vista = LeggiScatola(box);
    Clicca(box, "OK");
    box.parentWidget()->close();
  }});
  EXPECT_EQ(FinestraCon(avvio, d / "tmp", [](FormQendrix&) {}), 0);
  EXPECT_EQ(r.Aperti(), 1);
  EXPECT_EQ(r.Imprevisti(), 0);
  EXPECT_EQ(vista.titolo, "Errore nella lettura del file di inizializazione");
  EXPECT_EQ(vista.testo,
            "Attenzione non è stato possibile leggere il file di inizializazione: le sue "
            "impostazioni non sono state applicate (file \"" +
                (d / "qendrix.ini") + "\": è una cartella, non un file)");
  EXPECT_EQ(vista.icona, QMessageBox::Warning);
}

// Qt's own texts in the program's language, whatever the user's locale (the tests run under
// LC_ALL=C): the file dialog of "Sfoglia" beside its Italian captions.
TEST_F(Finestra, DialogoDeiFileInItaliano) {
  std::vector<std::string> colonne;
  std::string indietro;
  {
    Risposte r({[&](QWidget& mostrato) {
      auto* dialogo = qobject_cast<QFileDialog*>(&mostrato);
      ASSERT_TRUE(dialogo);
      dialogo->setViewMode(QFileDialog::Detail);
      const QAbstractItemModel* m = dialogo->findChild<QTreeView*>("treeView")->model();
      for (int c = 0; c < m->columnCount(); ++c)
        colonne.push_back(m->headerData(c, Qt::Horizontal).toString().toStdString());
      indietro = dialogo->findChild<QWidget*>("backButton")->toolTip().toStdString();
      Clicca(*dialogo, "Annulla");
    }});
    Trova<QPushButton>("CmbSfogliaFi")->click();
    EXPECT_EQ(r.Aperti(), 1);
  }
  EXPECT_EQ(colonne, (std::vector<std::string>{"Nome", "Dimensione", "Tipo", "Data di modifica"}));
  EXPECT_EQ(indietro, "Indietro");
}

}  // namespace
}  // namespace qx
