#include "library/risultati/TabelleOutput.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    for (int k = 1; k <= 4; ++k) T.*kForme[k].tabella = TabellaRisultati();
  }
  ++T.NCond;
  for (int k = 1; k <= 4; ++k) {
    TabellaRisultati& tab = T.*kForme[k].tabella;
    // A column receives as a rule the records of the one before it: room for its rows.
    const std::size_t righe = tab.record.size() * static_cast<std::size_t>(kForme[k].righe);
    tab.valori.emplace_back().reserve(righe);
    tab.pieni.emplace_back().reserve(righe);
  }
}

// The labels are 16-bit numbers, the rank below 65536.
std::uint64_t Chiave(int Num1, int Num2, int Num3, int rango) {
  auto u = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
  return u(Num1) << 48 | u(Num2) << 32 | u(Num3) << 16 | u(rango);
}

void Registra(TabelleRisultati& T, int tipo, int Num1, int Num2, int Num3, const double* val) {
  const FormaRecord& f = kForme[tipo];
  if (f.pictNum2 == nullptr) Num2 = 0;  // not part of the identity
  TabellaRisultati& tab = T.*f.tabella;
  // The first record of these labels that this column has not filled yet, else a new one.
  int primo = -1;
  for (int rango = 0; primo < 0; ++rango) {
    auto [it, nuovo] = tab.blocchi.try_emplace(Chiave(Num1, Num2, Num3, rango),
                                               TabellaRisultati::Blocco{0, T.NCond});
    if (nuovo) {
      it->second.primo = static_cast<int>(tab.record.size()) * f.righe;
      tab.record.push_back({static_cast<std::int16_t>(Num1), static_cast<std::int16_t>(Num2),
                            static_cast<std::int16_t>(Num3)});
      primo = it->second.primo;
    } else if (it->second.colonna != T.NCond) {
      it->second.colonna = T.NCond;
      primo = it->second.primo;
    }
  }
  std::vector<double>& valori = tab.valori.back();
  std::vector<char>& pieni = tab.pieni.back();
  const std::size_t fine = static_cast<std::size_t>(primo + f.righe);
  if (valori.size() < fine) {
    valori.resize(fine, 0.0);
    pieni.resize(fine, 0);
  }
  if (T.SenzaValori) return;
  for (int r = 0; r < f.righe; ++r) {
    valori[static_cast<std::size_t>(primo + r)] = val[r];
    pieni[static_cast<std::size_t>(primo + r)] = 1;
  }
}

// The table is written whole under a temporary name beside its final one, `temporaneo`,
// which the caller renames into place. On a failure nothing is left behind and `errore`
// receives the system's error number.
bool ScriviTabella(const TabelleRisultati& T, int tipo, const char* nome, std::string& temporaneo,
                   CampiTraboccati& traboccati, int& errore) {
  const TabellaRisultati& tab = T.*kForme[tipo].tabella;
  temporaneo = std::string(nome) + ".XXXXXX";
  const int fd = ::mkstemp(temporaneo.data());
  if (fd < 0) {
    errore = errno;
    temporaneo.clear();
    return false;
  }
  // The permissions of a file created the ordinary way, not mkstemp's private ones.
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  ::fchmod(fd, 0666 & ~maschera);
  ::close(fd);
  FileUscita out;
  bool ok = out.Apri(temporaneo);
  errore = ok ? 0 : errno;
  const FormaRecord& f = kForme[tipo];
  std::string riga = f.intestazione;
  for (int c = 1; c <= T.NCond; ++c) FormattaNumero(riga, kModello<"  CondCar ##">, c);
  if (ok && T.NCond > 0) out.Riga(riga);  // no column opened: no header row either
  const std::size_t n = static_cast<std::size_t>(f.righe);
  for (std::size_t r = 0; ok && r < tab.record.size() * n; ++r) {
    const TabellaRisultati::Record& x = tab.record[r / n];
    riga.clear();
    FormattaNumero(riga, f.pictNum1, x.Num1);
    if (f.pictNum2) FormattaNumero(riga, f.pictNum2, x.Num2);
    FormattaNumero(riga, f.pictRiga[r % n], x.Num3);
    for (int c = 0; c < T.NCond; ++c) {
      const std::size_t col = static_cast<std::size_t>(c);
      if (col < tab.valori.size() && r < tab.pieni[col].size() && tab.pieni[col][r])
        FormattaNumero(riga, kModello<"  ######.###">, tab.valori[col][r], traboccati);
      else
        riga += kCellaVuota;
    }
    out.Riga(riga);
  }
  if (!out.Chiudi() && ok) {
    ok = false;
    errore = out.ErroreSistema();
  }
  if (!ok) {
    std::remove(temporaneo.c_str());
    temporaneo.clear();
  }
  return ok;
}

