// The main window: its controls as designed, the fill from the options of start-up, runs
// from its button (the same report as from the command line, the program-choice dialog, the
// buttons during a run, a fatal end), the viewers, the file dialogs and the end of the
// program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include "Dialoghi.h"
#include "Processo.h"
#include "ProvaFinestra.h"
#include "library/base/Interruzione.h"
#include "shell/FileIni.h"
#include "shell/ModuloFinestra.h"
#include "shell/Opzioni.h"
#include "shell/RigaComando.h"
#include "shell/finestra/Disposizione.h"
#include "shell/finestra/Finestra.h"
#include "shell/finestra/FormQendrix.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::Clicca;
using prova::DuranteLaCorsa;
using prova::Finestra;
using prova::FinestraCon;
using prova::Flag;
using prova::kDatiShell;
using prova::kEsempi;
using prova::Leggi;
using prova::LeggiScatola;
using prova::MoltiSchemi;
using prova::Risposte;
using prova::Scatola;
using prova::Scrivi;
using prova::SenzaData;
namespace fs = std::filesystem;

// At the font of the design, 11 pixels, every control stands where it was designed, in a
// margin of 6 pixels.
TEST_F(Finestra, ControlliComeDisegnati) {
  const prova::Carattere carattere(11);
  w = std::make_unique<FormQendrix>(s);
  w->show();
  struct Controllo {
    const char* nome;
    const char* genitore;
    const char* testo;
    int x, y, l, a;  // twips
  } controlli[] = {
      {"FrmFile", "", "", 0, 0, 5892, 972},
      {"LblFi", "FrmFile", "File di input", 120, 240, 852, 252},
      {"TxtFi", "FrmFile", nullptr, 1080, 240, 3852, 288},
      {"CmbSfogliaFi", "FrmFile", "Sfoglia", 5040, 240, 732, 252},
      {"Lblfo", "FrmFile", "File di output", 120, 600, 972, 252},
      {"TxtFo", "FrmFile", nullptr, 1080, 600, 3852, 288},
      {"CmbSfogliaFo", "FrmFile", "Sfoglia", 5040, 600, 732, 252},
      {"FrmModaOper", "", "Modalità operative", 0, 1080, 2892, 972},
      {"ChbDefEst", "FrmModaOper", "Deformabilità estensionale", 120, 240, 2652, 252},
      {"ChbDefTag", "FrmModaOper", "Deformabilità a taglio", 120, 600, 2652, 252},
      {"FrmOpzioniOutput", "", "Opzioni di output", 3000, 1080, 2892, 612},
      {"ChbStampaRig", "FrmOpzioniOutput", "Stampa rigidezza", 120, 240, 2652, 192},
      {"FrmSovrMod", "", "Analisi Modale", 3000, 1800, 2892, 1212},
      {"OpbSRSS", "FrmSovrMod", "SRSS", 120, 240, 2652, 192},
      {"OpbCQC", "FrmSovrMod", "CQC", 120, 480, 2652, 252},
      {"ChbOutRid", "FrmSovrMod", "Output ridotto", 120, 840, 2652, 192},
      {"FrmSM", "", "Sistema di misura", 0, 2160, 2892, 852},
      {"OpbSI", "FrmSM", "Sistema Internazionale", 120, 240, 2652, 252},
      {"OpbST", "FrmSM", "Sistema tecnico", 120, 480, 2652, 252},
      {"CmbMostraInput", "", "Mostra Input", 0, 3120, 1452, 372},
      {"CmbEseguiCalcolo", "", "Esegui calcolo", 1560, 3120, 2772, 372},
      {"CmbMostraOutput", "", "Mostra Output", 4440, 3120, 1452, 372},
  };
  auto Progetto = [](const Controllo& c) {
    return QRect(Pixel(c.x), Pixel(c.y), Pixel(c.l), Pixel(c.a));
  };
  EXPECT_EQ(w->windowTitle().toStdString(), "Qendrix (versione beta)");
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w->centralWidget()->size(), QSize(394 + 12, 235 + 12));
  for (const auto& c : controlli) {
    QWidget* q = Trova(c.nome);
    if (!q) continue;
    const QString genitore = q->parentWidget()->objectName();
    EXPECT_EQ(genitore.toStdString(), c.genitore) << c.nome;
    QString testo;
    if (auto* b = qobject_cast<QAbstractButton*>(q)) testo = b->text();
    if (auto* l = qobject_cast<QLabel*>(q)) testo = l->text();
    if (auto* f = qobject_cast<QGroupBox*>(q)) testo = f->title();
    if (c.testo) {
      EXPECT_EQ(testo.toStdString(), c.testo) << c.nome;
    }
    // The designed place; a caption may need more room, and a field beside a grown label
    // starts after it but keeps its right edge.
    const QRect g = q->geometry();
    EXPECT_EQ(g.y(), Pixel(c.y)) << c.nome;
    if (c.testo) {
      EXPECT_EQ(g.x(), Pixel(c.x)) << c.nome;
    } else {
      EXPECT_GE(g.x(), Pixel(c.x)) << c.nome;
    }
    EXPECT_GE(g.x() + g.width(), Pixel(c.x) + Pixel(c.l)) << c.nome;
    // As high as designed, or up to the control below where the design has them overlap.
    int altezza = Pixel(c.a);
    for (const auto& sotto : controlli)
      if (sotto.genitore == std::string_view(c.genitore) && sotto.y > c.y &&
          Progetto(c).intersects(Progetto(sotto)))
        altezza = std::min(altezza, Pixel(sotto.y) - Pixel(c.y));
    EXPECT_GE(g.height(), altezza) << c.nome;
    // Nothing sticks out of its frame or the window, and nothing covers a neighbour, even
    // one that the design has it touch.
    EXPECT_TRUE(q->parentWidget()->rect().contains(g)) << c.nome;
    for (const auto& altro : controlli) {
      QWidget* v = w->findChild<QWidget*>(altro.nome);
      if (&altro == &c || !v || v->parentWidget() != q->parentWidget()) continue;
      EXPECT_FALSE(g.intersects(v->geometry())) << c.nome << " covers " << altro.nome;
    }
  }
  // The program-choice code field exists and is never seen.
  EXPECT_FALSE(Trova<QLineEdit>("TxtComodo")->isVisible());

  // Menus and their mnemonics.
  std::vector<std::string> menu;
  for (QAction* a : w->menuBar()->actions()) {
    menu.push_back(a->menu()->objectName().toStdString() + " " + a->text().toStdString());
    for (QAction* v : a->menu()->actions())
      menu.push_back(v->objectName().toStdString() + " " + v->text().toStdString());
  }
  EXPECT_EQ(menu, (std::vector<std::string>{
                      "MNUFile &File", "MNUinizial &Modifica file di inizializazione",
                      "MNUEsci &Esci", "HelpMNU &?", "MNULicenza &Licenza",
                      "MNUDocumentazione &Documentazione", "MNUAbout &Infotmazioni su Qendrix"}));
}

