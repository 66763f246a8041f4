#include "library/risultati/TabelleOutput.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "library/base/Archivi.h"
#include "library/formato/FormattaNumero.h"

namespace qx {

namespace {

constexpr std::string_view kCellaVuota = "            ";  // a row that a column did not fill

struct FormaRecord {
  TabellaRisultati TabelleRisultati::*tabella;
  const char* intestazione;  // 48 characters
  int righe;
  // Row label: the pictures of the labels common to every row, then one per row.
  const char* pictNum1;
  const char* pictNum2;  // nullptr when Num2 has no part in the label
  const char* pictRiga[6];
};

const FormaRecord kForme[5] = {
    {},
    {&TabelleRisultati::Spo,
     "      Telaio                   Piano            ",
     1,
     "         ###            ",
     nullptr,
     {"         ###            "}},
    {&TabelleRisultati::Tra,
     "      Estr.1      Estr.2       Piano            ",
     4,
     "         ###",
     "         ###",
     {"         ###        Msin", "         ###        Mdes", "         ###        Vsin",
      "         ###        Vdes"}},
    {&TabelleRisultati::Pil,
     "    Pilastro                   Piano            ",
     4,
     "         ###",
     nullptr,
     {"                     ###        Msup", "                     ###        Minf",
      "                     ###           V", "                     ###           N"}},
    {&TabelleRisultati::Ast,
     "        Asta      Estr.1      Estr.2            ",
     6,
     "         ###",
     "         ###",
     {"         ###          M1", "         ###          M2", "         ###          V1",
      "         ###          V2", "         ###          N1", "         ###          N2"}},
};

void ApriColonna(TabelleRisultati& T) {
  if (T.NCond == 0) {
    for (int k = 1; k <= 4; ++k) {
      TabellaRisultati& tab = T.*kForme[k].tabella;
      tab.righe.assign(1, kForme[k].intestazione);
      tab.colonne.assign(1, 0);
      tab.blocchi.clear();
    }
  }
  ++T.NCond;
  const std::string cella = FormattaNumero("  CondCar ##", T.NCond);
  for (int k = 1; k <= 4; ++k) {
    TabellaRisultati& tab = T.*kForme[k].tabella;
    tab.righe[0] += cella;
    tab.colonne[0] = T.NCond;
  }
  T.conteggio.clear();
}

void Registra(TabelleRisultati& T, int tipo, int Num1, int Num2, int Num3, const double* val) {
  const FormaRecord& f = kForme[tipo];
  if (f.pictNum2 == nullptr) Num2 = 0;  // not part of the identity
  TabellaRisultati& tab = T.*f.tabella;
  const int rango = T.conteggio[{tipo, Num1, Num2, Num3}]++;
  const std::array<int, 4> chiave = {Num1, Num2, Num3, rango};
  auto it = tab.blocchi.find(chiave);
  int primo;
  if (it == tab.blocchi.end()) {
    primo = static_cast<int>(tab.righe.size());
    std::string comune = FormattaNumero(f.pictNum1, Num1);
    if (f.pictNum2) comune += FormattaNumero(f.pictNum2, Num2);
    for (int r = 0; r < f.righe; ++r) {
      tab.righe.push_back(comune + FormattaNumero(f.pictRiga[r], Num3));
      tab.colonne.push_back(0);
    }
    tab.blocchi.emplace(chiave, primo);
  } else {
    primo = it->second;
  }
  for (int r = 0; r < f.righe; ++r) {
    std::string& riga = tab.righe[static_cast<std::size_t>(primo + r)];
    int& colonne = tab.colonne[static_cast<std::size_t>(primo + r)];
    for (; colonne < T.NCond - 1; ++colonne) riga += kCellaVuota;
    riga += FormattaNumero("  ######.###", val[r]);
    colonne = T.NCond;
  }
}

// The table is written whole under a temporary name beside its final one and then renamed,
// so that a table is never left half written or mixed from two runs in one folder.
bool ScriviTabella(const TabelleRisultati& T, const TabellaRisultati& tab, const char* nome) {
  std::string temporaneo = std::string(nome) + ".XXXXXX";
  const int fd = ::mkstemp(temporaneo.data());
  if (fd < 0) return false;
  // The permissions of a file created the ordinary way, not mkstemp's private ones.
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  ::fchmod(fd, 0666 & ~maschera);
  ::close(fd);
  FileUscita out;
  bool ok = out.Apri(temporaneo);
  for (std::size_t r = 0; ok && r < tab.righe.size(); ++r) {
    out.Scrivi(tab.righe[r]);
    for (int c = tab.colonne[r]; c < T.NCond; ++c) out.Scrivi(kCellaVuota);
    out.Riga();
  }
  ok = out.Chiudi() && ok && std::rename(temporaneo.c_str(), nome) == 0;
  if (!ok) std::remove(temporaneo.c_str());
  return ok;
}

constexpr const char* kNomiTabelle[5] = {"", "OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL",
                                         "OUTPUT.AST"};

}  // namespace

bool TabelleOutput(TabelleRisultati& Tab, int Azione, int Num1, int Num2, int Num3, double Val1,
                   double Val2, double Val3, double Val4, double Val5, double Val6) {
  if (Azione == 0) {
    ApriColonna(Tab);
  } else if (Azione >= 1 && Azione <= 4) {
    if (Tab.NCond == 0) return true;  // no column open: nothing to store it in
    const double val[6] = {Val1, Val2, Val3, Val4, Val5, Val6};
    Registra(Tab, Azione, Num1, Num2, Num3, val);
  } else if (Azione == 9) {
    Tab.FileNonScritto.clear();
    for (int k = 1; k <= 4; ++k) {
      const TabellaRisultati& tab = Tab.*kForme[k].tabella;
      if (!ScriviTabella(Tab, tab, kNomiTabelle[k])) {
        Tab.FileNonScritto = kNomiTabelle[k];
        return false;
      }
    }
  }
  return true;
}

void RegistraSpostamenti(TabelleRisultati& Tab, int NTraversi, int NumTelaio,
                         const Vettore& SpostTrav) {
  for (int a = NTraversi; a >= 1; --a)
    TabelleOutput(Tab, 1, NumTelaio, 0, a, 1000 * SpostTrav(a), 0, 0, 0, 0, 0);
}

std::string TabellaSulFile(const std::string& percorso) {
  for (int k = 1; k <= 4; ++k) {
    std::error_code ec;
    if (std::filesystem::equivalent(kNomiTabelle[k], percorso, ec) && !ec) return kNomiTabelle[k];
  }
  return "";
}

std::string TestoTabellaSulFile(const std::string& nomeFile) {
  return "Esecuzione interrotta: la tabella dei risultati " + nomeFile +
         " coincide con il file dati o con il file dei risultati";
}

std::string TestoErroreTabelle(const std::string& nomeFile) {
  return "Esecuzione interrotta: impossibile scrivere la tabella dei risultati " + nomeFile;
}

}  // namespace qx