constexpr const char* kNomiTabelle[5] = {"", "OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL",
                                         "OUTPUT.AST"};

// The four tables as one set: each written whole under its temporary name, then, when all
// four are, each renamed into place. A table that cannot be written leaves the folder's
// tables as they were; so does a name taken by a folder, which no file can be renamed over.
bool ScriviTabelle(TabelleRisultati& Tab) {
  Tab.FileNonScritto.clear();
  Tab.ErroreNonScritto = 0;
  Tab.Traboccati = {};
  std::string temporanei[5];
  auto fallisce = [&](int k, int errore) {
    for (const std::string& t : temporanei)
      if (!t.empty()) std::remove(t.c_str());
    Tab.FileNonScritto = kNomiTabelle[k];
    Tab.ErroreNonScritto = errore;
    return false;
  };
  for (int k = 1; k <= 4; ++k)
    if (!ScriviTabella(Tab, k, kNomiTabelle[k], temporanei[k], Tab.Traboccati,
                       Tab.ErroreNonScritto))
      return fallisce(k, Tab.ErroreNonScritto);
  for (int k = 1; k <= 4; ++k) {
    struct stat st;
    if (::lstat(kNomiTabelle[k], &st) == 0 && S_ISDIR(st.st_mode)) return fallisce(k, EISDIR);
  }
  for (int k = 1; k <= 4; ++k) {
    if (std::rename(temporanei[k].c_str(), kNomiTabelle[k]) != 0) return fallisce(k, errno);
    temporanei[k].clear();
  }
  Tab.Scritte = true;
  return true;
}

}  // namespace

bool TabelleOutput(TabelleRisultati& Tab, int Azione, const RecordTabella& R) {
  if (Azione == 0) {
    ApriColonna(Tab);
  } else if (Azione >= 1 && Azione <= 4) {
    if (Tab.NCond == 0) return true;  // no column open: nothing to store it in
    Registra(Tab, Azione, R.Num1, R.Num2, R.Num3, R.Val.data());
  } else if (Azione == 9) {
    return ScriviTabelle(Tab);
  }
  return true;
}

void RegistraSpostamenti(TabelleRisultati& Tab, int NTraversi, int NumTelaio,
                         const Vettore& SpostTrav) {
  for (int a = NTraversi; a >= 1; --a)
    TabelleOutput(Tab, 1, {NumTelaio, 0, a, {1000 * SpostTrav(a), 0, 0, 0, 0, 0}});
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

namespace {

std::string CartellaCorrente() {
  std::error_code ec;
  const std::string cartella = std::filesystem::current_path(ec).string();
  return ec ? std::string(".") : cartella;
}

}  // namespace

std::string TestoErroreTabelle(const std::string& nomeFile, const std::string& motivo) {
  return "Esecuzione interrotta: impossibile scrivere la tabella dei risultati " + nomeFile +
         " nella cartella \"" + CartellaCorrente() + "\" (" + motivo + ")";
}

std::string TestoTabelleNonScritte() {
  return "Le tabelle dei risultati di questo calcolo non sono state scritte: OUTPUT.SPO, "
         "OUTPUT.TRA, OUTPUT.PIL e OUTPUT.AST nella cartella \"" +
         CartellaCorrente() + "\", se ci sono, sono di un calcolo precedente";
}

std::string TestoAttesaTabelle() {
  return "La cartella \"" + CartellaCorrente() +
         "\" è riservata a un altro calcolo: le tabelle dei risultati saranno scritte appena "
         "sarà libera";
}

}  // namespace qx