TEST_F(Finestra, CompilaDaDefaultFileIniERigaDiComando) {
  const std::string ini =
      "OUTRID=TRUE\nCALCRIG=false\nSOVRCQC=true\nDEFEST=no\nDEFTAG=TRUE\nSISTINT=0\n"
      "FILEINP = dati/a b.dat \nFILEOUT=r.out\n";
  struct Caso {
    bool con_ini;
    std::vector<std::string> argomenti;
    const char* flag;
    std::string fi, fo, tipo;
  } casi[] = {
      {false, {}, "010101", "", "", ""},
      {true, {}, "101010", "dati/a b.dat", "r.out", ""},
      {true,
       {"/NOR", "/RIG", "/S=SRSS", "/DE", "/NDT", "/SI", "/INP=x.dat", "/OUT=\xff\xfe.out",
        "/PROG=SPA"},
       "010101",
       "x.dat",
       "\xff\xfe.out",
       "SPA"},
      {false, {"/OR", "/ST", "/PROG=GEN", "/INP=riga.dat"}, "110100", "riga.dat", "", "GEN"},
  };
  Scrivi(d / "qendrix.ini", ini);
  for (const auto& c : casi) {
    StatoShell avvio;
    OpzioniDefault(avvio.Opzioni);
    if (c.con_ini) LeggiFileIni(avvio.Opzioni, avvio.FI, avvio.FO, d.Percorso(), avvio.MotivoIni);
    LeggiRigaComando(avvio.Opzioni, avvio.FI, avvio.FO, avvio.DirTemp, avvio.Tipo, avvio.Esegui,
                     c.argomenti);
    s.Tipo = avvio.Tipo;
    w->CompilaFrom(avvio.Opzioni, avvio.FI, avvio.FO);
    OpzioniCalcolo mostrate;
    mostrate.OutRid = Trova<QCheckBox>("ChbOutRid")->isChecked();
    mostrate.CalcRig = Trova<QCheckBox>("ChbStampaRig")->isChecked();
    mostrate.SovrCQC = Trova<QRadioButton>("OpbCQC")->isChecked();
    mostrate.DefEst = Trova<QCheckBox>("ChbDefEst")->isChecked();
    mostrate.DefTag = Trova<QCheckBox>("ChbDefTag")->isChecked();
    mostrate.SistInt = Trova<QRadioButton>("OpbSI")->isChecked();
    EXPECT_EQ(Flag(mostrate), c.flag);
    EXPECT_NE(Trova<QRadioButton>("OpbSRSS")->isChecked(), mostrate.SovrCQC);
    EXPECT_NE(Trova<QRadioButton>("OpbST")->isChecked(), mostrate.SistInt);
    EXPECT_EQ(TxtFi()->text().toStdString(), c.fi);
    // The program code of /PROG= survives the setting of the input path.
    EXPECT_EQ(s.Tipo, c.tipo);
    // What the controls give back is what was filled in, byte for byte.
    OpzioniCalcolo letto;
    std::string fi, fo;
    w->LeggiOpzioniForm(letto, fi, fo);
    EXPECT_EQ(Flag(letto), c.flag);
    EXPECT_EQ(fi, c.fi);
    EXPECT_EQ(fo, c.fo);
  }
  // Typing in the input field forgets the program code.
  ASSERT_EQ(s.Tipo, "GEN");
  QTest::keyClicks(TxtFi(), "x");
  EXPECT_EQ(s.Tipo, "");
  std::string fi, fo;
  w->LeggiOpzioniForm(s.Opzioni, fi, fo);
  EXPECT_EQ(fi, "riga.datx");
}

