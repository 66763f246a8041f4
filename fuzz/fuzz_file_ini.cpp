// The ini file on fuzzed bytes: "qendrix.ini" of the private folder read as at start-up.
#include "fuzz/Ambiente.h"
#include "shell/FileIni.h"
#include "shell/Opzioni.h"

namespace {

// A path from the ini file is one line's value: no line end in it, no blank at either end.
void ControllaPercorso(const std::string& p) {
  if (p.find_first_of("\r\n") != std::string::npos)
    qx::fuzz::Violazione("un percorso del file ini contiene un fine riga");
  if (!p.empty() && (p.front() == ' ' || p.back() == ' '))
    qx::fuzz::Violazione("un percorso del file ini non è senza spazi agli estremi");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  qx::fuzz::ScriviFile("qendrix.ini", std::string_view(reinterpret_cast<const char*>(dati), n));
  qx::OpzioniCalcolo o;
  qx::OpzioniDefault(o);
  std::string fi, fo, motivo;
  qx::MessaggiRegistrati msg;
  qx::fuzz::EseguiIsolato(msg, [&] {
    qx::LeggiFileIni(o, fi, fo, qx::fuzz::Cartella(), motivo);
    return 0;
  });
  if (!msg.voci.empty()) qx::fuzz::Violazione("il file ini ha mostrato un messaggio");
  // An ordinary file of a real ini file's size is always read.
  if (!motivo.empty() && n <= qx::kMassimoFileIni)
    qx::fuzz::Violazione("il file ini non è stato letto: " + motivo);
  ControllaPercorso(fi);
  ControllaPercorso(fo);
  return 0;
}
