#include "shell/ControlloFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "library/dati/TestoDati.h"
#include "shell/FileSistema.h"

namespace qx {

namespace {

// The report can be written: an existing one must be an ordinary file without the
// read-only mode (no write permission for anyone) that opens for writing, and it is left as
// it is; a missing one is created empty. A dangling symbolic link is refused, not followed.
bool ReportScrivibile(const std::string& fo) {
  struct stat st;
  if (::stat(fo.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    const int fd = ::open(fo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  const int fd = ::open(fo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return EsisteFile(fo);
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

void VerificaFile(const std::string& FI, std::string& FO, bool& ok) {
  ok = false;
  if (FI.empty() || !EsisteFile(FI)) return;
  if (StessoFile(FI, FO)) return;
  if (FO.empty()) {
    NomeFileOutput(FI, FO);
    // A derived name may still lead to the data file (a link beside it).
    if (StessoFile(FI, FO)) return;
  }
  if (!FileNonVuoto(FI)) return;
  if (!ReportScrivibile(FO)) return;
  ok = true;
}

}  // namespace qx