TEST_F(Finestra, IlFuocoSelezionaTuttoIlCampo) {
  Percorsi("dati/telaio.dat", "dati/TELAIO.OUT");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  for (QLineEdit* campo : {TxtFi(), TxtFo(), TxtFi()}) {
    campo->deselect();
    campo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(campo->selectedText(), campo->text()) << campo->objectName().toStdString();
  }
}

TEST_F(Finestra, CorsaComeDallaRigaDiComando) {
  struct Caso {
    const char* dati;
    std::vector<std::string> switch_;
    const char* segno;  // a line the options put in the report
  } casi[] = {
      {"portale.dat", {}, "- trascurando la deformazione a taglio delle aste"},
      {"portale.dat", {"/DT", "/ST"}, "Fx (t)"},
      {"multipiano.dat", {"/OR", "/S=CQC", "/NRIG", "/NDE"}, "ANALISI MODALE - modo 3"},
      {"multipiano.dat", {"/DT"}, "- tenendo conto della deformazione a taglio delle aste"},
  };
  int n = 0;
  for (const auto& c : casi) {
    const std::string fi = d / c.dati;
    const std::string fo_finestra = d / ("finestra" + std::to_string(n) + ".out");
    const std::string fo_riga = d / ("riga" + std::to_string(n++) + ".out");
    OpzioniCalcolo o;
    OpzioniDefault(o);
    std::string x;
    bool e;
    LeggiRigaComando(o, x, x, x, x, e, c.switch_);
    w->CompilaFrom(o, fi, fo_finestra);
    {
      Risposte r({});
      Esegui();
      EXPECT_EQ(r.Imprevisti(), 0) << "no dialog expected";
    }
    std::vector<std::string> arg = {"/E", "/INP=" + fi, "/OUT=" + fo_riga};
    arg.insert(arg.end(), c.switch_.begin(), c.switch_.end());
    const prova::EsitoProcesso r = prova::Esegui(QX_EXE, arg, d.Percorso());
    ASSERT_EQ(r.stato, 0) << r.err;
    const std::string report = Leggi(fo_finestra);
    EXPECT_NE(report.find(c.segno), std::string::npos) << c.dati << " " << c.segno;
    EXPECT_EQ(SenzaData(report), SenzaData(Leggi(fo_riga))) << c.dati;
    EXPECT_EQ(Pulsanti(), "11111");
  }
  // No report named: the name derived from the data file is used and then shown.
  Percorsi(d / "portale.dat", "");
  Esegui();
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "PORTALE.OUT");
  EXPECT_NE(Leggi(d / "PORTALE.OUT").find("Portale della prova di esecuzione"), std::string::npos);
}

