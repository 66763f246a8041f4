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

// The pairs of switches, positive then negative.
constexpr const char* kCoppie[][2] = {{"/OR", "/NOR"}, {"/RIG", "/NRIG"}, {"/S=CQC", "/S=SRSS"},
                                      {"/DE", "/NDE"}, {"/DT", "/NDT"},   {"/SI", "/ST"}};
// The switches with a value, and the program codes in the order they are tested.
constexpr const char* kValori[] = {"/INP=", "/OUT=", "/TEM="};
constexpr const char* kProgrammi[] = {"/PROG=RET", "/PROG=GEN", "/PROG=SPA"};

// The first argument before position `fine` whose upper-cased text (`maiuscoli`) satisfies
// `uguale`, as typed; nullptr when there is none.
template <typename F>
const std::string* Primo(const std::vector<std::string>& argomenti,
                         const std::vector<std::string>& maiuscoli, std::size_t fine, F uguale) {
  for (std::size_t j = 0; j < fine; ++j)
    if (uguale(maiuscoli[j])) return &argomenti[j];
  return nullptr;
}

// Why argument `i` has no effect of its own, "" when it has one.
std::string Ignorato(const std::vector<std::string>& argomenti,
                     const std::vector<std::string>& maiuscoli, std::size_t i) {
  const std::string& a = maiuscoli[i];
  const std::size_t n = argomenti.size();
  const auto uguale_a = [](std::string_view x) {
    return [x](const std::string& b) { return b == x; };
  };
  const auto vale = [](const std::string& chi) { return "ignorato: vale \"" + chi + "\""; };
  for (const char* chiave : kValori) {
    const std::string_view k(chiave);
    if (a.compare(0, k.size(), k) != 0) continue;
    const std::string* primo = Primo(argomenti, maiuscoli, i, [&](const std::string& b) {
      return b.compare(0, k.size(), k) == 0;
    });
    if (!primo) return "";
    if (*primo == argomenti[i]) return "ripetuto";
    return "ignorato: vale il primo, \"" + *primo + "\"";
  }
  // A switch given twice; any other text is ignored however often it stands.
  const bool ripetuto = Primo(argomenti, maiuscoli, i, uguale_a(a)) != nullptr;
  for (const auto& coppia : kCoppie) {
    if (a != coppia[0] && a != coppia[1]) continue;
    if (ripetuto) return "ripetuto";
    if (a == coppia[1]) return "";
    const std::string* negativo = Primo(argomenti, maiuscoli, n, uguale_a(coppia[1]));
    return negativo ? vale(*negativo) : "";
  }
  for (std::size_t k = 0; k < 3; ++k) {
    if (a != kProgrammi[k]) continue;
    if (ripetuto) return "ripetuto";
    // The last code in the order of the test wins.
    for (std::size_t dopo = 2; dopo > k; --dopo)
      if (const std::string* vince = Primo(argomenti, maiuscoli, n, uguale_a(kProgrammi[dopo])))
        return vale(*vince);
    return "";
  }
  if (a == "/E") return ripetuto ? "ripetuto" : "";
  for (const char* chiave : kValori)
    if (a == std::string_view(chiave).substr(0, 4))
      return "ignorato: manca \"=\" (" + std::string(chiave) + "<percorso>)";
  return "ignorato: non è un'opzione riconosciuta";
}

}  // namespace

std::vector<std::string> ArgomentiIgnorati(const std::vector<std::string>& Argomenti) {
  std::vector<std::string> maiuscoli;
  for (const std::string& a : Argomenti) maiuscoli.push_back(Maiuscolo(a));
  std::vector<std::string> righe;
  for (std::size_t i = 0; i < Argomenti.size(); ++i) {
    const std::string motivo = Ignorato(Argomenti, maiuscoli, i);
    if (!motivo.empty()) righe.push_back("Qendrix: argomento \"" + Argomenti[i] + "\" " + motivo);
  }
  return righe;
}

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
  bool* const opzioni[] = {&Opzioni.OutRid, &Opzioni.CalcRig, &Opzioni.SovrCQC,
                           &Opzioni.DefEst, &Opzioni.DefTag,  &Opzioni.SistInt};
  for (std::size_t k = 0; k < 6; ++k) Coppia(Argomenti, *opzioni[k], kCoppie[k][0], kCoppie[k][1]);
  std::string* const valori[] = {&FI, &FO, &DirTemp};
  for (std::size_t k = 0; k < 3; ++k) EstraiValore(kValori[k], *valori[k], Argomenti);
  // Tested in this order: of several codes the last one tested wins.
  for (const char* p : kProgrammi)
    if (Presente(Argomenti, p)) Tipo = std::string_view(p).substr(6);
  if (Presente(Argomenti, "/E")) Esegui = true;
}

}  // namespace qx
