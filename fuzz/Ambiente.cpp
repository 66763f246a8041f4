#include "fuzz/Ambiente.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "library/base/Archivi.h"
#include "library/base/FineAnticipata.h"
#include "library/base/LimiteMemoria.h"
#include "shell/Avvio.h"
#include "shell/FileSistema.h"

namespace qx::fuzz {

namespace {

constexpr std::size_t kLimiteMemoriaFuzz = std::size_t{256} << 20;

std::string& CartellaProcesso() {
  static std::string cartella;
  return cartella;
}

pid_t& ProcessoDellaCartella() {
  static pid_t pid = 0;
  return pid;
}

// Only by the process that made the folder: a child forked from it (a death test) shares it.
void RimuoviCartella() {
  std::error_code ec;
  if (!CartellaProcesso().empty() && ProcessoDellaCartella() == ::getpid())
    std::filesystem::remove_all(CartellaProcesso(), ec);
}

// Open file descriptors of the process, counted in /proc/self/fd.
int FileAperti() {
  DIR* d = ::opendir("/proc/self/fd");
  if (!d) return -1;
  int n = 0;
  while (::readdir(d) != nullptr) ++n;
  ::closedir(d);
  return n;
}

// Everything in the private folder but the names in `conserva` goes.
void Svuota(const std::vector<std::string>& conserva) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(Cartella(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    bool resta = false;
    for (const std::string& c : conserva) resta = resta || c == nome;
    std::error_code ec2;
    if (!resta) std::filesystem::remove_all(it->path(), ec2);
  }
}

// With QX_FUZZ_MOSTRA set, each run's status and messages go to standard error, for looking
// at what a corpus reaches (replay it with -runs=0).
bool Mostra() {
  static const bool mostra = std::getenv("QX_FUZZ_MOSTRA") != nullptr;
  return mostra;
}

}  // namespace

const std::string& Cartella() {
  std::string& c = CartellaProcesso();
  if (c.empty()) {
    if (!ImpostaDirTemp(c)) Violazione("impossibile creare la cartella privata");
    // The budget of a run's tables together: one that would take them beyond it is refused as
    // memory the system would not give (status 3), so that a run stays well below the fuzzer's
    // own limit of 2 GB for the whole process (its corpus, the sanitizers' shadow and the rest
    // of the run come on top).
    ImpostaLimiteMemoria(kLimiteMemoriaFuzz);
    ::setenv("TMPDIR", c.c_str(), 1);
    ProcessoDellaCartella() = ::getpid();
    std::atexit(RimuoviCartella);
  }
  return c;
}

std::string InCartella(const std::string& nome) {
  return Cartella() + "/" + nome;
}

void ScriviFile(const std::string& nome, std::string_view testo) {
  FileUscita f;
  if (!f.Apri(InCartella(nome))) Violazione("impossibile scrivere " + nome);
  f.Scrivi(testo);
  if (!f.Chiudi()) Violazione("impossibile scrivere " + nome);
}

void Violazione(const std::string& perche) {
  std::fprintf(stderr, "qendrix fuzz: %s\n", perche.c_str());
  std::fflush(stderr);
  RimuoviCartella();  // abort runs no atexit handler
  std::abort();
}

int EseguiIsolato(MessaggiRegistrati& msg, const std::function<int()>& corpo,
                  const std::vector<std::string>& conserva) {
  const std::string& cartella = Cartella();
  const int aperti = FileAperti();
  const int qui = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (qui < 0 || ::chdir(cartella.c_str()) != 0) Violazione("impossibile entrare in " + cartella);
  // The program's own top level: a fatal end is a message and status 3. Any other exception
  // escaping the program (a refusal of bad data or a temporary file's failure that no driver
  // caught) is a fault of the program, not an end it means.
  const int esito = EseguiProtetto(msg, [&]() -> int {
    try {
      return corpo();
    } catch (const ErroreFatale&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      Violazione(std::string("eccezione non prevista: ") + e.what());
    }
  });
  if (::fchdir(qui) != 0) Violazione("impossibile tornare alla cartella corrente");
  ::close(qui);
  Svuota(conserva);
  if (FileAperti() != aperti) Violazione("la corsa ha lasciato file aperti");
  if (Mostra()) {
    std::fprintf(stderr, "esito %d\n", esito);
    for (const auto& v : msg.voci)
      std::fprintf(stderr, "  %s: %s: %s\n", v.tipo.c_str(), v.titolo.c_str(), v.testo.c_str());
  }
  return esito;
}

namespace {

std::uint64_t Hash(const std::uint8_t* dati, std::size_t n) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (std::size_t i = 0; i < n; ++i) h = (h ^ dati[i]) * 1099511628211ull;
  return h ^ (h >> 29);
}

}  // namespace

