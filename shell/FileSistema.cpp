#include "shell/FileSistema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "library/base/Archivi.h"
#include "library/base/LinguaUtente.h"

namespace qx {

namespace {

// Opens an ordinary file for reading: never blocks on a FIFO or a device; -1 when the path
// is not an ordinary file or cannot be opened.
int ApriRegolare(const std::string& percorso) {
  if (percorso.empty()) return -1;
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
  // reject it.
  const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st;
  // Checks the open descriptor rather than the path, so the file tested is the file read even if
  // the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// One read, retried when interrupted; -1 on an error.
ssize_t Leggi(int fd, char* buf, std::size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd, buf, n);
    // Signal handlers can make read fail with EINTR before any byte arrives; that is no real
    // error, so the loop tries again.
    if (r >= 0 || errno != EINTR) return r;
  }
}

}  // namespace

bool EsisteFile(const std::string& Percorso) {
  if (Percorso.empty()) return false;
  struct stat st;
  return ::stat(Percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool StessoFile(const std::string& A, const std::string& B) {
  if (A.empty() || B.empty()) return false;
  std::error_code ec;
  const bool uguali = std::filesystem::equivalent(A, B, ec);
  // `equivalent` reports an error when the paths cannot be compared, for example when neither
  // exists; that counts as not the same file.
  return !ec && uguali;
}

void LeggiDirProgramma(std::string& Percorso) {
  Percorso.clear();
  std::vector<char> buf(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return;
    // readlink cuts a long path silently and adds no NUL. A result that fills the buffer may
    // therefore be cut, so the buffer is doubled and the link read again, from 4096 bytes up to 1
    // MiB.
    if (static_cast<std::size_t>(n) < buf.size()) {
      const std::string exe(buf.data(), static_cast<std::size_t>(n));
      const std::size_t barra = exe.rfind('/');
      if (barra == std::string::npos) return;
      // "/opt/qx/qendrix" gives "/opt/qx"; a program directly in the root gives "/", since cutting
      // at 0 would leave "", which means unknown.
      Percorso = barra == 0 ? "/" : exe.substr(0, barra);
      return;
    }
    if (buf.size() >= (1u << 20)) return;
    buf.resize(buf.size() * 2);
  }
}

bool FileNonVuoto(const std::string& Percorso) {
  const int fd = ApriRegolare(Percorso);
  if (fd < 0) return false;
  char c;
  const bool ok = Leggi(fd, &c, 1) == 1;
  ::close(fd);
  return ok;
}

bool LeggiFileRegolare(const std::string& Percorso, std::string& Contenuto,
                       const std::function<bool(const std::string&, std::size_t)>& Basta) {
  Contenuto.clear();
  const int fd = ApriRegolare(Percorso);
  if (fd < 0) return false;
  char buf[65536];
  ssize_t n;
  while ((n = Leggi(fd, buf, sizeof buf)) > 0) {
    const std::size_t inizio = Contenuto.size();
    Contenuto.append(buf, static_cast<std::size_t>(n));
    if (Basta && Basta(Contenuto, inizio)) break;
  }
  ::close(fd);
  return n >= 0;
}

std::string LeggiFileLimitato(const std::string& Percorso, std::string& Contenuto,
                              std::size_t Massimo, locale_t Lingua) {
  Contenuto.clear();
  const int fd = ::open(Percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return MotivoSistema(errno, Lingua);
  struct stat st;
  std::string motivo;
  if (::fstat(fd, &st) != 0) {
    motivo = MotivoSistema(errno, Lingua);
  } else if (!S_ISREG(st.st_mode)) {
    motivo = MotivoNonOrdinario(st.st_mode);
  } else {
    // A file larger than the limit is refused before it is read; one that grows past it (or
    // that tells no size) as soon as it has.
    const std::string troppo = "il file è più grande di " + std::to_string(Massimo >> 20) + " MB";
    if (static_cast<std::uintmax_t>(st.st_size) > Massimo) motivo = troppo;
    char buf[65536];
    ssize_t n = 0;
    while (motivo.empty() && (n = Leggi(fd, buf, sizeof buf)) > 0) {
      Contenuto.append(buf, static_cast<std::size_t>(n));
      if (Contenuto.size() > Massimo) motivo = troppo;
    }
    if (motivo.empty() && n < 0) motivo = MotivoSistema(errno, Lingua);
  }
  ::close(fd);
  if (!motivo.empty()) Contenuto.clear();
  return motivo;
}

const char* MotivoNonOrdinario(unsigned Modo) {
  return S_ISDIR(Modo) ? kCartella : kNonOrdinario;
}

bool LeggiPrimaRiga(const std::string& Percorso, std::string& Riga) {
  // The file read up to its first line end, not whole (a data file may run to megabytes),
  // unless a DOS end-of-file byte comes before that line end: whether the text ends there
  // depends on all that follows it.
  std::string testo;
  bool intero = false;
  const bool ok = LeggiFileRegolare(Percorso, testo, [&](const std::string& t, std::size_t inizio) {
    if (intero) return false;
    const std::size_t fine = t.find_first_of("\r\n", inizio);
    if (fine == std::string::npos) return false;
    intero = t.find('\x1a') < fine;
    return !intero;
  });
  FileTesto f;
  f.ApriTesto(std::move(testo));
  f.LeggiRiga(Riga);
  return ok;
}

bool ImpostaDirTemp(std::string& DirTemp) {
  DirTemp.clear();
  const char* env = std::getenv("TMPDIR");
  std::string base = env && *env ? env : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // TMPDIR "/var/tmp/" gives "/var/tmp/qendrix-XXXXXX"; a base of "/" keeps its slash and gets no
  // second one.
  std::string modello = base + (base == "/" ? "" : "/") + "qendrix-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in NUL.
  std::vector<char> nome(modello.begin(), modello.end());
  nome.push_back('\0');
  if (::mkdtemp(nome.data()) == nullptr) return false;
  DirTemp.assign(nome.data());
  return true;
}

void RimuoviDirTemp(const std::string& DirTemp, bool Tutto) {
  if (DirTemp.empty()) return;
  std::error_code ec;
  if (Tutto) {
    std::filesystem::remove_all(DirTemp, ec);
  } else {
    ::rmdir(DirTemp.c_str());
  }
}

}  // namespace qx
