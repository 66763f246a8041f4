#include "tests/support/Esecuzione.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "library/base/FineAnticipata.h"
#include "tests/support/Report.h"

namespace fs = std::filesystem;

namespace qx::prova {

namespace {

// The number of open file descriptors of the process.
int DescrittoriAperti() {
  int n = 0;
  for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it) ++n;
  return n;
}

// Where the runs' folders go: $TMPDIR when set, else memory (/dev/shm) where the system has it,
// since a run writes and removes several small files; else the temporary folder.
fs::path CartellaDelleCorse() {
  std::error_code e;
  if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", e) &&
      ::access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  return fs::temp_directory_path();
}

// A run's private folder, made afresh and removed with everything in it at the end; the
// current folder while the run goes (whatever way it ends).
class CartellaDiCorsa {
 public:
  CartellaDiCorsa() {
    static int contatore = 0;
    static const fs::path base = CartellaDelleCorse();
    percorso_ =
        base / ("qx_prova_" + std::to_string(::getpid()) + "_" + std::to_string(++contatore));
    fs::remove_all(percorso_);
    fs::create_directories(percorso_);
  }
  ~CartellaDiCorsa() {
    Esci();
    std::error_code e;
    fs::remove_all(percorso_, e);
  }
  CartellaDiCorsa(const CartellaDiCorsa&) = delete;
  CartellaDiCorsa& operator=(const CartellaDiCorsa&) = delete;
  void Entra() {
    prima_ = fs::current_path();
    fs::current_path(percorso_);
  }
  void Esci() {
    std::error_code e;
    if (!prima_.empty()) fs::current_path(prima_, e);
    prima_.clear();
  }
  const fs::path& Percorso() const { return percorso_; }

 private:
  fs::path percorso_, prima_;
};

bool TabellaDeiRisultati(const std::string& nome) {
  return nome == "OUTPUT.SPO" || nome == "OUTPUT.TRA" || nome == "OUTPUT.PIL" ||
         nome == "OUTPUT.AST";
}

}  // namespace

std::string Messaggio(const EsitoProgramma& e) {
  return e.msg.voci.empty() ? e.fatale : e.msg.voci[0].testo;
}

EsitoProgramma EseguiProgramma(const Calcolo& calcola, const std::string& dati,
                               const Corsa& corsa) {
  CartellaDiCorsa cartella;
  const std::string FI = corsa.fileDati.empty() ? "dati.dat" : corsa.fileDati;
  if (corsa.fileDati.empty()) std::ofstream(cartella.Percorso() / FI, std::ios::binary) << dati;
  cartella.Entra();
  const int aperti = DescrittoriAperti();
  EsitoProgramma e;
  e.opz = corsa.opz;
  try {
    const std::string DirTemp =
        corsa.DirTemp.empty() ? cartella.Percorso().string() : corsa.DirTemp;
    e.stato = calcola(e.opz, FI, corsa.report, DirTemp, e.msg) ? 0 : 1;
  } catch (const ErroreFatale& err) {
    e.stato = 3;
    e.fatale = err.Testo();
  } catch (const std::bad_alloc&) {  // memory refused, with the top level's message
    e.stato = 3;
    e.fatale = "Memoria insufficiente per il calcolo: il programma è stato interrotto";
  }
  e.msg.MostraNoteRinviate();  // as the top level does, once the run has ended
  e.fileAperti = DescrittoriAperti() - aperti;
  cartella.Esci();
  e.righe = LeggiRighe((cartella.Percorso() / corsa.report).string());
  for (const auto& voce : fs::directory_iterator(cartella.Percorso())) {
    const std::string nome = voce.path().filename().string();
    if (nome == corsa.report || (corsa.fileDati.empty() && nome == FI)) continue;
    if (TabellaDeiRisultati(nome))
      e.tabelle[nome] = LeggiRighe(voce.path().string());
    else
      e.altri.push_back(nome);
  }
  std::sort(e.altri.begin(), e.altri.end());
  return e;
}

}  // namespace qx::prova
