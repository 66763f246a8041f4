#include "shell/finestra/FormQendrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "library/base/Interruzione.h"
#include "shell/Avvio.h"
#include "shell/ControlloFile.h"
#include "shell/EseguiCalcolo.h"
#include "shell/FileIni.h"
#include "shell/FileSistema.h"
#include "shell/VisualizzaFile.h"
#include "shell/finestra/Cornice.h"
#include "shell/finestra/Disposizione.h"
#include "shell/finestra/FormLicenza.h"
#include "shell/finestra/formAbout.h"

namespace qx {

namespace {

// A path field that selects its whole text when it gains the focus.
class CampoTesto : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // The field is the timer's context object, so a selection still pending is dropped if the field
  // is destroyed first.
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    // After the mouse press that may have brought the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
  }
};

// Swallows what the user gives the program (mouse buttons, keys, the wheel, touches and the
// shortcuts that keys make) while it is installed; everything else passes.
class FiltroInput : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }
};

// The margin between the window's edge and the design's frames and buttons.
constexpr int kMargine = 90;

template <typename T>
T* Controllo(const Disegno& d, QWidget* genitore, const char* nome, const char* testo, int x, int y,
             int l, int a) {
  T* w = new T(QString::fromUtf8(testo), genitore);
  w->setObjectName(nome);
  d.Posiziona(w, x, y, l, a);
  return w;
}

Cornice* CreaCornice(const Disegno& d, QWidget* genitore, const char* nome, const char* testo,
                     int x, int y, int l, int a) {
  auto* f = new Cornice(QString::fromUtf8(testo), genitore);
  f->setObjectName(nome);
  d.Posiziona(f, x, y, l, a, false);
  return f;
}

QLineEdit* Campo(const Disegno& d, QWidget* genitore, const char* nome, int x, int y, int l,
                 int a) {
  auto* t = new CampoTesto(genitore);
  t->setObjectName(nome);
  d.Posiziona(t, x, y, l, a, false);
  return t;
}

}  // namespace