char SeparatoreDaByte(const std::uint8_t* dati, std::size_t n) {
  return Hash(dati, n) & 64 ? ',' : '.';
}

OpzioniCalcolo OpzioniDaByte(const std::uint8_t* dati, std::size_t n) {
  const std::uint64_t h = Hash(dati, n);
  OpzioniCalcolo o;
  o.OutRid = h & 1;
  o.CalcRig = h & 2;
  o.SovrCQC = h & 4;
  o.DefEst = h & 8;
  o.DefTag = h & 16;
  o.SistInt = h & 32;
  return o;
}

namespace {

// What one run leaves: its status, its report without the date and time of its header, its
// result tables and its messages.
struct Uscita {
  int esito = 0;
  std::string file;
  std::vector<MessaggiRegistrati::Voce> voci;
};

bool StessiMessaggi(const std::vector<MessaggiRegistrati::Voce>& a,
                    const std::vector<MessaggiRegistrati::Voce>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].tipo != b[i].tipo || a[i].titolo != b[i].titolo || a[i].testo != b[i].testo)
      return false;
  return true;
}

// The data file, then what a run writes into its folder: the report and the result tables.
const std::vector<std::string> kFileCorsa = {"dati.dat",   "dati.out",   "OUTPUT.SPO",
                                             "OUTPUT.TRA", "OUTPUT.PIL", "OUTPUT.AST"};

Uscita Corsa(const OpzioniCalcolo& opzioni, char separatore,
             const std::function<bool(RunProgramma&)>& driver) {
  RunProgramma r;
  r.Opzioni = opzioni;
  r.Separatore = separatore;
  r.FI = InCartella("dati.dat");
  r.FO = InCartella("dati.out");
  r.DirTemp = Cartella();
  Svuota({"dati.dat"});
  Uscita u;
  u.esito = EseguiIsolato(
      r.msg, [&] { return driver(r) ? 0 : 1; }, kFileCorsa);
  for (std::size_t k = 1; k < kFileCorsa.size(); ++k) {
    std::string testo;
    if (!LeggiFileRegolare(InCartella(kFileCorsa[k]), testo)) continue;
    if (k == 1 && testo.rfind("Programma: ", 0) == 0) testo.erase(0, testo.find('\n'));
    u.file += kFileCorsa[k] + ":\n" + testo;
  }
  u.voci = std::move(r.msg.voci);
  return u;
}

}  // namespace

int EseguiProgramma(const std::uint8_t* dati, std::size_t n,
                    const std::function<bool(RunProgramma&)>& driver) {
  ScriviFile("dati.dat", std::string_view(reinterpret_cast<const char*>(dati), n));
  const OpzioniCalcolo opzioni = OpzioniDaByte(dati, n);
  const char separatore = SeparatoreDaByte(dati, n);
  const Uscita u = Corsa(opzioni, separatore, driver);
  if (u.esito == 0 && !u.voci.empty())
    Violazione("una corsa riuscita ha mostrato il messaggio: " + u.voci.front().testo);
  if (u.esito == 3 && (u.voci.size() != 1 || u.voci.front().tipo != "fatale"))
    Violazione("una fine fatale senza il suo solo messaggio");
  // The same data file run again in the same process: nothing of the first run may show.
  const Uscita v = Corsa(opzioni, separatore, driver);
  if (v.esito != u.esito || v.file != u.file || !StessiMessaggi(v.voci, u.voci))
    Violazione("la stessa corsa ripetuta ha dato un altro esito, report, tabella o messaggio");
  Svuota({});
  return u.esito;
}

std::vector<std::string> ArgomentiDaByte(const std::uint8_t* dati, std::size_t n) {
  std::vector<std::string> argomenti;
  std::string corrente;
  for (std::size_t i = 0; i < n; ++i) {
    if (dati[i] == 0) {
      argomenti.push_back(corrente);
      corrente.clear();
    } else {
      corrente.push_back(static_cast<char>(dati[i]));
    }
  }
  if (n > 0) argomenti.push_back(corrente);
  return argomenti;
}

}  // namespace qx::fuzz
