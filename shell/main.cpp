// qendrix: analysis of building frames by the matrix stiffness method.
#include <string>
#include <vector>

#include "library/base/Messaggi.h"
#include "shell/Avvio.h"

int main(int argc, char** argv) {
  qx::MessaggiConsole msg;
  // The one place where a fatal end is caught: its message is shown and the status is 3.
  return qx::EseguiProtetto(msg, [&] {
    std::vector<std::string> argomenti;
    for (int i = 1; i < argc; ++i) argomenti.emplace_back(argv[i]);
    return qx::Qendrix(argomenti, msg);
  });
}
