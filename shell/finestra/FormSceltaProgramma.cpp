/*
 * Asks which of three frame types to use and hands the answer back as a short code in a line edit
 * that the dialog only borrows. The constructor empties that field and builds the controls;
 * accepting with a choice writes RET, GEN or SPA into it. A field still empty afterwards means
 * that the dialog was cancelled or accepted without a choice.
 */
#include "shell/finestra/FormSceltaProgramma.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/finestra/Cornice.h"
#include "shell/finestra/Disposizione.h"

namespace qx {

FormSceltaProgramma::FormSceltaProgramma(QWidget& Proprietario, QLineEdit& TxtComodo,
                                         const QString& Titolo, const QString& Etichetta)
    : QDialog(&Proprietario, kDialogoFisso), comodo_(TxtComodo) {
  setObjectName("FormSceltaProgramma");
  setWindowTitle(Titolo);
  comodo_.clear();

  auto* frame = new Cornice("Scelta tipologia", this);
  frame->setObjectName("FrmScelta");
  auto* etichetta = new QLabel(Etichetta, frame);
  etichetta->setObjectName("LblSceltaProgramma");
  etichetta->setWordWrap(true);
  // The three buttons share one parent, which makes them exclusive; none is checked at the start.
  OpbRET = new QRadioButton("Telaio a maglie rettangolari", frame);
  OpbRET->setObjectName("OpbRET");
  OpbGEN = new QRadioButton("Telaio piano generico", frame);
  OpbGEN->setObjectName("OpbGEN");
  OpbSPA = new QRadioButton("Telaio spaziale", frame);
  OpbSPA->setObjectName("OpbSPA");
  auto* scelte = new QVBoxLayout(frame);
  for (QWidget* w : std::initializer_list<QWidget*>{etichetta, OpbRET, OpbGEN, OpbSPA})
    scelte->addWidget(w);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("CmbOK");
  ok->setDefault(true);
  auto* annulla = new QPushButton("Annulla", this);
  annulla->setObjectName("CmbAnnulla");
  connect(ok, &QPushButton::clicked, this, [this] { CmbOK_Click(); });
  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
  // Has no parent until addLayout below hands it to the main layout.
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(ok);
  pulsanti->addWidget(annulla);

  auto* tutto = new QVBoxLayout(this);
  tutto->addWidget(frame);
  tutto->addLayout(pulsanti);
  // The designed size, larger where the font needs it.
  setFixedWidth(std::max(Pixel(3225), sizeHint().width()));
  // The wrapped label's height depends on the width, so the width is fixed first and read back
  // here. The height is at least 192 pixels, from 2880 twips.
  setFixedHeight(std::max(Pixel(2880), tutto->totalHeightForWidth(width())));
}

void FormSceltaProgramma::CmbOK_Click() {
  if (OpbRET->isChecked())
    comodo_.setText("RET");
  else if (OpbGEN->isChecked())
    comodo_.setText("GEN");
  else if (OpbSPA->isChecked())
    comodo_.setText("SPA");
  accept();
}

}  // namespace qx
