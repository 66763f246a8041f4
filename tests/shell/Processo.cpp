#include "Processo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace qx::prova {

// Holds an exclusive lock on the folder for as long as the descriptor is open. LOCK_NB makes a
// folder already locked fail the test at once instead of hanging it, and O_CLOEXEC keeps programs
// started meanwhile from inheriting the descriptor and with it the lock.
CartellaTenuta::CartellaTenuta(const std::string& cartella)
    : fd_(::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  EXPECT_GE(fd_, 0) << cartella;
  EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0) << cartella;
}

// Closing the descriptor drops the lock; the -1 makes a second call do nothing.
void CartellaTenuta::Libera() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

CartellaTemp::CartellaTemp() {
  // mkdtemp writes the name it chose over the X's, so this must be a writable array.
  char modello[] = "/tmp/qx-test-shell-XXXXXX";
  if (!::mkdtemp(modello)) throw std::runtime_error("mkdtemp");
  percorso_ = modello;
}

CartellaTemp::~CartellaTemp() {
  std::error_code ec;
  // Read-only files and folders made by a test must not stop the clean-up.
  for (auto it = std::filesystem::recursive_directory_iterator(percorso_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Changing permissions follows links, and the target may lie outside the folder, so links are
    // skipped. Rights are added before the iterator advances, which lets it enter a folder that
    // was closed to reading.
    if (!it->is_symlink(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(percorso_, ec);
}

EsitoProcesso Esegui(const std::string& exe, const std::vector<std::string>& argomenti,
                     const std::string& cartella, const std::vector<std::string>& ambiente,
                     int limite_secondi) {
  // A null condition means that no signal is sent.
  return EseguiESegnala(exe, argomenti, cartella, ambiente, nullptr, 0, limite_secondi);
}

EsitoProcesso EseguiESegnala(const std::string& exe, const std::vector<std::string>& argomenti,
                             const std::string& cartella, const std::vector<std::string>& ambiente,
                             const std::function<bool()>& pronto, int segnale, int limite_secondi) {
  EsitoProcesso r;
  char modello[] = "/tmp/qx-test-io-XXXXXX";
  if (!::mkdtemp(modello)) throw std::runtime_error("mkdtemp");
  const std::string io = modello;
  // Output goes to files and not to pipes: a program that writes a lot cannot block on a full pipe
  // while the parent is only waiting for it.
  const std::string fout = io + "/out", ferr = io + "/err";

  // The environment is built from nothing, so the variables of the test run do not leak in. LC_ALL
  // is C unless the caller gives one.
  std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
  bool locale = false;
  for (const auto& a : ambiente) locale = locale || a.rfind("LC_ALL=", 0) == 0;
  if (!locale) env.push_back("LC_ALL=C");
  env.insert(env.end(), ambiente.begin(), ambiente.end());
  // These arrays point into exe, argomenti and env, so env must be complete before its pointers
  // are taken: a later push_back could move the strings.
  std::vector<char*> argv, envp;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  // The child's standard input is a pipe that nobody writes to. The parent keeps the write end
  // open until the child has ended, so a program that reads waits instead of meeting end of file.
  int tubo[2];
  if (::pipe(tubo) != 0) throw std::runtime_error("pipe");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // The child leaves through _exit, without running the parent's exit handlers or flushing its
    // copied buffers: 126 if files or folder fail, 127 if execve does. A relative exe is resolved
    // after chdir, hence from cartella.
    const int o = ::open(fout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(ferr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0 || ::chdir(cartella.c_str()) != 0) ::_exit(126);
    ::dup2(tubo[0], 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::close(tubo[0]);
    ::close(tubo[1]);
    ::execve(exe.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(tubo[0]);
  const auto scadenza = std::chrono::steady_clock::now() + std::chrono::seconds(limite_secondi);
  int stato = 0;
  bool segnalato = !pronto;
  for (;;) {
    // WNOHANG returns at once, so each turn of about 5 ms can also look at the condition and the
    // deadline.
    const pid_t w = ::waitpid(pid, &stato, WNOHANG);
    if (w == pid) break;
    if (!segnalato && pronto()) {
      ::kill(pid, segnale);
      segnalato = true;
    }
    // The deadline is checked after waitpid, so a child found ended is not counted as late. After
    // SIGKILL the blocking wait collects the child.
    if (std::chrono::steady_clock::now() > scadenza) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &stato, 0);
      r.scaduto = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::close(tubo[1]);
  // A program ended by a signal or by the time limit leaves r.stato at its initial value.
  if (!r.scaduto && WIFEXITED(stato)) r.stato = WEXITSTATUS(stato);
  r.out = Leggi(fout);
  r.err = Leggi(ferr);
  std::error_code ec;
  std::filesystem::remove_all(io, ec);
  return r;
}

// Lines count from 1 and numbers past the end are ignored. Each line comes out with a newline,
// even a last one that had none: "a\nb" with 2 replaced by "x" gives "a\nx\n".
std::string ConRighe(const std::string& testo, const std::map<int, std::string>& righe) {
  std::istringstream in(testo);
  std::string out, r;
  for (int n = 1; std::getline(in, r); ++n) {
    const auto it = righe.find(n);
    out += (it != righe.end() ? it->second : r) + "\n";
  }
  return out;
}

std::vector<std::string> UltimeRighe(const std::string& testo, std::size_t n) {
  std::vector<std::string> righe;
  std::istringstream in(testo);
  for (std::string r; std::getline(in, r);) righe.push_back(r);
  // A text of n lines or fewer is returned whole.
  if (righe.size() > n) righe.erase(righe.begin(), righe.end() - static_cast<std::ptrdiff_t>(n));
  return righe;
}

std::string TabelleNonScritte(const std::string& cartella) {
  return "Le tabelle dei risultati di questo calcolo non sono state scritte: OUTPUT.SPO, "
         "OUTPUT.TRA, OUTPUT.PIL e OUTPUT.AST nella cartella \"" +
         cartella + "\", se ci sono, sono di un calcolo precedente\n";
}

std::string SenzaData(const std::string& report) {
  // Drops the first line. Without a newline find gives npos, npos + 1 wraps to 0 and the whole
  // text is kept.
  return report.substr(report.find('\n') + 1);
}

std::string Leggi(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  // A file that cannot be opened gives this marker, which keeps it distinct from an empty file.
  if (!f) return "<missing>";
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void Scrivi(const std::string& percorso, const std::string& testo) {
  std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
  f << testo;
  if (!f) throw std::runtime_error("cannot write " + percorso);
}

bool Esiste(const std::string& percorso) {
  std::error_code ec;
  // The link itself is looked at, so a link whose target is gone still exists.
  return std::filesystem::exists(std::filesystem::symlink_status(percorso, ec));
}

Istantanea Fotografa(const std::string& cartella, const std::string& escluso) {
  namespace fs = std::filesystem;
  Istantanea r;
  for (const auto& e : fs::recursive_directory_iterator(cartella)) {
    const std::string p = e.path().string();
    // Only this exact path is left out, spelled as the iterator gives it; if it is a folder, its
    // contents are still recorded.
    if (p == escluso) continue;
    struct stat st;
    ::lstat(p.c_str(), &st);
    // The time in nanoseconds reveals a file rewritten with the same bytes. Links are described by
    // lstat and by their target, not by what they lead to.
    std::string v = std::to_string(st.st_mode) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
                    std::to_string(st.st_mtim.tv_nsec) + ":";
    if (e.is_symlink())
      v += fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      v += Leggi(p);
    r[p] = v;
  }
  return r;
}

// An empty result means that the two snapshots are equal; a is the earlier one.
std::string Differenze(const Istantanea& a, const Istantanea& b) {
  std::string r;
  for (const auto& [k, v] : a) {
    auto it = b.find(k);
    if (it == b.end())
      r += "gone: " + k + "\n";
    else if (it->second != v)
      r += "changed: " + k + "\n";
  }
  for (const auto& [k, v] : b)
    if (!a.count(k)) r += "new: " + k + "\n";
  return r;
}

Ambiente::~Ambiente() {
  for (const auto& [nome, valore] : vecchi_) {
    // No value means that the variable was unset, which differs from being set to an empty text.
    if (valore)
      ::setenv(nome.c_str(), valore->c_str(), 1);
    else
      ::unsetenv(nome.c_str());
  }
}

void Ambiente::Imposta(const std::string& nome, const std::optional<std::string>& valore) {
  // Only the first change saves the old value: from 1, setting 2 and then 3 still restores 1.
  if (!vecchi_.count(nome)) {
    const char* v = std::getenv(nome.c_str());
    vecchi_[nome] = v ? std::optional<std::string>(v) : std::nullopt;
  }
  if (valore)
    ::setenv(nome.c_str(), valore->c_str(), 1);
  else
    ::unsetenv(nome.c_str());
}

bool ItalianoPresente() {
  // A separate locale object leaves the locale of the test process as it was.
  const locale_t loc = ::newlocale(LC_ALL_MASK, "it_IT.UTF-8", static_cast<locale_t>(0));
  bool presente = false;
  if (loc != static_cast<locale_t>(0)) {
    // The C library's own texts in Italian come with its translations (libc-l10n).
    presente = std::string(::strerror_l(ENOENT, loc)) == "File o directory non esistente";
    ::freelocale(loc);
  }
  // Under CI a missing locale is a failure; elsewhere the caller just gets false.
  if (!presente && std::getenv("CI") != nullptr)
    ADD_FAILURE() << "it_IT.UTF-8 or the C library's Italian texts are not installed";
  return presente;
}

void ScriviEditoreFinto(const std::string& percorso) {
  // Arguments are separated by NUL, so spaces and newlines in them survive. The final mv makes the
  // register appear only once complete; QX_REGISTRO must be set where the script runs.
  Scrivi(percorso,
         "#!/bin/sh\n"
         ": > \"$QX_REGISTRO.tmp\"\n"
         "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$QX_REGISTRO.tmp\"; done\n"
         "mv \"$QX_REGISTRO.tmp\" \"$QX_REGISTRO\"\n");
  ::chmod(percorso.c_str(), 0755);
}

std::optional<std::vector<std::string>> ArgomentiRegistrati(const std::string& registro) {
  // Waits for at most 1000 x 10 ms, about 10 seconds.
  for (int i = 0; i < 1000 && !Esiste(registro); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!Esiste(registro)) return std::nullopt;
  const std::string testo = Leggi(registro);
  // Removed so that the next wait cannot take this register for a new one.
  std::filesystem::remove(registro);
  std::vector<std::string> r;
  // Each argument ends with a NUL, the last included. An empty register gives an empty list, that
  // is, a call without arguments.
  for (std::size_t p = 0; p < testo.size();) {
    const std::size_t fine = testo.find('\0', p);
    r.push_back(testo.substr(p, fine - p));
    p = fine + 1;
  }
  return r;
}

}  // namespace qx::prova
