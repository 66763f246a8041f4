// qendrix: analysis of building frames by the matrix stiffness method.
#include <cstdio>
#include <exception>

#include "library/base/ErroreFatale.h"
#include "library/base/Messaggi.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  qx::MessaggiConsole msg;
  try {
    std::fputs("uso: qendrix /E /INP=<file dati> [/OUT=<report>]\n", stderr);
    return 2;
  } catch (const qx::ErroreFatale& e) {
    msg.Fatale(e.Testo());
    return 3;
  } catch (const std::exception& e) {
    msg.Fatale(e.what());
    return 3;
  }
}