TEST_F(Finestra, SceltaDelProgrammaDuranteLaCorsa) {
  Percorsi(d / "senza_chiave.dat", d / "report.out");
  // "Annulla", the close box and OK with nothing selected drop the run; the report stays.
  for (int modo = 0; modo < 3; ++modo) {
    std::string durante;
    {
      Risposte r({[&](QWidget& dialogo) {
        EXPECT_EQ(dialogo.objectName(), "FormSceltaProgramma");
        durante = Pulsanti();
        if (modo == 0) Clicca(dialogo, "Annulla");
        if (modo == 1) dialogo.close();
        if (modo == 2) Clicca(dialogo, "OK");
      }});
      Esegui();
      EXPECT_EQ(r.Aperti(), 1);
      EXPECT_EQ(r.Imprevisti(), 0);
    }
    EXPECT_EQ(durante, "00011") << modo;
    EXPECT_EQ(Pulsanti(), "11111");
    EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
    EXPECT_EQ(s.Tipo, "");
  }
  // A choice runs the program, and is kept for the next run of the same path.
  {
    Risposte r({[](QWidget& dialogo) {
      dialogo.findChild<QRadioButton*>("OpbGEN")->click();
      Clicca(dialogo, "OK");
    }});
    Esegui();
    EXPECT_EQ(r.Aperti(), 1);
  }
  EXPECT_NE(Leggi(d / "report.out").find("Portale senza parola chiave"), std::string::npos);
  Scrivi(d / "report.out", "OLD REPORT\n");
  {
    Risposte r({});
    Esegui();
    EXPECT_EQ(r.Aperti(), 0);
  }
  EXPECT_NE(Leggi(d / "report.out"), "OLD REPORT\n");
  // Retyping the same name asks again.
  QTest::keyClick(TxtFi(), Qt::Key_End);
  QTest::keyClick(TxtFi(), Qt::Key_Backspace);
  QTest::keyClicks(TxtFi(), "t");
  EXPECT_EQ(TxtFi()->text().toStdString(), d / "senza_chiave.dat");
  {
    Risposte r({[](QWidget& dialogo) { Clicca(dialogo, "Annulla"); }});
    Esegui();
    EXPECT_EQ(r.Aperti(), 1);
  }
}

TEST_F(Finestra, PulsantiDisabilitatiDuranteLaCorsaQualunqueNeSiaLEsito) {
  Scrivi(d / "corto.dat", "DUVARU, Portale interrotto\n4, 3, 1, 2\n0, 0, 111\n");
  struct Caso {
    std::string fi, fo;
    const char* titolo;
  } casi[] = {
      {d / "manca.dat", d / "r.out", "Errore nell'aperture dei files"},
      {d / "portale.dat", d / "portale.dat", "Errore nell'aperture dei files"},
      {d / "corto.dat", d / "r.out", "Errore durante la lettura del file dati"},
  };
  for (const auto& c : casi) {
    Percorsi(c.fi, c.fo);
    std::string durante;
    Scatola vista;
    {
      Risposte r({[&](QWidget& box) {
        durante = Pulsanti();
        vista = LeggiScatola(box);
        Clicca(box, "OK");
      }});
      Esegui();
      EXPECT_EQ(r.Aperti(), 1);
    }
    EXPECT_EQ(vista.titolo, c.titolo);
    EXPECT_EQ(vista.icona, QMessageBox::Warning);
    EXPECT_EQ(durante, "00011") << c.fi;
    EXPECT_EQ(Pulsanti(), "11111") << c.fi;
    EXPECT_EQ(w->Esito(), 0);
  }
}

