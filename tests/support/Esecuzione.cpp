/*
 * Runs a calculation inside the test process and turns however it ends into a plain record that
 * tests can compare. EseguiProgramma does one run in a fresh folder, catches the fatal ends and
 * gathers what was written. EseguiSottoIlPicco calls it twice, the second time under a budget
 * worked out from the first, and VerificaSottoIlPicco compares the two records. The current
 * folder, the memory limit and the memory peak belong to the whole process, so runs must follow
 * one another and not overlap.
 */
#include "tests/support/Esecuzione.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "library/base/FineAnticipata.h"
#include "library/base/FineFatale.h"
#include "library/base/LimiteMemoria.h"
#include "tests/support/Report.h"

namespace fs = std::filesystem;

namespace qx::prova {

namespace {

// The number of open file descriptors of the process.
int DescrittoriAperti() {
  // The descriptor that the iteration itself opens may be listed too; it falls in both counts, so
  // it cancels in the difference taken by the caller.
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
    // Chosen once per process: a later change of TMPDIR has no effect. The process number keeps
    // parallel test programs apart, the counter the runs within one of them.
    static const fs::path base = CartellaDelleCorse();
    percorso_ =
        base / ("qx_prova_" + std::to_string(::getpid()) + "_" + std::to_string(++contatore));
    // A folder left behind by an earlier process with the same number would otherwise add its
    // files to this run's results.
    fs::remove_all(percorso_);
    fs::create_directories(percorso_);
  }
  ~CartellaDiCorsa() {
    // The folder must stop being the current one before it is removed. The error codes here and in
    // Esci keep the destructor from throwing while an exception is already unwinding.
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
    // An empty prima_ means not entered or already left, so the destructor's call after an
    // explicit Esci does nothing.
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
  // The unnamed stream closes at the end of this statement, so the text is on file before the
  // driver opens it. A fileDati given by the caller is used as it is, and being opened after
  // Entra, a relative path would be looked up in the private folder.
  if (corsa.fileDati.empty()) std::ofstream(cartella.Percorso() / FI, std::ios::binary) << dati;
  cartella.Entra();
  const int aperti = DescrittoriAperti();
  EsitoProgramma e;
  e.opz = corsa.opz;
  const std::size_t tenuta = MemoriaImpegnata();
  // The limit counts what the process already holds: with 1000 bytes held and a budget of 500 it
  // is set to 1500.
  if (corsa.memoria != 0) ImpostaLimiteMemoria(tenuta + corsa.memoria);
  try {
    const std::string DirTemp =
        corsa.DirTemp.empty() ? cartella.Percorso().string() : corsa.DirTemp;
    e.stato = calcola(e.opz, FI, corsa.report, DirTemp, e.msg) ? 0 : 1;
  } catch (const ErroreFatale& err) {
    e.stato = 3;
    e.fatale = err.Testo();
  } catch (const std::bad_alloc& err) {  // memory refused, with the top level's message
    e.stato = 3;
    e.fatale = TestoFineFatale(err);
  }
  e.msg.MostraNoteRinviate();  // as the top level does, once the run has ended
  if (corsa.memoria != 0) ImpostaLimiteMemoria(0);
  // Signed on purpose: a run that ends with less than it started with gives a negative number
  // instead of wrapping round.
  e.memoriaRimasta = static_cast<long long>(MemoriaImpegnata()) - static_cast<long long>(tenuta);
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
  // A folder is listed in no particular order; sorting lets tests compare the names with a fixed
  // list.
  std::sort(e.altri.begin(), e.altri.end());
  return e;
}

void VerificaSottoIlPicco(const ProvaMemoria& p, const std::string& nota) {
  EXPECT_EQ(p.libera.stato, 0) << Messaggio(p.libera);
  // The limit must lie strictly between the two, so that the refusal comes from the tables
  // together and not from a single one. A run with only one table fails here, since the two
  // figures coincide.
  EXPECT_LT(p.tabella, p.limite);
  EXPECT_LT(p.limite, p.insieme);
  const EsitoProgramma& e = p.limitata;
  EXPECT_EQ(e.stato, 3) << Messaggio(e);
  const std::string memoria =
      "Memoria insufficiente per il calcolo: le tabelle del calcolo richiedono almeno ";
  EXPECT_EQ(e.fatale.rfind(memoria, 0), 0u) << e.fatale;
  EXPECT_TRUE(e.msg.voci.empty());
  EXPECT_EQ(e.memoriaRimasta, 0);
  EXPECT_EQ(p.libera.memoriaRimasta, 0);
  // The message, then the note (its beginning: it may name a folder of the run's own).
  std::vector<std::string> fine;
  // Splits at line ends: for "x\ny" (size 3) a=0, b=1 gives "x", a=2, b=3 gives "y", and a=4 stops
  // the loop.
  for (std::size_t a = 0, b; a <= e.fatale.size(); a = b + 1) {
    b = std::min(e.fatale.find('\n', a), e.fatale.size());
    fine.push_back(e.fatale.substr(a, b - a));
  }
  ASSERT_EQ(fine.size(), nota.empty() ? 1u : 2u) << e.fatale;
  if (!nota.empty()) {
    EXPECT_EQ(fine.back().rfind(nota, 0), 0u) << fine.back();
  }
  ASSERT_GE(e.righe.size(), fine.size());
  // Lines written before the stop: a report of 12 lines ending in a message and a note leaves n =
  // 10. The assertion above keeps this unsigned difference from wrapping, the one below keeps the
  // ranges inside the free run's report.
  const std::size_t n = e.righe.size() - fine.size();
  EXPECT_EQ(
      std::vector<std::string>(e.righe.begin() + static_cast<std::ptrdiff_t>(n), e.righe.end()),
      fine);
  ASSERT_LE(n, p.libera.righe.size());
  const std::vector<std::string> prima = Mascherato(e.righe), intera = Mascherato(p.libera.righe);
  EXPECT_EQ(
      std::vector<std::string>(prima.begin(), prima.begin() + static_cast<std::ptrdiff_t>(n)),
      std::vector<std::string>(intera.begin(), intera.begin() + static_cast<std::ptrdiff_t>(n)));
}

ProvaMemoria EseguiSottoIlPicco(const Calcolo& calcola, const std::string& dati,
                                const Corsa& corsa) {
  ProvaMemoria p;
  const std::size_t tenuta = MemoriaImpegnata();
  AzzeraPiccoMemoria();
  p.libera = EseguiProgramma(calcola, dati, corsa);
  const PiccoMemoria picco = PiccoMemoriaTabelle();
  // Only the joint peak includes what was held before the run, so only it is reduced. With 100
  // held, a joint peak of 1100 and a largest table of 400, the figures are 1000 and 400 and the
  // limit 400 + 300 = 700; EseguiProgramma adds the held bytes back.
  p.insieme = picco.Insieme - tenuta;
  p.tabella = picco.Tabella;
  p.limite = p.tabella + (p.insieme - p.tabella) / 2;
  Corsa c = corsa;
  c.memoria = p.limite;
  p.limitata = EseguiProgramma(calcola, dati, c);
  return p;
}

}  // namespace qx::prova
