/*
 * Keeps the run's intermediate data in binary files inside one locked folder, writing and reading
 * them through buffers with plain POSIX calls. The folder has to be opened first, because its path
 * and its account of time and bytes are what the writers, readers and reused files work with.
 * Values pass through a buffer that is flushed or refilled when it runs out, and a block's header
 * is compared on reading with what the caller expects. Writer and reader derive a table's shape
 * and layout from the same two helpers, so a change to either side's format must be made on both.
 * A writer must be closed before its file is read, since its last bytes are still in memory until
 * then.
 */
#include "space/ArchivioTemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <type_traits>

#include "library/base/Interruzione.h"

namespace qx {

namespace {

constexpr std::size_t kBuffer = 1 << 16;
// A reused file is read back by an envelope that holds one open for every mode at once: a
// smaller buffer each.
constexpr std::size_t kBufferRiusato = 1 << 14;

// Block kinds.
constexpr std::uint32_t kInteri = 1;
constexpr std::uint32_t kNumeri = 2;
constexpr std::uint32_t kTesto = 3;
constexpr std::uint32_t kMaxTesto = 1 << 16;

// Opening words shared by the messages of this file's failures; Errore puts them before the
// specific text.
const char* kInterrotta = "Esecuzione interrotta: ";

[[noreturn]] void Errore(const std::string& testo) {
  throw ErroreTemp(kInterrotta + testo);
}

// The result of a system call on a temporary file, its time added to the run's account.
template <typename F>
auto Misura(UsoFileTemp* uso, F chiamata) {
  // A steady clock is used so that a change of the system time cannot distort the account. Callers
  // test errno after this function returns, so nothing that could alter errno may be added after
  // the call.
  const auto t0 = std::chrono::steady_clock::now();
  const auto r = chiamata();
  if (uso)
    uso->Secondi += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return r;
}

// Block headers store sizes in 32 bits. A count above 4294967295 is refused here, because the cast
// would otherwise wrap and the header would announce fewer values than follow.
std::uint32_t Dimensione(std::size_t n, const std::string& percorso) {
  if (n > 0xFFFFFFFFu) Errore("impossibile scrivere il file temporaneo " + percorso);
  return static_cast<std::uint32_t>(n);
}

static_assert(sizeof(int) == sizeof(std::int32_t), "whole numbers are stored as 32 bits");

// The rows and columns of A's block (rows 1..Righe, or all when Righe is negative): a vector
// is one column, an empty array no element.
template <typename M>
void Forma(const M& A, int Righe, int& righe, int& colonne) {
  // Storage is addressed from index 1, so an array whose lower bound is above 1 would give a
  // pointer before its first element. Lower bounds of 0 or less are fine: the elements below 1 are
  // skipped.
  Assert(A.NDim() == 0 || (A.Lo1() <= 1 && (A.NDim() != 2 || A.Lo2() <= 1)), "lower bound above 1");
  Assert(Righe <= A.Hi1(), "more rows than the array holds");
  // With an upper bound of 10, Righe = 3 gives 3 rows and Righe = -1 gives all 10; an upper bound
  // of 0 or less gives none.
  righe = Righe >= 0 ? Righe : A.Hi1() > 0 ? A.Hi1() : 0;
  colonne = A.NDim() == 2 ? (A.Hi2() > 0 ? A.Hi2() : 0) : 1;
  // An array with no elements has one form, 0 by 0, so a table of 0 rows and 5 columns gets the
  // same header as an empty vector.
  if (righe == 0 || colonne == 0) righe = colonne = 0;
}

// The storage of A's elements from index 1 as contiguous runs (a vector whole, a table row by
// row) handed to f(pointer, bytes): the one layout that writing and reading share.
template <typename M, typename F>
void PerRighe(M& A, int righe, int colonne, F f) {
  if (righe == 0) return;
  using T = std::remove_reference_t<decltype(*A.Dati())>;
  if (A.NDim() != 2) {
    // The offset steps over elements below index 1: with a lower bound of 0 the run starts one
    // element after Dati().
    f(A.Dati() + (1 - A.Lo1()), static_cast<std::size_t>(righe) * sizeof(T));
    return;
  }
  const std::size_t n = static_cast<std::size_t>(colonne) * sizeof(T);
  // Each row is handed over separately because a row may begin with elements below column 1, which
  // must stay out of the file.
  for (int i = 1; i <= righe; ++i) f(A.Riga(i) + (1 - A.Lo2()), n);
}

}  // namespace

std::string NomeFileModo(int k) {
  return "OutMod" + std::to_string(k);
}

// Accepts "OutMod1" and "OutMod12" but not "OutMod", "OutMod07" or "OutMod1a". It must stay in
// step with NomeFileModo, since the check on the user's files and the note on kept files both rely
// on it.
bool NomeFileTemporaneo(std::string_view nome) {
  if (nome == kFileMatrSpa || nome == kFileGeomSpa || nome == kFileCarSpa) return true;
  constexpr std::string_view kModo = "OutMod";
  if (nome.size() <= kModo.size() || nome.substr(0, kModo.size()) != kModo) return false;
  const std::string_view numero = nome.substr(kModo.size());
  // Mode numbers are written without leading zeros, so a name such as "OutMod0" or "OutMod01" is
  // not taken for a per-mode file.
  if (numero[0] == '0') return false;
  for (const char c : numero)
    if (c < '0' || c > '9') return false;
  return true;
}

// The checks go from existence to permission to the lock, so each failure gets its own message.
// dir_ is set last, once the lock is held.
void ArchivioTemp::Apri(const std::string& DirTemp, Messaggi& msg) {
  if (DirTemp.empty()) Errore("la cartella dei file temporanei non è stata creata");
  const int fd = ::open(DirTemp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    struct stat st;
    // ENOTDIR also arises when an earlier component of the path is not a folder. Only if stat
    // finds something at the full path that is not a folder does the first message apply;
    // otherwise the path is reported as missing.
    if (errno == ENOTDIR && ::stat(DirTemp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
      Errore("il percorso dei file temporanei " + DirTemp + " non è una cartella");
    Errore("la cartella dei file temporanei " + DirTemp + " non esiste");
  }
  ::close(fd);
  // Creating and removing entries needs both write and search permission on the folder. AT_EACCESS
  // tests the effective user, the one the later opens are judged by.
  if (::faccessat(AT_FDCWD, DirTemp.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    Errore("nella cartella dei file temporanei " + DirTemp + " non si può scrivere");
  // Another run on the same folder holds the lock until it ends: wait for it, saying so at
  // once. A request to stop ends the wait before the report is opened.
  bool riservata = false;
  try {
    riservata = riservata_.Riserva(DirTemp, -1, 0, [&] {
      msg.Nota("La cartella dei file temporanei " + DirTemp +
               " è in uso da un altro calcolo: si attende che sia libera");
    });
  } catch (const Interruzione& e) {
    // The same signal is passed on, now marked with the fact that no report has been written.
    throw Interruzione(e.Segnale(), Interruzione::Report::NonScritto);
  }
  if (!riservata)
    Errore("la cartella dei file temporanei " + DirTemp + " non può essere riservata al calcolo");
  dir_ = DirTemp;
}

std::string ArchivioTemp::Percorso(std::string_view nome) const {
  std::string p = dir_;
  if (p.empty() || p.back() != '/') p += '/';
  p += nome;
  return p;
}

// A file that is already absent counts as removed, so this can be called without knowing whether
// the file was ever made.
void ArchivioTemp::Cancella(std::string_view nome) const {
  const std::string p = Percorso(nome);
  if (Misura(&uso_, [&] { return ::unlink(p.c_str()); }) != 0 && errno != ENOENT)
    Errore("impossibile cancellare il file temporaneo " + p);
}

void ArchivioTemp::ControllaFileUtente(const std::string& percorso, const char* cosa) const {
  // The path as it is written, then each link it leads through (a link whose file does not
  // exist yet too: writing through it would make the file).
  std::filesystem::path p(percorso);
  // The limit of 16 names ends the walk when links lead round in a circle.
  for (int passi = 0; passi < 16 && !p.empty(); ++passi) {
    const std::string nome = p.filename().string();
    if (NomeFileTemporaneo(nome)) {
      // A bare file name has no parent path and stands for the current folder.
      const std::filesystem::path su = p.parent_path().empty() ? "." : p.parent_path();
      struct stat cartella, questa;
      // Folders are compared by device and inode, so a relative path, a doubled slash or a linked
      // folder is still recognised as the run's own.
      if (::stat(su.c_str(), &cartella) == 0 && ::fstat(Descrittore(), &questa) == 0 &&
          cartella.st_dev == questa.st_dev && cartella.st_ino == questa.st_ino)
        Errore(std::string(cosa) + " " + percorso + " sarebbe sostituito dal file temporaneo " +
               Percorso(nome) + " del calcolo");
    }
    std::error_code ec;
    if (!std::filesystem::is_symlink(p, ec)) break;
    const std::filesystem::path dove = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    // A relative link is resolved from the folder that holds it: /a/dati pointing to ../t/OutMod1
    // is followed to /a/../t/OutMod1.
    p = dove.is_absolute() ? dove : p.parent_path() / dove;
  }
}

// Errors while listing the folder give an empty note instead of an exception, since this text is
// gathered while another failure is being reported.
std::string ArchivioTemp::NotaFileConservati() const {
  if (!Aperto()) return "";
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir_, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (NomeFileTemporaneo(it->path().filename().string()))
      return "I file temporanei del calcolo restano nella cartella " + dir_;
  return "";
}

// --- writing ---

FileTempRiusato::~FileTempRiusato() {
  if (fd_ >= 0) ::close(fd_);
}

// The old entry is unlinked and O_EXCL then insists on making a new file, so a name that reappears
// in between causes an error instead of being opened.
void FileTempRiusato::Apri(const ArchivioTemp& Cartella, std::string_view nome) {
  Chiudi();
  percorso_ = Cartella.Percorso(nome);
  uso_ = &Cartella.uso_;
  const char* p = percorso_.c_str();
  if (Misura(uso_, [&] { return ::unlink(p); }) != 0 && errno != ENOENT)
    Errore("impossibile creare il file temporaneo " + percorso_);
  // Opened for both reading and writing because the writer and the reader borrow this one
  // descriptor, and with it one file position.
  fd_ = Misura(uso_,
               [&] { return ::open(p, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); });
  if (fd_ < 0) Errore("impossibile creare il file temporaneo " + percorso_);
  lunghezza_ = 0;
}

void FileTempRiusato::Chiudi() {
  if (fd_ >= 0) Misura(uso_, [&] { return ::close(fd_); });
  fd_ = -1;
}

ScritturaTemp::~ScritturaTemp() {
  if (fd_ < 0) return;
  // Left open by a run that ended on a failure: the file stays behind, so what was written
  // reaches it whole. Nothing is thrown from here; a write that fails leaves the file short.
  std::size_t fatto = 0;
  while (fatto < usati_) {
    const ssize_t w = ::write(fd_, buf_.get() + fatto, usati_ - fatto);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    fatto += static_cast<std::size_t>(w);
  }
  // A reused file keeps nothing of an earlier, longer writing after what this one wrote.
  if (riusato_ && fatto == usati_) {
    scritti_ += fatto;
    if (scritti_ < riusato_->lunghezza_ && ::ftruncate(fd_, static_cast<off_t>(scritti_)) == 0)
      riusato_->lunghezza_ = scritti_;
  }
  if (proprio_) ::close(fd_);
}

// The descriptor is borrowed, so File must stay open and outlive this use. Any file this writer
// still had open is flushed and closed first.
void ScritturaTemp::Apri(FileTempRiusato& File) {
  Chiudi();
  percorso_ = File.percorso_;
  uso_ = File.uso_;
  fd_ = File.fd_;
  proprio_ = false;
  riusato_ = &File;
  scritti_ = 0;
  if (Misura(uso_, [&] { return ::lseek(fd_, 0, SEEK_SET); }) != 0)
    Errore("impossibile scrivere il file temporaneo " + percorso_);
  // The buffer is allocated at the first opening and kept for later ones.
  if (!buf_) buf_.reset(new char[kBuffer]);
  usati_ = 0;
}

void ScritturaTemp::Apri(const ArchivioTemp& Cartella, std::string_view nome) {
  Chiudi();
  proprio_ = true;
  riusato_ = nullptr;
  percorso_ = Cartella.Percorso(nome);
  uso_ = &Cartella.uso_;
  const char* p = percorso_.c_str();
  // A new file of this run: whatever stood there (a file of an earlier run, a link) is
  // removed first, so nothing is followed and nothing else is truncated.
  if (Misura(uso_, [&] { return ::unlink(p); }) != 0 && errno != ENOENT)
    Errore("impossibile creare il file temporaneo " + percorso_);
  fd_ = Misura(
      uso_, [&] { return ::open(p, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); });
  if (fd_ < 0) Errore("impossibile creare il file temporaneo " + percorso_);
  if (!buf_) buf_.reset(new char[kBuffer]);
  usati_ = 0;
}

// write may accept only part of the buffer, so the loop goes on from what was taken; a call
// interrupted by a signal is repeated.
void ScritturaTemp::Svuota() {
  std::size_t fatto = 0;
  while (fatto < usati_) {
    const ssize_t w =
        Misura(uso_, [&] { return ::write(fd_, buf_.get() + fatto, usati_ - fatto); });
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) Errore("impossibile scrivere il file temporaneo " + percorso_);
    fatto += static_cast<std::size_t>(w);
  }
  uso_->Scritti += usati_;
  scritti_ += usati_;
  usati_ = 0;
}

// Data may straddle two buffers: with 65530 bytes waiting, a 12-byte header puts 6 bytes in,
// flushes, and puts the other 6 at the start. A full buffer is flushed only when more bytes arrive
// or the file is closed.
void ScritturaTemp::Byte(const void* p, std::size_t n) {
  const char* c = static_cast<const char*>(p);
  while (n > 0) {
    if (usati_ == kBuffer) Svuota();
    const std::size_t k = std::min(n, kBuffer - usati_);
    std::memcpy(buf_.get() + usati_, c, k);
    usati_ += k;
    c += k;
    n -= k;
  }
}

// The header is three 32-bit numbers, 12 bytes: kind, first size, second size. Lists and texts use
// 1 as the second size.
void ScritturaTemp::Blocco(std::uint32_t tipo, std::uint32_t n1, std::uint32_t n2) {
  const std::uint32_t testa[3] = {tipo, n1, n2};
  Byte(testa, sizeof testa);
}

void ScritturaTemp::Interi(std::initializer_list<int> valori) {
  Interi(valori.begin(), valori.size());
}

void ScritturaTemp::Interi(const int* valori, std::size_t n) {
  Blocco(kInteri, Dimensione(n, percorso_), 1);
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t v = valori[i];
    Byte(&v, sizeof v);
  }
}

void ScritturaTemp::Numeri(std::initializer_list<double> valori) {
  Blocco(kNumeri, Dimensione(valori.size(), percorso_), 1);
  Byte(valori.begin(), valori.size() * sizeof(double));
}

// A table of 3 rows and 4 columns of doubles takes 12 bytes of header and 96 of values, with no
// gaps between rows.
template <typename T>
void ScritturaTemp::Tabella(const Array<T>& A, std::uint32_t tipo, int Righe) {
  int righe = 0, colonne = 0;
  Forma(A, Righe, righe, colonne);
  Blocco(tipo, static_cast<std::uint32_t>(righe), static_cast<std::uint32_t>(colonne));
  PerRighe(A, righe, colonne, [&](const T* p, std::size_t n) { Byte(p, n); });
}

void ScritturaTemp::Mat(const Matrice& A, int Righe) {
  Tabella(A, kNumeri, Righe);
}

void ScritturaTemp::Mat(const Array<int>& A, int Righe) {
  Tabella(A, kInteri, Righe);
}

void ScritturaTemp::Testo(std::string_view testo) {
  Blocco(kTesto, Dimensione(testo.size(), percorso_), 1);
  Byte(testo.data(), testo.size());
}

// The short path serves the long runs of bare numbers without the loop in Byte, which takes over
// when fewer than 8 bytes are free.
void ScritturaTemp::Valore(double x) {
  if (usati_ + sizeof x <= kBuffer) {
    std::memcpy(buf_.get() + usati_, &x, sizeof x);
    usati_ += sizeof x;
    return;
  }
  Byte(&x, sizeof x);
}

void ScritturaTemp::Chiudi() {
  if (fd_ < 0) return;
  // Flushing comes first because scritti_ must cover the last bytes before it is compared with the
  // file's length.
  Svuota();
  const int fd = fd_;
  if (riusato_) {
    // If an earlier writing left 800 bytes and this one wrote 560, the file is cut to 560;
    // otherwise AllaFine would find the old tail and report unread data.
    if (scritti_ < riusato_->lunghezza_ &&
        Misura(uso_, [&] { return ::ftruncate(fd, static_cast<off_t>(scritti_)); }) != 0)
      Errore("impossibile scrivere il file temporaneo " + percorso_);
    riusato_->lunghezza_ = scritti_;
    riusato_ = nullptr;
  }
  // Cleared before close, so that the destructor does not close the descriptor again if the error
  // below is thrown. A failed close is an error because some systems report a delayed write
  // failure only there.
  fd_ = -1;
  if (proprio_ && Misura(uso_, [&] { return ::close(fd); }) != 0)
    Errore("impossibile scrivere il file temporaneo " + percorso_);
}

// --- reading ---

LetturaTemp::~LetturaTemp() {
  if (fd_ >= 0 && proprio_) ::close(fd_);
}

// The writer must have been closed beforehand: it shares this descriptor's position, and its
// buffered bytes would be missing from the file.
void LetturaTemp::Apri(FileTempRiusato& File) {
  Chiudi();
  percorso_ = File.percorso_;
  uso_ = File.uso_;
  fd_ = File.fd_;
  proprio_ = false;
  if (Misura(uso_, [&] { return ::lseek(fd_, 0, SEEK_SET); }) != 0)
    Errore("impossibile leggere il file temporaneo " + percorso_);
  Buffer(kBufferRiusato);
}

// Storage is replaced only when the size changes. Equal pos_ and fine_ mean nothing is left to
// take, so the next request reads from the file.
void LetturaTemp::Buffer(std::size_t n) {
  if (!buf_ || dimensione_ != n) buf_.reset(new char[n]);
  dimensione_ = n;
  pos_ = fine_ = 0;
}

void LetturaTemp::Apri(const ArchivioTemp& Cartella, std::string_view nome) {
  Chiudi();
  proprio_ = true;
  percorso_ = Cartella.Percorso(nome);
  uso_ = &Cartella.uso_;
  fd_ = Misura(uso_, [&] { return ::open(percorso_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); });
  if (fd_ < 0) Errore("impossibile leggere il file temporaneo " + percorso_);
  struct stat st;
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    // Marks the reader as closed before the error is thrown, so its destructor leaves the
    // descriptor alone.
    fd_ = -1;
    Errore("impossibile leggere il file temporaneo " + percorso_);
  }
  Buffer(kBuffer);
}

void LetturaTemp::Guasto() const {
  Errore("il file temporaneo " + percorso_ + " è incompleto o non corrisponde ai dati del calcolo");
}

void LetturaTemp::Byte(void* p, std::size_t n) {
  char* c = static_cast<char*>(p);
  while (n > 0) {
    if (pos_ == fine_) {
      const ssize_t r = Leggi();
      if (r < 0) Errore("impossibile leggere il file temporaneo " + percorso_);
      // The file ended while bytes were still owed, which means it is incomplete, as distinct from
      // a failed read.
      if (r == 0) Guasto();
      pos_ = 0;
      fine_ = static_cast<std::size_t>(r);
    }
    const std::size_t k = std::min(n, fine_ - pos_);
    std::memcpy(c, buf_.get() + pos_, k);
    pos_ += k;
    c += k;
    n -= k;
  }
}

void LetturaTemp::Blocco(std::uint32_t tipo, std::uint32_t n1, std::uint32_t n2) {
  std::uint32_t testa[3];
  Byte(testa, sizeof testa);
  // The sizes come from the caller, so a block of 6 values is refused when 5 are expected instead
  // of leaving one to be misread as the next header.
  if (testa[0] != tipo || testa[1] != n1 || testa[2] != n2) Guasto();
}

void LetturaTemp::Interi(int* valori, std::size_t n) {
  Blocco(kInteri, static_cast<std::uint32_t>(n), 1);
  for (std::size_t i = 0; i < n; ++i) {
    std::int32_t v;
    Byte(&v, sizeof v);
    valori[i] = v;
  }
}

void LetturaTemp::Numeri(double* valori, std::size_t n) {
  Blocco(kNumeri, static_cast<std::uint32_t>(n), 1);
  Byte(valori, n * sizeof(double));
}

// A must already have its dimensions: the expected shape is taken from A and the file can only
// confirm it.
template <typename T>
void LetturaTemp::Tabella(Array<T>& A, std::uint32_t tipo, int Righe) {
  int righe = 0, colonne = 0;
  Forma(A, Righe, righe, colonne);
  Blocco(tipo, static_cast<std::uint32_t>(righe), static_cast<std::uint32_t>(colonne));
  PerRighe(A, righe, colonne, [&](T* p, std::size_t n) { Byte(p, n); });
}

void LetturaTemp::Mat(Matrice& A, int Righe) {
  Tabella(A, kNumeri, Righe);
}

void LetturaTemp::Mat(Array<int>& A, int Righe) {
  Tabella(A, kInteri, Righe);
}

std::string LetturaTemp::Testo() {
  std::uint32_t testa[3];
  Byte(testa, sizeof testa);
  // The texts of these files are restraint codes and member types: a longer one is damage.
  if (testa[0] != kTesto || testa[2] != 1 || testa[1] > kMaxTesto) Guasto();
  std::string t(testa[1], '\0');
  Byte(t.data(), t.size());
  return t;
}

double LetturaTemp::Valore() {
  double x;
  if (pos_ + sizeof x <= fine_) {
    std::memcpy(&x, buf_.get() + pos_, sizeof x);
    pos_ += sizeof x;
    return x;
  }
  Byte(&x, sizeof x);
  return x;
}

// An exhausted buffer does not prove the end of the file, so another read is tried. Bytes it
// brings become the current buffer and are not lost to the next request.
bool LetturaTemp::AllaFine() {
  if (pos_ < fine_) return false;
  const ssize_t r = Leggi();
  if (r < 0) Errore("impossibile leggere il file temporaneo " + percorso_);
  pos_ = 0;
  fine_ = static_cast<std::size_t>(r);
  return r == 0;
}

// Overwrites the buffer from its start, so it may be called only when everything in it has been
// consumed; the caller then sets pos_ and fine_.
ssize_t LetturaTemp::Leggi() {
  ssize_t r;
  do r = Misura(uso_, [&] { return ::read(fd_, buf_.get(), dimensione_); });
  while (r < 0 && errno == EINTR);
  if (r > 0) uso_->Letti += static_cast<std::uint64_t>(r);
  return r;
}

// A reused file's descriptor is left open for its owner, and bytes read ahead but not yet taken
// are dropped.
void LetturaTemp::Chiudi() {
  if (fd_ >= 0 && proprio_) Misura(uso_, [&] { return ::close(fd_); });
  fd_ = -1;
  pos_ = fine_ = 0;
}

}  // namespace qx