TEST_F(Finestra, ErroreFataleTerminaIlProgramma) {
  prova::Ambiente amb;
  amb.Imposta("TMPDIR", d / "tmp");
  w.reset();
  StatoShell avvio;
  OpzioniDefault(avvio.Opzioni);
  avvio.FI = d / "asta_nulla.dat";
  avvio.FO = d / "report.out";
  Scatola vista;
  Risposte r({[&](QWidget& box) {
    vista = LeggiScatola(box);
    Clicca(box, "OK");
  }});
  // The run, from the button of the window that the program shows.
  QTimer::singleShot(50, [] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<FormQendrix*>(t); f && f->isVisible())
        f->findChild<QPushButton*>("CmbEseguiCalcolo")->click();
  });
  EXPECT_EQ(MostraFinestra(avvio), 3);
  EXPECT_EQ(r.Aperti(), 1);
  EXPECT_EQ(vista.titolo, "Qendrix");
  EXPECT_EQ(vista.testo,
            "ERRORE 1 in Geometria - asta di lunghezza nulla\n"
            "Asta di lunghezza nulla: asta  1 (estremi  1 e  2 nello stesso punto)");
  EXPECT_EQ(vista.icona, QMessageBox::NoIcon);
  EXPECT_EQ(vista.pulsanti, std::vector<std::string>{"OK"});
  // What was written before the fault is kept; the private folder, empty, is gone.
  EXPECT_NE(Leggi(d / "report.out").find("COORDINATE E VINCOLI DEI NODI"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(d / "tmp"));
}

TEST_F(Finestra, VisualizzatoriEMenu) {
  prova::Ambiente amb;
  const std::string registro = d / "argomenti";
  prova::ScriviEditoreFinto(d / "finto");
  // An editor with arguments of its own, as users set it: they come before the file, which
  // is one argument however it is spelt.
  amb.Imposta("VISUAL", (d / "finto") + " --wait  -n");
  amb.Imposta("QX_REGISTRO", registro);
  const std::string strano = d / "dati \"strani\" $HOME ;.dat";
  Scrivi(strano, "DUVARU\n");
  Percorsi(strano, "");
  Trova<QPushButton>("CmbMostraInput")->click();
  EXPECT_EQ(prova::ArgomentiRegistrati(registro),
            (std::vector<std::string>{"--wait", "-n", strano}));
  // An empty output field: the question, whose OK opens a new document.
  Scatola vista = CliccaERispondi("CmbMostraOutput");
  EXPECT_EQ(vista.titolo, "Errore nell'apertura del file");
  EXPECT_EQ(vista.testo,
            "Attenzione non è stato specificato il file di output: creare un nuovo documento?");
  EXPECT_EQ(vista.pulsanti, (std::vector<std::string>{"OK", "Annulla"}));
  EXPECT_EQ(prova::ArgomentiRegistrati(registro), (std::vector<std::string>{"--wait", "-n"}));
  // A missing input answered OK: created empty, then opened.
  Percorsi(d / "nuovo.dat", "");
  {
    Risposte r({[](QWidget& box) { Clicca(box, "OK"); }});
    Trova<QPushButton>("CmbMostraInput")->click();
  }
  EXPECT_EQ(Leggi(d / "nuovo.dat"), "");
  EXPECT_EQ(prova::ArgomentiRegistrati(registro),
            (std::vector<std::string>{"--wait", "-n", d / "nuovo.dat"}));
  // A folder is said to be one, and not offered as a new document.
  Percorsi(d / "tmp", "");
  vista = CliccaERispondi("CmbMostraInput");
  EXPECT_EQ(vista.titolo, "Errore nell'apertura del file");
  EXPECT_EQ(vista.testo, "Attenzione il percorso \"" + (d / "tmp") +
                             "\" è una cartella, non un file: impossibile visualizzare il file "
                             "di input");

  // The menus: the ini file beside the program (only asked about here, never created), the
  // documentation box, the About box and the terms of use.
  auto azione = [&](const char* nome) { return w->findChild<QAction*>(nome); };
  std::vector<std::string> titoli;
  auto leggi_e = [&](const char* pulsante) {
    return [&titoli, &vista, pulsante](QWidget& dialogo) {
      vista = LeggiScatola(dialogo);
      titoli.push_back(dialogo.windowTitle().toStdString());
      Clicca(dialogo, pulsante);
    };
  };
  // A test must not make an ini file beside the test program: the question is answered
  // Annulla, and asked only while there is none.
  const bool senza_ini = !fs::exists(PercorsoFileIni(fs::path(QX_EXE).parent_path().string()));
  std::vector<Risposte::Azione> azioni;
  if (senza_ini) azioni.push_back(leggi_e("Annulla"));
  for (const char* pulsante : {"OK", "OK", "Chiudi"}) azioni.push_back(leggi_e(pulsante));
  {
    Risposte r(azioni);
    if (senza_ini) {
      azione("MNUinizial")->trigger();
      EXPECT_EQ(vista.testo,
                "Attenzione non è stato trovato il file di inizializazione: creare un nuovo "
                "documento?");
    }
    azione("MNUDocumentazione")->trigger();
    EXPECT_EQ(vista.testo,
              "L'help in linea non è disponibile in questa versione del programma. Riferirsi alla "
              "pagina di manuale (man qendrix) e al file README.md");
    EXPECT_EQ(vista.icona, QMessageBox::NoIcon);
    azione("MNUAbout")->trigger();
    azione("MNULicenza")->trigger();
    EXPECT_EQ(r.Imprevisti(), 0);
  }
  std::vector<std::string> attesi = {"Qendrix", "Informazioni su Qendrix", "Licenza"};
  if (senza_ini) attesi.insert(attesi.begin(), "Errore nell'apertura del file");
  EXPECT_EQ(titoli, attesi);
}

