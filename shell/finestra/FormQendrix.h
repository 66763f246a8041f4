// The main window: the two paths, the six run options, the run and the viewers of the input,
// the output and the ini file, the menus and their dialogs.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "library/base/OpzioniCalcolo.h"
#include "shell/StatoShell.h"
#include "shell/finestra/MessaggiFinestra.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qx {

inline constexpr const char* kTitoloFinestra = "Qendrix (versione beta)";
inline constexpr const char* kTestoDocumentazione =
    "L'help in linea non è disponibile in questa versione del programma. Riferirsi alla pagina "
    "di manuale (man qendrix) e al file README.md";

class FormQendrix : public QMainWindow {
 public:
  // The window works on `Stato` (options, paths, temporary folder, program code) for the
  // life of the process.
  explicit FormQendrix(StatoShell& Stato);

  // Copies the options and paths into the controls; the program code survives the change of
  // the input path.
  void CompilaFrom(const OpzioniCalcolo& Opzioni, const std::string& FI, const std::string& FO);
  // Copies the controls into the options and the two paths, as they are shown.
  void LeggiOpzioniForm(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO) const;
  // At start-up, once the window shows: the message of an ini file that could not be read,
  // whose settings are then missing from the controls.
  void AvvisaFileIni();
  // The exit status of the program once the window is done: kEsitoFatale after a run that
  // ended on a fatal message, kEsitoSegnale + the signal after a stop request, else 0.
  int Esito() const { return esito_; }
  // A stop request (SIGINT, SIGTERM, SIGHUP) seen by the window's event loop: the dialogs
  // open are closed; during a run, the run notices the request at its next step and the
  // program then ends (CmbEseguiCalcolo_Click); without a run the program ends at once.
  void Interrompi();

  void CmbEseguiCalcolo_Click();
  void CmbSfogliaFi_Click();
  void CmbSfogliaFo_Click();
  void CmbMostraInput_Click();
  void CmbMostraOutput_Click();
  void MNUinizial_Click();
  void MNUEsci_Click();
  void MNULicenza_Click();
  void MNUDocumentazione_Click();
  void MNUAbout_Click();

 private:
  // A path field: shows a path and gives back its bytes exactly while its text is not
  // edited (a path need not be valid UTF-8).
  struct CampoPercorso {
    QLineEdit* campo = nullptr;
    std::string percorso;
    QString mostrato;
  };
  static void MostraPercorso(CampoPercorso& c, const std::string& percorso);
  static std::string PercorsoDi(const CampoPercorso& c);
  void CreaControlli();
  void CreaMenu();
  void Sfoglia(CampoPercorso& c, const char* Filtro);
  void AbilitaPulsanti(bool Abilitati);
  // The report name derived from the input path, shown while the user has chosen none.
  void DerivaOutput();
  // What the user gave the window while a run held it (clicks, keys) is dropped: it was
  // meant for a window that could not answer.
  static void ScartaInputRicevuto();
  // Ends the window's event loop with the exit status `Esito`.
  void Termina(int Esito);

  StatoShell& stato_;
  int esito_ = 0;
  bool inCorso_ = false;  // a run from the button is going on
  CampoPercorso fi_, fo_;
  // The output field holds the name derived from the input, not one the user chose or typed:
  // it follows the input.
  bool foDerivato_ = false;
  QCheckBox* ChbDefEst;
  QCheckBox* ChbDefTag;
  QCheckBox* ChbStampaRig;
  QCheckBox* ChbOutRid;
  QRadioButton* OpbSRSS;
  QRadioButton* OpbCQC;
  QRadioButton* OpbSI;
  QRadioButton* OpbST;
  QPushButton* CmbMostraInput;
  QPushButton* CmbEseguiCalcolo;
  QPushButton* CmbMostraOutput;
  QLineEdit* TxtComodo;
  std::unique_ptr<MessaggiFinestra> msg_;
};

}  // namespace qx
