// The terms of use of the program.
#pragma once

#include <QDialog>

namespace qx {

inline constexpr const char* kTitoloLicenza = "Condizioni d'uso";
// UTF-8 text, decoded when the dialog's constructor makes a QString of it; the double newline
// leaves an empty line between the two paragraphs.
inline constexpr const char* kTestoLicenza =
    "Qendrix è fornito così com'è, senza garanzia di alcun tipo, espressa o implicita, "
    "comprese le garanzie di correttezza dei risultati e di idoneità a un uso particolare.\n\n"
    "I risultati del calcolo non sostituiscono il giudizio del progettista: prima di ogni uso "
    "nella progettazione o nella verifica di una struttura devono essere controllati da un "
    "ingegnere qualificato, che ne assume la responsabilità.";

class FormLicenza : public QDialog {
 public:
  // `Proprietario` becomes the Qt parent; a dialog on the stack must go before it.
  explicit FormLicenza(QWidget& Proprietario);
};

}  // namespace qx
