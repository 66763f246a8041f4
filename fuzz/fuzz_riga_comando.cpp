// The command line on fuzzed bytes, split into arguments at NUL bytes: start-up, and with /E
// the whole run. A run goes ahead only when its paths are plain names, which the current
// folder (the private folder during the run) holds; three data files wait there.
#include "fuzz/Ambiente.h"
#include "shell/Avvio.h"
#include "shell/RigaComando.h"

namespace {

constexpr const char* kPortale =
    "DUVARU, portale\n"
    "4, 3, 1, 1\n"
    "0, 0, 111\n0, 3, 000\n4, 3, 000\n4, 0, 111\n"
    "2, 3, 0\n"
    "30000\n"
    "R, 0.3, 0.5\n"
    "T, 1, 2, 1\nT, 2, 3, 1\nT, 3, 4, 1\n"
    "1, 1\n2, 10, 0, 0\n2, 0, -20\n"
    "m=1, 0, 0\n50\n3, 0.35, 3, b\n";
constexpr const char* kSenzaChiave = "portale senza parola chiave\n1, 0, 0, 1\n0, 0, 111\n";

bool NomeSemplice(const std::string& p) {
  return p.find('/') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  qx::StatoShell s;
  const std::vector<std::string> argomenti = qx::fuzz::ArgomentiDaByte(dati, n);
  qx::Avvio(s, argomenti);
  // Every argument without an effect is named in a line of its own, and only such arguments.
  const std::vector<std::string> ignorati = qx::ArgomentiIgnorati(argomenti);
  if (ignorati.size() > argomenti.size())
    qx::fuzz::Violazione("più righe di argomenti ignorati che argomenti");
  for (const std::string& riga : ignorati)
    if (riga.rfind("Qendrix: argomento \"", 0) != 0)
      qx::fuzz::Violazione("una riga di argomento ignorato senza il suo inizio: " + riga);
  // Anything outside the private folder is never touched: a path with a "/" is not run.
  if (!s.Esegui || !NomeSemplice(s.FI) || !NomeSemplice(s.FO) || !NomeSemplice(s.DirTemp)) return 0;
  qx::fuzz::ScriviFile("a.dat", kPortale);
  qx::fuzz::ScriviFile("b.dat", kSenzaChiave);
  qx::fuzz::ScriviFile("v.dat", "");
  qx::MessaggiRegistrati msg;
  const int esito = qx::fuzz::EseguiIsolato(msg, [&] { return qx::EseguiAvviato(s, msg); });
  if (esito == 0 && !msg.voci.empty())
    qx::fuzz::Violazione("una corsa riuscita ha mostrato il messaggio: " + msg.voci.front().testo);
  return 0;
}
