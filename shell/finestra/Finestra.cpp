#include "shell/finestra/Finestra.h"

#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "library/base/Interruzione.h"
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

bool CaricaTraduzioniQt() {
  auto* traduzioni = new QTranslator(QCoreApplication::instance());
  if (!traduzioni->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduzioni;
    return false;
  }
  QCoreApplication::installTranslator(traduzioni);
  return true;
}

int FinestraQendrix(StatoShell& Stato) {
  // Qt gets the program's name alone: the command line holds the program's own switches.
  static int argc = 1;
  static char nome[] = "qendrix";
  static char* argv[] = {nome, nullptr};
  const QtMessageHandler prima = qInstallMessageHandler(MessaggiApertura);
  QApplication applicazione(argc, argv);
  qInstallMessageHandler(prima);
  CaricaTraduzioniQt();
  // Qt takes the whole locale from the environment; numbers never follow it.
  std::setlocale(LC_NUMERIC, "C");
  return MostraFinestra(Stato);
}

int MostraFinestra(StatoShell& Stato) {
  // SIGINT, SIGTERM and SIGHUP stop a run from the window as they stop one from the command
  // line; the window, between runs, sees them through the pipe that the handler writes to.
  const int avviso = ApriAvvisoInterruzione();
  InstallaGestoriInterruzione();
  const bool privata = Stato.DirTemp.empty();
  if (privata) ImpostaDirTemp(Stato.DirTemp);
  int esito;
  {
    FormQendrix finestra(Stato);
    std::unique_ptr<QSocketNotifier> segnali;
    if (avviso >= 0) {
      segnali = std::make_unique<QSocketNotifier>(avviso, QSocketNotifier::Read);
      QObject::connect(segnali.get(), &QSocketNotifier::activated, [&finestra, avviso] {
        char byte[16];
        while (::read(avviso, byte, sizeof byte) > 0) {
        }
        finestra.Interrompi();
      });
    }
    finestra.CompilaFrom(Stato.Opzioni, Stato.FI, Stato.FO);
    finestra.show();
    QTimer::singleShot(0, &finestra, [&finestra] { finestra.AvvisaFileIni(); });
    QApplication::exec();
    esito = finestra.Esito();
  }
  // A request that came as the window closed still ends the program with its status.
  if (esito == 0 && SegnaleRicevuto() != 0) esito = kEsitoSegnale + SegnaleRicevuto();
  // After a fatal end the temporary files stay for inspection, as from the command line.
  if (privata) RimuoviDirTemp(Stato.DirTemp, esito != kEsitoFatale);
  return esito;
}

}  // namespace qx