TEST_F(Finestra, SfogliaMetteIlNomeNelCampo) {
  Scrivi(d / "telaio", "DUVARU\n");
  s.Tipo = "RET";
  struct Caso {
    const char* pulsante;
    const char* filtro;
    const char* nome;
    bool accetta;
  } casi[] = {
      {"CmbSfogliaFi", "File di input per Qendrix (*.*)", "telaio", true},
      {"CmbSfogliaFo", "File di output per Qendrix (*.*)", "nuovo.out", true},
      {"CmbSfogliaFi", "File di input per Qendrix (*.*)", "altro", false},
  };
  for (const auto& c : casi) {
    std::string filtro;
    {
      Risposte r({[&](QWidget& mostrato) {
        auto* dialogo = qobject_cast<QFileDialog*>(&mostrato);
        ASSERT_TRUE(dialogo);
        filtro = dialogo->findChild<QComboBox*>("fileTypeCombo")->currentText().toStdString();
        // The name typed as a user would, then the dialog's own buttons.
        QTest::keyClicks(dialogo->findChild<QLineEdit*>("fileNameEdit"),
                         QString::fromStdString(d / c.nome));
        Clicca(*dialogo, c.accetta ? "Apri" : "Annulla");
      }});
      Trova<QPushButton>(c.pulsante)->click();
      EXPECT_EQ(r.Aperti(), 1);
    }
    EXPECT_EQ(filtro, c.filtro);
  }
  EXPECT_EQ(TxtFi()->text().toStdString(), d / "telaio");
  EXPECT_EQ(TxtFo()->text().toStdString(), d / "nuovo.out");
  EXPECT_EQ(s.Tipo, "");  // a new input path
}

TEST_F(Finestra, EsciEChiusuraTolgonoLaCartellaTemporanea) {
  prova::Ambiente amb;
  amb.Imposta("TMPDIR", d / "tmp");
  w.reset();
  for (const char* come : {"MNUEsci", "chiusura"}) {
    StatoShell avvio;
    OpzioniDefault(avvio.Opzioni);
    std::string durante;
    QTimer::singleShot(50, [&] {
      for (QWidget* t : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<FormQendrix*>(t);
        if (!f || !f->isVisible()) continue;
        durante = avvio.DirTemp;
        if (std::string(come) == "MNUEsci")
          f->findChild<QAction*>("MNUEsci")->trigger();
        else
          f->close();
      }
    });
    EXPECT_EQ(MostraFinestra(avvio), 0) << come;
    EXPECT_EQ(fs::path(durante).parent_path(), fs::path(d / "tmp")) << come;
    EXPECT_TRUE(fs::is_empty(d / "tmp")) << come;
  }
  // A folder given by /TEM= is used as it is and stays.
  StatoShell avvio;
  avvio.DirTemp = d / "mia";
  fs::create_directory(avvio.DirTemp);
  QTimer::singleShot(50, [] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible()) t->close();
  });
  EXPECT_EQ(MostraFinestra(avvio), 0);
  EXPECT_TRUE(fs::is_directory(d / "mia"));
}

