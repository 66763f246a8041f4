// qendrix: analysis of building frames by the matrix stiffness method.
#include <string>
#include <vector>

#include "library/base/Messaggi.h"
#include "library/base/RegolaAllocatore.h"
#include "shell/Avvio.h"
#include "shell/ModuloFinestra.h"

int main(int argc, char** argv) {
  qx::RegolaAllocatore();
  qx::MessaggiConsole msg;
#ifdef QX_FINESTRA
  const qx::Finestra finestra = qx::ApriFinestra;
#else
  const qx::Finestra finestra;
#endif
  // The one place where a fatal end is caught: its message is shown and the status is 3.
  return qx::EseguiProtetto(msg, [&] {
    std::vector<std::string> argomenti;
    for (int i = 1; i < argc; ++i) argomenti.emplace_back(argv[i]);
    return qx::Qendrix(argomenti, msg, finestra);
  });
}
