#include "library/base/Archivi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qx {

namespace {

// A text file written under DOS may end with its end-of-file byte 0x1A: the text ends at the
// first one that nothing but more of them and line ends follow.
void TagliaFineDos(std::string& testo) {
  std::size_t fine = testo.size();
  while (fine > 0 &&
         (testo[fine - 1] == '\x1a' || testo[fine - 1] == '\r' || testo[fine - 1] == '\n'))
    --fine;
  const std::size_t z = testo.find('\x1a', fine);
  if (z != std::string::npos) testo.resize(z);
}

// The file created, or emptied when it holds anything, for writing from its start. A file that
// is already empty (the report, made by the check that it can be written; a result table's
// temporary name) is not truncated again: the file system would take a truncation to nothing
// for a file being rewritten in place, and write its blocks out when it is closed, while the
// run waits.
std::FILE* ApriVuoto(const std::string& percorso) {
  const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  const bool vuoto = ::fstat(fd, &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size == 0);
  std::FILE* f = nullptr;
  if (vuoto || ::ftruncate(fd, 0) == 0) f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    const int e = errno;
    ::close(fd);
    errno = e;
  }
  return f;
}

}  // namespace

bool FileTesto::Apri(const std::string& percorso) {
  Chiudi();
  std::FILE* f = std::fopen(percorso.c_str(), "rb");
  if (!f) return false;
  // Room for the whole file at once when its size is known, read in small pieces.
  struct stat info {};
  if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    testo_.reserve(static_cast<std::size_t>(info.st_size));
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) testo_.append(buf, n);
  aperto_ = !std::ferror(f);
  std::fclose(f);
  if (!aperto_) testo_ = std::string();
  TagliaFineDos(testo_);
  return aperto_;
}

void FileTesto::ApriTesto(std::string testo) {
  testo_ = std::move(testo);
  TagliaFineDos(testo_);
  pos_ = 0;
  aperto_ = true;
}

void FileTesto::Chiudi() {
  testo_ = std::string();
  pos_ = 0;
  aperto_ = false;
}

int FileTesto::NumeroRiga(std::size_t posizione) const {
  // A line ends at LF, at CR LF (counted at its LF) or at a lone CR.
  const std::size_t fine = std::min(posizione, testo_.size());
  int righe = 0;
  for (std::size_t k = 0; k < fine; ++k) {
    const char c = testo_[k];
    if (c == '\n' || (c == '\r' && (k + 1 >= testo_.size() || testo_[k + 1] != '\n'))) ++righe;
  }
  return righe + 1;
}

bool FileTesto::SaltaFineRiga() {
  if (pos_ >= testo_.size()) return false;
  if (testo_[pos_] == '\r') {
    ++pos_;
    if (pos_ < testo_.size() && testo_[pos_] == '\n') ++pos_;
    return true;
  }
  if (testo_[pos_] == '\n') {
    ++pos_;
    return true;
  }
  return false;
}

bool FileTesto::LeggiRiga(std::string& riga) {
  riga.clear();
  if (Fine()) return false;
  std::size_t fine = pos_;
  while (fine < testo_.size() && testo_[fine] != '\n' && testo_[fine] != '\r') ++fine;
  riga.assign(testo_, pos_, fine - pos_);
  pos_ = fine;
  SaltaFineRiga();
  return true;
}