// A stop request during a run from the window: the run notices it as from the command line
// (whole schemes, then the line that says so), the program ends with 128 + the signal and
// the private temporary folder goes.
TEST_F(Finestra, SegnaleDuranteLaCorsa) {
  w.reset();
  Scrivi(d / "molti.dat", MoltiSchemi(20000));
  StatoShell avvio;
  OpzioniDefault(avvio.Opzioni);
  avvio.FI = d / "molti.dat";
  avvio.FO = d / "molti.out";
  // Another thread sends the signal once the report holds its first 64 KiB.
  testing::internal::CaptureStderr();
  int esito;
  {
    DuranteLaCorsa segnalatore(d / "molti.out", [] { ::kill(::getpid(), SIGTERM); });
    esito = FinestraCon(avvio, d / "tmp", [](FormQendrix& f) {
      f.findChild<QPushButton*>("CmbEseguiCalcolo")->click();
    });
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string riga = "CALCOLO INTERROTTO dal segnale SIGTERM: il report è incompleto";
  EXPECT_EQ(esito, 128 + SIGTERM);
  EXPECT_NE(err.find(riga + "\n"), std::string::npos) << err;
  const std::string report = Leggi(d / "molti.out");
  ASSERT_GT(report.size(), 65536u + riga.size());
  EXPECT_EQ(report.substr(report.size() - riga.size() - 2), "\n" + riga + "\n");
  // Whole schemes only: before the line stands the report of the data file cut after the
  // schemes that were done, as the command line writes it.
  int fatti = 0;
  for (std::size_t p = report.find("SCHEMA DI CARICO N."); p != std::string::npos;
       p = report.find("SCHEMA DI CARICO N.", p + 1))
    ++fatti;
  ASSERT_GT(fatti, 1);
  EXPECT_LT(fatti, 20001);
  CartellaTemp e;
  Scrivi(e / "molti.dat", MoltiSchemi(fatti - 1));
  const prova::EsitoProcesso intero =
      prova::Esegui(QX_EXE, {"/E", "/INP=molti.dat", "/OUT=r.out"}, e.Percorso());
  EXPECT_EQ(intero.stato, 0);
  const auto senzaTesta = [](const std::string& r) {
    return r.substr(r.find('\n', r.find('\n') + 1));  // date and data file path
  };
  EXPECT_EQ(senzaTesta(report.substr(0, report.size() - riga.size() - 1)),
            senzaTesta(Leggi(e / "r.out")));
  EXPECT_TRUE(fs::is_empty(d / "tmp"));
}

// A request while a dialog waits for the user: the dialog is closed as by its close box, and
// the program ends with 128 + the signal; during a run (the program choice) the run ends
// first, without a program, its report untouched.
TEST_F(Finestra, SegnaleConUnDialogoAperto) {
  w.reset();
  for (const bool corsa : {true, false}) {
    SCOPED_TRACE(corsa ? "program choice during a run" : "About box");
    StatoShell avvio;
    OpzioniDefault(avvio.Opzioni);
    avvio.FI = d / "senza_chiave.dat";
    avvio.FO = d / "report.out";
    std::string dialogo;
    Risposte r({[&](QWidget& box) {
      dialogo = box.objectName().toStdString();
      ::raise(SIGHUP);
    }});
    const int esito = FinestraCon(avvio, d / "tmp", [&](FormQendrix& f) {
      if (corsa)
        f.findChild<QPushButton*>("CmbEseguiCalcolo")->click();
      else
        f.MNUAbout_Click();
    });
    EXPECT_EQ(esito, 128 + SIGHUP);
    EXPECT_EQ(r.Aperti(), 1);
    EXPECT_EQ(r.Imprevisti(), 0);  // closed by the window, not by the test's guard
    EXPECT_EQ(dialogo, corsa ? "FormSceltaProgramma" : "formAbout");
    EXPECT_EQ(Leggi(d / "report.out"), "OLD REPORT\n");
    EXPECT_TRUE(fs::is_empty(d / "tmp"));
  }
}

// The executable itself: without a display it says to use /E; /E never needs one, nor the
// window toolkit, which only the window's module brings.
TEST(FinestraEseguibile, SenzaDisplay) {
  CartellaTemp d;
  fs::copy_file(kDatiShell + "portale.dat", d / "portale.dat");
  struct Caso {
    std::vector<std::string> ambiente;
    const char* riga;
  } casi[] = {
      {{}, kTestoSenzaDisplay},
      {{"DISPLAY="}, kTestoSenzaDisplay},
      {{"DISPLAY=:97", "XAUTHORITY=/nonexistent"}, kTestoDisplayNonAperto},
      {{"WAYLAND_DISPLAY=wayland-97", "XDG_RUNTIME_DIR=" + d.Percorso()}, kTestoDisplayNonAperto},
      {{"QT_QPA_PLATFORM=nessuna"}, kTestoDisplayNonAperto},
  };
  const prova::Istantanea prima = prova::Fotografa(d.Percorso());
  for (const auto& c : casi) {
    const prova::EsitoProcesso r =
        prova::Esegui(QX_EXE, {"/INP=portale.dat"}, d.Percorso(), c.ambiente, 20);
    EXPECT_FALSE(r.scaduto);
    EXPECT_EQ(r.stato, 2) << c.ambiente.size();
    EXPECT_EQ(r.err, c.riga);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(prova::Differenze(prima, prova::Fotografa(d.Percorso())), "");
  const prova::EsitoProcesso r =
      prova::Esegui(QX_EXE, {"/E", "/INP=portale.dat", "/OUT=r.out"}, d.Percorso(),
                    {"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"});
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// The window waiting for the user, stopped by each of the three signals: status 128 + the
// signal and no private temporary folder left behind.
TEST(FinestraEseguibile, SegnaleAFinestraInAttesa) {
  for (int segnale : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(segnale);
    CartellaTemp d;
    fs::copy_file(kDatiShell + "portale.dat", d / "portale.dat");
    fs::create_directory(d / "tmp");
    const auto privata = [&] {
      for (const auto& e : fs::directory_iterator(d / "tmp"))
        if (e.path().filename().string().rfind("qendrix", 0) == 0) return true;
      return false;
    };
    // The private folder is made once the window listens for the signals.
    const prova::EsitoProcesso r = prova::EseguiESegnala(
        QX_EXE, {"/INP=portale.dat"}, d.Percorso(),
        {"QT_QPA_PLATFORM=offscreen", "TMPDIR=" + (d / "tmp")}, privata, segnale, 30);
    EXPECT_FALSE(r.scaduto);
    EXPECT_EQ(r.stato, 128 + segnale) << r.err;
    EXPECT_FALSE(privata());
  }
}

TEST(FinestraEseguibile, LaRigaDiComandoNonCaricaLaFinestra) {
  // The libraries the executable loads as it starts: none of the window toolkit.
  const prova::EsitoProcesso librerie =
      prova::Esegui(QX_EXE, {}, ".", {"LD_TRACE_LOADED_OBJECTS=1"});
  EXPECT_NE(librerie.out.find("libc.so"), std::string::npos) << librerie.out;
  EXPECT_EQ(librerie.out.find("Qt"), std::string::npos) << librerie.out;
  // A copy of the executable without the module beside it: the command-line run is whole,
  // the window says it is not there.
  CartellaTemp d;
  fs::copy_file(QX_EXE, d / "qendrix");
  fs::copy_file(kDatiShell + "portale.dat", d / "portale.dat");
  prova::EsitoProcesso r =
      prova::Esegui(d / "qendrix", {"/E", "/INP=portale.dat", "/OUT=r.out"}, d.Percorso());
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(SenzaData(Leggi(d / "r.out")).empty(), false);
  r = prova::Esegui(d / "qendrix", {"/INP=portale.dat"}, d.Percorso(), {"DISPLAY=:97"});
  EXPECT_EQ(r.stato, 2);
  EXPECT_EQ(r.err.rfind(
                std::string(kTestoFinestraMancante) + d.Percorso() + "/" + kNomeModuloFinestra, 0),
            0u)
      << r.err;
  EXPECT_NE(r.err.find("usare /E"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
}  // namespace qx
