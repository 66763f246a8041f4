/*
 * Builds the About box: icon, title, version and description in a grid, with the buttons in a row
 * below. The system information button goes through the message layer passed in, which must
 * outlive the dialog because only a reference is kept.
 */
#include "shell/finestra/formAbout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/finestra/Disposizione.h"
#include "shell/finestra/MessaggiFinestra.h"

namespace qx {

formAbout::formAbout(QWidget& Proprietario, MessaggiFinestra& msg)
    : QDialog(&Proprietario, kDialogoFisso), msg_(msg) {
  setObjectName("formAbout");
  setWindowTitle(QString("Informazioni su ") + kTitoloProgramma);

  auto* immagine = new QLabel(this);
  immagine->setObjectName("picIcon");
  immagine->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  auto* titolo = new QLabel(kTitoloProgramma, this);
  titolo->setObjectName("lblTitle");
  QFont grande = titolo->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.5);
  titolo->setFont(grande);
  auto* versione = new QLabel(QString("Versione ") + kVersione, this);
  versione->setObjectName("lblVersion");
  auto* descrizione = new QLabel(
      "Analisi statica e modale di telai piani e spaziali di edifici con il metodo degli "
      "spostamenti.",
      this);
  descrizione->setObjectName("lblDescription");
  descrizione->setWordWrap(true);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* info = new QPushButton("&System Info...", this);
  info->setObjectName("cmdSysInfo");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(info, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

  auto* griglia = new QGridLayout(this);
  // The icon spans the three text rows and is aligned to the top, so it stays level with the title
  // when the description wraps.
  griglia->addWidget(immagine, 0, 0, 3, 1, Qt::AlignTop);
  griglia->addWidget(titolo, 0, 1);
  griglia->addWidget(versione, 1, 1);
  griglia->addWidget(descrizione, 2, 1);
  // Row 3 is empty and takes the spare height, which keeps the buttons of row 4 at the bottom.
  griglia->setRowStretch(3, 1);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch();
  pulsanti->addWidget(ok);
  pulsanti->addWidget(info);
  griglia->addLayout(pulsanti, 4, 0, 1, 2);
  // The designed 5730 × 3720 twips are 382 × 248 pixels; each side grows on its own if the
  // contents ask for more.
  setFixedSize(std::max(Pixel(5730), sizeHint().width()),
               std::max(Pixel(3720), sizeHint().height()));
}

void formAbout::cmdSysInfo_Click() {
  // The box is a child of the message layer's owner, the main window, not of this dialog, which
  // stays open behind it.
  msg_.Nota(kTitoloProgramma, kTestoInfoSistema);
}

}  // namespace qx
