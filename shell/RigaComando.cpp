#include "shell/RigaComando.h"

#include "library/dati/TestoDati.h"

namespace qx {

namespace {

// True when some argument is the switch `nome` (upper case), in any letter case.
bool Presente(const std::vector<std::string>& argomenti, const char* nome) {
  for (const std::string& a : argomenti)
    if (Maiuscolo(a) == nome) return true;
  return false;
}

// A pair of switches for one option: the positive sets it, the negative (tested after it)
// clears it, so that the negative form wins when both are given.
void Coppia(const std::vector<std::string>& argomenti, bool& opzione, const char* positivo,
            const char* negativo) {
  if (Presente(argomenti, positivo)) opzione = true;
  if (Presente(argomenti, negativo)) opzione = false;
}

}  // namespace

bool EstraiValore(const std::string& Chiave, std::string& Valore,
                  const std::vector<std::string>& Argomenti) {
  const std::string chiave = Maiuscolo(Chiave);
  for (const std::string& a : Argomenti) {
    if (a.size() < chiave.size()) continue;
    if (Maiuscolo(std::string_view(a).substr(0, chiave.size())) != chiave) continue;
    Valore = a.substr(chiave.size());
    return true;
  }
  return false;
}

void LeggiRigaComando(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                      std::string& DirTemp, std::string& Tipo, bool& Esegui,
                      const std::vector<std::string>& Argomenti) {
  Coppia(Argomenti, Opzioni.OutRid, "/OR", "/NOR");
  Coppia(Argomenti, Opzioni.CalcRig, "/RIG", "/NRIG");
  Coppia(Argomenti, Opzioni.SovrCQC, "/S=CQC", "/S=SRSS");
  Coppia(Argomenti, Opzioni.DefEst, "/DE", "/NDE");
  Coppia(Argomenti, Opzioni.DefTag, "/DT", "/NDT");
  Coppia(Argomenti, Opzioni.SistInt, "/SI", "/ST");
  EstraiValore("/INP=", FI, Argomenti);
  EstraiValore("/OUT=", FO, Argomenti);
  EstraiValore("/TEM=", DirTemp, Argomenti);
  // Tested in this order: of several codes the last one tested wins.
  if (Presente(Argomenti, "/PROG=RET")) Tipo = "RET";
  if (Presente(Argomenti, "/PROG=GEN")) Tipo = "GEN";
  if (Presente(Argomenti, "/PROG=SPA")) Tipo = "SPA";
  if (Presente(Argomenti, "/E")) Esegui = true;
}

}  // namespace qx
