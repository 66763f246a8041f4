#include "shell/ControlloFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "library/base/LinguaUtente.h"
#include "library/dati/TestoDati.h"
#include "shell/FileSistema.h"

namespace qx {

namespace {

// Why the data file cannot be read, "" when it can: it must be an ordinary file.
std::string MotivoDati(const std::string& fi, locale_t lingua) {
  if (fi.empty()) return "file dati non indicato";
  struct stat st;
  if (::stat(fi.c_str(), &st) != 0) return MotivoSistema(errno, lingua);
  return S_ISREG(st.st_mode) ? "" : MotivoNonOrdinario(st.st_mode);
}

// Why the data file holds nothing to read, "" when it holds at least one byte.
std::string MotivoVuoto(const std::string& fi, locale_t lingua) {
  errno = 0;
  if (FileNonVuoto(fi)) return "";
  return errno != 0 ? MotivoSistema(errno, lingua) : "il file è vuoto";
}

// Why the report cannot be written, "" when it can: an existing one must be an ordinary file
// without the read-only mode (no write permission for anyone) that opens for writing, and it
// is left as it is; a missing one is created empty. A dangling symbolic link is refused, not
// followed. A path ending in "/" names a folder, not a file.
std::string MotivoReport(const std::string& fo, locale_t lingua) {
  struct stat st;
  if (fo.back() == '/')
    return ::stat(fo.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kCartella
                                                               : "la cartella non esiste";
  if (::stat(fo.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return MotivoNonOrdinario(st.st_mode);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "il file è in sola lettura";
    const int fd = ::open(fo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return MotivoSistema(errno, lingua);
    ::close(fd);
    return "";
  }
  if (errno != ENOENT) return MotivoSistema(errno, lingua);
  const int fd = ::open(fo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return MotivoSistema(errno, lingua);
  ::close(fd);
  return EsisteFile(fo) ? "" : kNonOrdinario;
}

}  // namespace

void NomeFileOutput(const std::string& FI, std::string& FO) {
  const std::size_t barra = FI.rfind('/');
  const std::size_t punto = FI.rfind('.');
  if (barra == std::string::npos || (punto != std::string::npos && punto < barra)) {
    FO = FI + ".out";
    return;
  }
  const std::size_t fine = punto == std::string::npos ? FI.size() : punto;
  FO = FI.substr(0, barra + 1) +
       Maiuscolo(std::string_view(FI).substr(barra + 1, fine - barra - 1)) + ".OUT";
  if (Maiuscolo(FO) == Maiuscolo(FI)) FO += "PUT";
}

void VerificaFile(const std::string& FI, std::string& FO, bool& ok, std::string& Testo,
                  locale_t Lingua) {
  ok = false;
  const auto rifiuta = [&](const std::string& file, const std::string& motivo) {
    Testo = TestoErroreFile(file, motivo);
  };
  constexpr const char* kStesso = "il file dati e il report sono lo stesso file";
  if (const std::string m = MotivoDati(FI, Lingua); !m.empty()) return rifiuta(FI, m);
  if (StessoFile(FI, FO)) return rifiuta(FO, kStesso);
  if (FO.empty()) {
    NomeFileOutput(FI, FO);
    // A derived name may still lead to the data file (a link beside it).
    if (StessoFile(FI, FO)) return rifiuta(FO, kStesso);
  }
  if (const std::string m = MotivoVuoto(FI, Lingua); !m.empty()) return rifiuta(FI, m);
  if (const std::string m = MotivoReport(FO, Lingua); !m.empty()) return rifiuta(FO, m);
  Testo.clear();
  ok = true;
}

void VerificaFile(const std::string& FI, std::string& FO, bool& ok) {
  std::string testo;
  VerificaFile(FI, FO, ok, testo);
}

}  // namespace qx