FormQendrix::FormQendrix(StatoShell& Stato)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      stato_(Stato) {
  setObjectName("FormQendrix");
  setWindowTitle(kTitoloFinestra);
  CreaControlli();
  CreaMenu();
  msg_ = std::make_unique<MessaggiFinestra>(*this, *TxtComodo);
  msg_->ImpostaLingua(stato_.Lingua.Locale());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FormQendrix::CreaControlli() {
  // The design drawn at the scale of the window's font (the user's), inside a margin.
  const Disegno d(font());
  auto* area = new QWidget(this);
  setCentralWidget(area);
  auto* pagina = new QWidget(area);
  const int margine = d.Pixel(kMargine);
  pagina->setGeometry(margine, margine, d.Pixel(5910), d.Pixel(3525));
  area->setFixedSize(pagina->width() + 2 * margine, pagina->height() + 2 * margine);

  QGroupBox* f = CreaCornice(d, pagina, "FrmFile", "", 0, 0, 5892, 972);
  auto* etichetta = Controllo<QLabel>(d, f, "LblFi", "File di input", 120, 240, 852, 252);
  fi_.campo = Campo(d, f, "TxtFi", 1080, 240, 3852, 288);
  Affianca(etichetta, fi_.campo);
  auto* sfoglia_fi = Controllo<QPushButton>(d, f, "CmbSfogliaFi", "Sfoglia", 5040, 240, 732, 252);
  etichetta = Controllo<QLabel>(d, f, "Lblfo", "File di output", 120, 600, 972, 252);
  fo_.campo = Campo(d, f, "TxtFo", 1080, 600, 3852, 288);
  Affianca(etichetta, fo_.campo);
  auto* sfoglia_fo = Controllo<QPushButton>(d, f, "CmbSfogliaFo", "Sfoglia", 5040, 600, 732, 252);

  f = CreaCornice(d, pagina, "FrmModaOper", "Modalità operative", 0, 1080, 2892, 972);
  ChbDefEst =
      Controllo<QCheckBox>(d, f, "ChbDefEst", "Deformabilità estensionale", 120, 240, 2652, 252);
  ChbDefTag =
      Controllo<QCheckBox>(d, f, "ChbDefTag", "Deformabilità a taglio", 120, 600, 2652, 252);

  f = CreaCornice(d, pagina, "FrmOpzioniOutput", "Opzioni di output", 3000, 1080, 2892, 612);
  ChbStampaRig =
      Controllo<QCheckBox>(d, f, "ChbStampaRig", "Stampa rigidezza", 120, 240, 2652, 192);

  f = CreaCornice(d, pagina, "FrmSovrMod", "Analisi Modale", 3000, 1800, 2892, 1212);
  OpbSRSS = Controllo<QRadioButton>(d, f, "OpbSRSS", "SRSS", 120, 240, 2652, 192);
  OpbCQC = Controllo<QRadioButton>(d, f, "OpbCQC", "CQC", 120, 480, 2652, 252);
  ChbOutRid = Controllo<QCheckBox>(d, f, "ChbOutRid", "Output ridotto", 120, 840, 2652, 192);
  OpbSRSS->setChecked(true);

  f = CreaCornice(d, pagina, "FrmSM", "Sistema di misura", 0, 2160, 2892, 852);
  OpbSI = Controllo<QRadioButton>(d, f, "OpbSI", "Sistema Internazionale", 120, 240, 2652, 252);
  OpbST = Controllo<QRadioButton>(d, f, "OpbST", "Sistema tecnico", 120, 480, 2652, 252);
  OpbSI->setChecked(true);

  CmbMostraInput =
      Controllo<QPushButton>(d, pagina, "CmbMostraInput", "Mostra Input", 0, 3120, 1452, 372);
  CmbEseguiCalcolo = Controllo<QPushButton>(d, pagina, "CmbEseguiCalcolo", "Esegui calcolo", 1560,
                                            3120, 2772, 372);
  CmbMostraOutput =
      Controllo<QPushButton>(d, pagina, "CmbMostraOutput", "Mostra Output", 4440, 3120, 1452, 372);
  // Below the visible area: it only carries the code of the program-choice dialog.
  TxtComodo = Campo(d, pagina, "TxtComodo", 720, 4080, 3612, 288);
  TxtComodo->hide();
  for (QWidget* c : pagina->findChildren<Cornice*>()) Distanzia(c);
  Distanzia(pagina);

  connect(CmbEseguiCalcolo, &QPushButton::clicked, this, [this] { CmbEseguiCalcolo_Click(); });
  connect(sfoglia_fi, &QPushButton::clicked, this, [this] { CmbSfogliaFi_Click(); });
  connect(sfoglia_fo, &QPushButton::clicked, this, [this] { CmbSfogliaFo_Click(); });
  connect(CmbMostraInput, &QPushButton::clicked, this, [this] { CmbMostraInput_Click(); });
  connect(CmbMostraOutput, &QPushButton::clicked, this, [this] { CmbMostraOutput_Click(); });
  // Any change of the input path, typed or set, forgets the program of the earlier file, and
  // a derived report name follows it.
  connect(fi_.campo, &QLineEdit::textChanged, this, [this] {
    stato_.Tipo.clear();
    if (foDerivato_) DerivaOutput();
  });
  // A name typed in the output field is the user's own.
  connect(fo_.campo, &QLineEdit::textEdited, this, [this] { foDerivato_ = false; });
}

void FormQendrix::CreaMenu() {
  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("MNUFile");
  QAction* a =
      file->addAction("&Modifica file di inizializazione", this, [this] { MNUinizial_Click(); });
  a->setObjectName("MNUinizial");
  a = file->addAction("&Esci", this, [this] { MNUEsci_Click(); });
  a->setObjectName("MNUEsci");
  QMenu* aiuto = menuBar()->addMenu("&?");
  aiuto->setObjectName("HelpMNU");
  a = aiuto->addAction("&Licenza", this, [this] { MNULicenza_Click(); });
  a->setObjectName("MNULicenza");
  a = aiuto->addAction("&Documentazione", this, [this] { MNUDocumentazione_Click(); });
  a->setObjectName("MNUDocumentazione");
  a = aiuto->addAction("&Infotmazioni su Qendrix", this, [this] { MNUAbout_Click(); });
  a->setObjectName("MNUAbout");
}

// Keeps the original bytes beside the decoded text. Both are needed: a byte that is not valid in
// the file name encoding is lost in decoding and could not be rebuilt from the text.
void FormQendrix::MostraPercorso(CampoPercorso& c, const std::string& percorso) {
  c.percorso = percorso;
  c.mostrato = QFile::decodeName(QByteArray::fromStdString(percorso));
  c.campo->setText(c.mostrato);
}

// The comparison is with the text last set by MostraPercorso, not with an edit flag: a text
// changed and then typed back gives the stored bytes again. Any other text, including a name
// chosen in Sfoglia, is encoded afresh.
std::string FormQendrix::PercorsoDi(const CampoPercorso& c) {
  const QString testo = c.campo->text();
  return testo == c.mostrato ? c.percorso : QFile::encodeName(testo).toStdString();
}

void FormQendrix::CompilaFrom(const OpzioniCalcolo& Opzioni, const std::string& FI,
                              const std::string& FO) {
  ChbOutRid->setChecked(Opzioni.OutRid);
  ChbStampaRig->setChecked(Opzioni.CalcRig);
  ChbDefEst->setChecked(Opzioni.DefEst);
  ChbDefTag->setChecked(Opzioni.DefTag);
  (Opzioni.SovrCQC ? OpbCQC : OpbSRSS)->setChecked(true);
  (Opzioni.SistInt ? OpbSI : OpbST)->setChecked(true);
  // A program code given at start-up survives the change of the input path.
  const std::string tipo = stato_.Tipo;
  foDerivato_ = false;
  MostraPercorso(fi_, FI);
  stato_.Tipo = tipo;
  MostraPercorso(fo_, FO);
}

void FormQendrix::AvvisaFileIni() {
  if (stato_.MotivoIni.empty()) return;
  msg_->Avviso(kTitoloErroreIni,
               TestoErroreIni(PercorsoFileIni(stato_.PathProgramma), stato_.MotivoIni, false));
}

// One flag stands for each radio pair: SovrCQC false means SRSS, SistInt false means the technical
// system. The paths are taken without any check that they are filled in or exist.
void FormQendrix::LeggiOpzioniForm(OpzioniCalcolo& Opzioni, std::string& FI,
                                   std::string& FO) const {
  Opzioni.OutRid = ChbOutRid->isChecked();
  Opzioni.CalcRig = ChbStampaRig->isChecked();
  Opzioni.SovrCQC = OpbCQC->isChecked();
  Opzioni.DefEst = ChbDefEst->isChecked();
  Opzioni.DefTag = ChbDefTag->isChecked();
  Opzioni.SistInt = OpbSI->isChecked();
  FI = PercorsoDi(fi_);
  FO = PercorsoDi(fo_);
}

void FormQendrix::AbilitaPulsanti(bool Abilitati) {
  for (QPushButton* b : {CmbEseguiCalcolo, CmbMostraInput, CmbMostraOutput})
    b->setEnabled(Abilitati);
}

void FormQendrix::DerivaOutput() {
  const std::string fi = PercorsoDi(fi_);
  std::string fo;
  if (!fi.empty()) NomeFileOutput(fi, fo);
  MostraPercorso(fo_, fo);
}

void FormQendrix::ScartaInputRicevuto() {
  FiltroInput filtro;
  QCoreApplication::instance()->installEventFilter(&filtro);
  // The first pass turns what the window system holds into the widgets' events, the second
  // delivers what the first one posted.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&filtro);
}

void FormQendrix::CmbEseguiCalcolo_Click() {
  // The disabled button gives up the focus: it gets it back afterwards.
  const QPointer<QWidget> fuoco = QApplication::focusWidget();
  AbilitaPulsanti(false);
  inCorso_ = true;
  // The run holds the window: the greyed buttons and the busy cursor are shown before it
  // starts, and stay as they are until it ends.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  LeggiOpzioniForm(stato_.Opzioni, stato_.FI, stato_.FO);
  const bool derivato = PercorsoDi(fo_).empty() || foDerivato_;
  const int esito = EseguiProtetto(*msg_, [this] {
    return EseguiInterrompibile(stato_.Opzioni, stato_.FI, stato_.FO, stato_.DirTemp, stato_.Tipo,
                                stato_.Separatore, *msg_);
  });
  inCorso_ = false;
  // A click on "Esegui calcolo" made meanwhile would start the run again over its report.
  // A close box pressed meanwhile closes the window now.
  ScartaInputRicevuto();
  // A report name derived from the input is shown for the next runs, and follows the input.
  if (PercorsoDi(fo_) != stato_.FO) MostraPercorso(fo_, stato_.FO);
  foDerivato_ = derivato && !stato_.FO.empty();
  QApplication::restoreOverrideCursor();
  AbilitaPulsanti(true);
  if (fuoco && isVisible()) fuoco->setFocus();
  // After the fatal message, or a stop request, the program ends.
  if (esito == kEsitoFatale || esito > kEsitoSegnale) Termina(esito);
}

// Called from the signal notifier in MostraFinestra, which has already emptied the pipe; the
// signal number therefore comes from SegnaleRicevuto, and 0 means that there is nothing to do.
void FormQendrix::Interrompi() {
  const int segnale = SegnaleRicevuto();
  if (segnale == 0) return;
  // The boxes and dialogs open (of a run or not) give their answer to a close: nothing waits
  // for the user.
  for (QWidget* d = QApplication::activeModalWidget(); d != nullptr;) {
    // Dialogs can be nested, such as the box opened from the About dialog, so they are closed from
    // the innermost outwards. The active one is asked for again after each close, because the
    // pointer to the closed one may no longer be usable.
    d->close();
    QWidget* dopo = QApplication::activeModalWidget();
    if (dopo == d) break;  // it refused to close
    d = dopo;
  }
  // Without a run no other code would pick up the request. SIGTERM, signal 15, gives kEsitoSegnale
  // + 15.
  if (!inCorso_) Termina(kEsitoSegnale + segnale);
}

// The status is stored as well as passed to exit, because MostraFinestra ignores what exec returns
// and reads Esito().
void FormQendrix::Termina(int Esito) {
  esito_ = Esito;
  hide();
  QCoreApplication::exit(Esito);
}

void FormQendrix::Sfoglia(CampoPercorso& c, const char* Filtro) {
  QFileDialog dialogo(this, "Apri");
  // The caption of the filter is shown without its last bracket, which holds the pattern.
  dialogo.setOption(QFileDialog::HideNameFilterDetails);
  dialogo.setNameFilter(QString::fromUtf8(Filtro));
  // An open dialog that also takes the name of a file not yet there.
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setLabelText(QFileDialog::Accept, "Apri");
  dialogo.setLabelText(QFileDialog::Reject, "Annulla");
  dialogo.setLabelText(QFileDialog::LookIn, "Cerca in:");
  dialogo.setLabelText(QFileDialog::FileName, "Nome file:");
  dialogo.setLabelText(QFileDialog::FileType, "Tipo file:");
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
  const QString scelto = dialogo.selectedFiles().front();
  if (scelto.isEmpty()) return;
  // A report chosen by the user is the user's own.
  if (&c == &fo_) foDerivato_ = false;
  c.campo->setText(scelto);
}

// Every file is listed: here the pattern "*.*" would hide the names without a dot.
void FormQendrix::CmbSfogliaFi_Click() {
  // The list shows "File di input per Qendrix (*.*)", while the pattern in force is the "*" of the
  // last bracket.
  Sfoglia(fi_, "File di input per Qendrix (*.*) (*)");
}

void FormQendrix::CmbSfogliaFo_Click() {
  Sfoglia(fo_, "File di output per Qendrix (*.*) (*)");
}

// The path comes from the field, not from `stato_.FI`, so a name just typed is shown without a run
// in between.
void FormQendrix::CmbMostraInput_Click() {
  VisualizzaFile(FileDaVisualizzare::Input, PercorsoDi(fi_), *msg_);
}

void FormQendrix::CmbMostraOutput_Click() {
  VisualizzaFile(FileDaVisualizzare::Output, PercorsoDi(fo_), *msg_);
}

// The program folder comes first, because the path of the ini file is built from that same field.
void FormQendrix::MNUinizial_Click() {
  LeggiDirProgramma(stato_.PathProgramma);
  VisualizzaFile(FileDaVisualizzare::Ini, PercorsoFileIni(stato_.PathProgramma), *msg_);
}

// Leaves `esito_` alone, so a normal exit reports 0.
void FormQendrix::MNUEsci_Click() {
  close();
  QCoreApplication::quit();
}

void FormQendrix::MNULicenza_Click() {
  FormLicenza(*this).exec();
}

void FormQendrix::MNUDocumentazione_Click() {
  msg_->Nota(kTitoloProgramma, kTestoDocumentazione);
}

// The dialog is a temporary that lives until exec returns; it borrows the window's message layer
// for its own box.
void FormQendrix::MNUAbout_Click() {
  formAbout(*this, *msg_).exec();
}

}  // namespace qx
