/*
 * Builds the licence dialog: a bold title, a read-only text box with the terms, and the Chiudi
 * button at the lower right. The controls are children of the dialog, which deletes them with
 * itself.
 */
#include "shell/finestra/FormLicenza.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "shell/finestra/Disposizione.h"

namespace qx {

FormLicenza::FormLicenza(QWidget& Proprietario) : QDialog(&Proprietario, kDialogoFisso) {
  setObjectName("FormLicenza");
  setWindowTitle("Licenza");
  auto* titolo = new QLabel(kTitoloLicenza, this);
  titolo->setObjectName("LblTitolo");
  QFont grassetto = titolo->font();
  grassetto.setBold(true);
  titolo->setFont(grassetto);
  // Shown, never edited.
  auto* testo = new QPlainTextEdit(kTestoLicenza, this);
  testo->setObjectName("TxtLicenza");
  testo->setReadOnly(true);
  auto* chiudi = new QPushButton("Chiudi", this);
  chiudi->setObjectName("CmbChiudi");
  chiudi->setDefault(true);
  connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
  auto* tutto = new QVBoxLayout(this);
  tutto->addWidget(titolo);
  tutto->addWidget(testo);
  tutto->addWidget(chiudi, 0, Qt::AlignRight);
  // These are pixels, not twips as in Posiziona; terms that do not fit the text box can be
  // scrolled inside it.
  setFixedSize(420, 260);
}

}  // namespace qx
