#include "shell/Editore.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <thread>
#include <vector>

namespace qx {

namespace {

// An editor: the program and the arguments that come before the file.
struct Comando {
  std::string programma;
  std::vector<std::string> argomenti;
};

// The words of `testo`, split at blanks and tabs; nothing else is interpreted.
std::vector<std::string> Parole(std::string_view testo) {
  std::vector<std::string> parole;
  std::size_t p = 0;
  while ((p = testo.find_first_not_of(" \t", p)) != std::string_view::npos) {
    const std::size_t fine = std::min(testo.find_first_of(" \t", p), testo.size());
    parole.emplace_back(testo.substr(p, fine - p));
    p = fine;
  }
  return parole;
}

// The editors in the order they are tried.
std::vector<Comando> Candidati(bool nuovo_documento) {
  std::vector<Comando> c;
  for (const char* variabile : {"VISUAL", "EDITOR"}) {
    const char* v = std::getenv(variabile);
    std::vector<std::string> parole = Parole(v ? v : "");
    if (parole.empty()) continue;
    Comando comando{std::move(parole.front()), {}};
    comando.argomenti.assign(std::make_move_iterator(parole.begin() + 1),
                             std::make_move_iterator(parole.end()));
    c.push_back(std::move(comando));
  }
  if (!nuovo_documento) c.push_back({"xdg-open", {}});
  return c;
}

bool Eseguibile(const std::string& percorso) {
  struct stat st;
  return ::stat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(percorso.c_str(), X_OK) == 0;
}

// The executable file that `nome` names: `nome` itself when it holds a "/", else the first
// match in the folders of $PATH. Empty and relative folders are skipped, so that a program
// is never taken from the current folder unasked. "" when there is none.
std::string Risolvi(const std::string& nome) {
  if (nome.find('/') != std::string::npos) return Eseguibile(nome) ? nome : "";
  const char* path = std::getenv("PATH");
  std::string_view resto = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!resto.empty()) {
    const std::size_t due_punti = resto.find(':');
    const std::string_view cartella = resto.substr(0, due_punti);
    resto = due_punti == std::string_view::npos ? std::string_view() : resto.substr(due_punti + 1);
    if (cartella.empty() || cartella.front() != '/') continue;
    std::string percorso(cartella);
    if (percorso.back() != '/') percorso.push_back('/');
    percorso += nome;
    if (Eseguibile(percorso)) return percorso;
  }
  return "";
}

// Starts `programma` with the arguments `argomenti` (after its own name), with the signal
// mask emptied and every signal at its default action; a thread of its own waits for it.
bool Avvia(const std::string& programma, const std::vector<std::string>& argomenti) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programma.c_str()));
  for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributi;
  if (::posix_spawnattr_init(&attributi) != 0) return false;
  sigset_t nessuno, tutti;
  sigemptyset(&nessuno);
  sigfillset(&tutti);
  ::posix_spawnattr_setsigmask(&attributi, &nessuno);
  ::posix_spawnattr_setsigdefault(&attributi, &tutti);
  ::posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int esito =
      ::posix_spawn(&pid, programma.c_str(), nullptr, &attributi, argv.data(), environ);
  ::posix_spawnattr_destroy(&attributi);
  if (esito != 0) return false;  // a program that could not be executed has been reaped
  std::thread([pid] {
    int stato;
    while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool EsisteEditore(bool NuovoDocumento) {
  for (const auto& c : Candidati(NuovoDocumento))
    if (!Risolvi(c.programma).empty()) return true;
  return false;
}

std::string EditoriProvati(bool NuovoDocumento) {
  std::vector<std::string> nomi;
  for (const auto& c : Candidati(NuovoDocumento))
    if (std::find(nomi.begin(), nomi.end(), c.programma) == nomi.end()) nomi.push_back(c.programma);
  std::string testo;
  for (const auto& nome : nomi) testo += (testo.empty() ? "" : " o ") + nome;
  return testo;
}

bool AvviaEditore(const std::string& Percorso) {
  std::vector<std::string> argomenti;
  if (!Percorso.empty()) {
    std::error_code ec;
    const std::filesystem::path assoluto = std::filesystem::absolute(Percorso, ec);
    if (ec) return false;
    argomenti.push_back(assoluto.string());
  }
  for (const auto& c : Candidati(Percorso.empty())) {
    const std::string programma = Risolvi(c.programma);
    std::vector<std::string> tutti = c.argomenti;
    tutti.insert(tutti.end(), argomenti.begin(), argomenti.end());
    if (!programma.empty() && Avvia(programma, tutti)) return true;
  }
  return false;
}

}  // namespace qx