// On the line "a,b" x, 3 with a,b in quotes, the first call returns a,b and drops the x, the
// second returns 3. An empty field still returns true, so only the return value tells it from the
// end of the text.
bool FileTesto::LeggiCampo(std::string& campo) {
  campo.clear();
  if (Fine()) return false;
  while (pos_ < testo_.size() && (testo_[pos_] == ' ' || testo_[pos_] == '\t')) ++pos_;
  if (pos_ < testo_.size() && testo_[pos_] == '"') {
    ++pos_;
    std::size_t chiusa = testo_.find('"', pos_);
    // Without a closing quote the field takes everything to the end of the text, line ends
    // included.
    if (chiusa == std::string::npos) chiusa = testo_.size();
    campo.assign(testo_, pos_, chiusa - pos_);
    pos_ = chiusa < testo_.size() ? chiusa + 1 : chiusa;
    // Whatever follows the closing quote up to the comma or line end is dropped.
    while (pos_ < testo_.size() && testo_[pos_] != ',' && testo_[pos_] != '\r' &&
           testo_[pos_] != '\n')
      ++pos_;
  } else {
    std::size_t fine = testo_.find_first_of(",\r\n", pos_);
    if (fine == std::string::npos) fine = testo_.size();
    campo.assign(testo_, pos_, fine - pos_);
    pos_ = fine;
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.pop_back();
  }
  if (pos_ < testo_.size() && testo_[pos_] == ',') {
    ++pos_;
  } else {
    SaltaFineRiga();
  }
  return true;
}

// The position moves only past lines found blank; before a line with content it stays ahead of the
// leading blanks, so LeggiRiga still returns them.
bool FileTesto::SaltaRigheVuote() {
  for (;;) {
    std::size_t i = pos_;
    while (i < testo_.size() && (testo_[i] == ' ' || testo_[i] == '\t')) ++i;
    if (i >= testo_.size()) {
      pos_ = i;
      return false;
    }
    if (testo_[i] != '\r' && testo_[i] != '\n') return true;
    pos_ = i;
    SaltaFineRiga();
  }
}

bool FileUscita::Apri(const std::string& percorso, bool accoda) {
  Chiudi();
  guasto_ = false;
  errore_ = 0;
  percorso_ = percorso;
  f_ = accoda ? std::fopen(percorso.c_str(), "ab") : ApriVuoto(percorso);
  if (!f_) return false;
  std::setvbuf(f_, nullptr, _IONBF, 0);  // the blocks are this object's own
  buffer_.clear();
  buffer_.reserve(kBlocco + 4096);
  primoBlocco_ = true;
  return true;
}

void FileUscita::Scrivi(std::string_view testo) {
  if (!f_) return;
  buffer_.append(testo);
  if (buffer_.size() >= Limite()) Svuota();
}

void FileUscita::Riga(std::string_view testo) {
  if (!f_) return;
  buffer_.append(testo);
  buffer_.push_back('\n');
  if (buffer_.size() >= Limite()) Svuota();
}

// The limit is 32768 bytes until the writer starts and 262144 afterwards. If the writer cannot
// start, the block is written here and the next one tries again.
void FileUscita::Svuota() {
  if (buffer_.empty()) return;
  // A file of one block never starts a writer; a longer one starts it with its second.
  if (!primoBlocco_ && (scrittore_.Avviato() || scrittore_.Avvia(f_))) {
    // Nothing clears buffer_ after this, so Consegna has to leave it empty or the same text would
    // be written twice.
    scrittore_.Consegna(buffer_);
    buffer_.reserve(kBloccoScrittore + 4096);
    return;
  }
  primoBlocco_ = false;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), f_) != buffer_.size()) Guasta();
  buffer_.clear();
}

void FileUscita::AttendiScrittore() {
  int errore = 0;
  // Ferma stands first in the condition so that it runs even when a failure is already recorded.
  if (!scrittore_.Ferma(errore) && !guasto_) {
    guasto_ = true;
    errore_ = errore;
  }
}

// Must be called right after the failing call, before anything else can change errno.
void FileUscita::Guasta() {
  if (!guasto_) errore_ = errno;
  guasto_ = true;
}

// Flush and close are attempted even after a failed write. A second call, such as the
// destructor's, finds f_ null and just repeats the result.
bool FileUscita::Chiudi() {
  if (!f_) return !guasto_;
  AttendiScrittore();  // its blocks come before the last one
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), f_) != buffer_.size())
    Guasta();
  if (std::fflush(f_) != 0) Guasta();
  if (std::fclose(f_) != 0) Guasta();
  f_ = nullptr;
  buffer_ = std::string();
  return !guasto_;
}

}  // namespace qx
