#include "shell/finestra/Finestra.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "shell/EseguiCalcolo.h"
#include "shell/FileSistema.h"
#include "shell/finestra/FormQendrix.h"

namespace qx {

namespace {

// While the window system is being opened, Qt's own messages are kept quiet, and its fatal
// end for a display that cannot be opened becomes the one line that says to use /E.
void MessaggiApertura(QtMsgType tipo, const QMessageLogContext&, const QString&) {
  if (tipo != QtFatalMsg) return;
  std::fputs(kTestoDisplayNonAperto, stderr);
  std::fflush(stderr);
  std::_Exit(kEsitoNessunProgramma);
}

}  // namespace

int FinestraQendrix(StatoShell& Stato) {
  // Qt gets the program's name alone: the command line holds the program's own switches.
  static int argc = 1;
  static char nome[] = "qendrix";
  static char* argv[] = {nome, nullptr};
  const QtMessageHandler prima = qInstallMessageHandler(MessaggiApertura);
  QApplication applicazione(argc, argv);
  qInstallMessageHandler(prima);
  // Qt takes the whole locale from the environment; numbers never follow it.
  std::setlocale(LC_NUMERIC, "C");
  return MostraFinestra(Stato);
}

int MostraFinestra(StatoShell& Stato) {
  const bool privata = Stato.DirTemp.empty();
  if (privata) ImpostaDirTemp(Stato.DirTemp);
  int esito;
  {
    FormQendrix finestra(Stato);
    finestra.CompilaFrom(Stato.Opzioni, Stato.FI, Stato.FO);
    finestra.show();
    QApplication::exec();
    esito = finestra.Esito();
  }
  // After a fatal end the temporary files stay for inspection, as from the command line.
  if (privata) RimuoviDirTemp(Stato.DirTemp, esito != kEsitoFatale);
  return esito;
}

}  // namespace qx
