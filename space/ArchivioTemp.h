// The space frame's temporary files: the run's folder, held under a lock for the whole run,
// and sequential binary files in it that read back bit for bit.
//
// A file is a sequence of blocks, each a small header (kind and size) followed by its values
// in the machine's own representation, so a number reads back exactly as it was written and a
// reader that expects another kind or size, or meets the end of the file, sees it at once.
// The per-mode files hold bare numbers instead, read one at a time across their records.
//
// Every failure (a folder that is missing or cannot be written, a file that cannot be
// created, written, read back whole or removed) throws ErroreTemp with the message the run
// shows before it ends (status 1); nothing is read past the end of a file.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/base/CartellaRiservata.h"
#include "library/base/FineAnticipata.h"
#include "library/base/Matrice.h"
#include "library/base/Messaggi.h"

namespace qx {

inline constexpr const char* kFileMatrSpa = "MATRSPA.TMP";
inline constexpr const char* kFileGeomSpa = "GEOMSPA.TMP";
inline constexpr const char* kFileCarSpa = "CARSPA.TMP";
// "OutMod" followed by the mode number: OutMod1, OutMod12.
std::string NomeFileModo(int k);
// True for the name of a temporary file of a run: the three above or a per-mode file's.
bool NomeFileTemporaneo(std::string_view nome);

// What the temporary files of a run have cost: the time spent in their system calls (open,
// read, write, close, removal) and the bytes written and read.
struct UsoFileTemp {
  double Secondi = 0;
  std::uint64_t Scritti = 0, Letti = 0;
};

// The temporary folder of one run. Apri checks that it is a folder that can be written and
// takes an exclusive lock on it, waiting while another run holds it (a note through `msg`
// says so once; a request to stop ends the wait with Interruzione), so two runs given the
// same folder never meet; the lock goes with the object (or with the process).
class ArchivioTemp {
 public:
  ArchivioTemp() = default;
  ArchivioTemp(const ArchivioTemp&) = delete;
  ArchivioTemp& operator=(const ArchivioTemp&) = delete;
  void Apri(const std::string& DirTemp, Messaggi& msg);
  bool Aperto() const { return Descrittore() >= 0; }
  // The descriptor of the folder, which holds its lock; -1 before Apri.
  int Descrittore() const { return riservata_.Descrittore(); }
  // The folder and the name joined by one "/" (none added after a final one).
  std::string Percorso(std::string_view nome) const;
  // Removes the file when it exists.
  void Cancella(std::string_view nome) const;
  // Refuses a file of the user's (`cosa`: "il file dati", "il report") that one of the run's
  // temporary files would replace: a path, or the file a link leads to, in this folder under
  // the name of a temporary file (NomeFileTemporaneo).
  void ControllaFileUtente(const std::string& percorso, const char* cosa) const;
  // The line that says where the run's temporary files stay after a fatal end: "" when the
  // folder was not opened or holds none.
  std::string NotaFileConservati() const;
  const UsoFileTemp& Uso() const { return uso_; }

 private:
  friend class FileTempRiusato;
  friend class ScritturaTemp;
  friend class LetturaTemp;
  std::string dir_;
  CartellaRiservata riservata_;
  mutable UsoFileTemp uso_;
};

// A temporary file that a run writes and reads back many times (a per-mode file, rewritten
// for every frame): made once, as a new file of this run, and then rewound for each use, so
// that a use costs no lookup of its path. Writing (ScritturaTemp) and reading (LetturaTemp)
// take it in turn. Each writing overwrites the file from its start and cuts off what an
// earlier, longer one left after it, so the file always holds what was written last; it is
// not emptied first, which would make the file system give up and allocate its blocks anew
// every time.
class FileTempRiusato {
 public:
  FileTempRiusato() = default;
  FileTempRiusato(const FileTempRiusato&) = delete;
  FileTempRiusato& operator=(const FileTempRiusato&) = delete;
  ~FileTempRiusato();
  void Apri(const ArchivioTemp& Cartella, std::string_view nome);
  void Chiudi();

 private:
  friend class ScritturaTemp;
  friend class LetturaTemp;
  std::string percorso_;
  int fd_ = -1;
  UsoFileTemp* uso_ = nullptr;
  std::uint64_t lunghezza_ = 0;  // the file's length
};

// Sequential writing of one temporary file. Apri removes what stands at the path (a link is
// removed, never followed) and creates a new file for this run alone.
class ScritturaTemp {
 public:
  ScritturaTemp() = default;
  ScritturaTemp(const ScritturaTemp&) = delete;
  ScritturaTemp& operator=(const ScritturaTemp&) = delete;
  ~ScritturaTemp();
  // The file `nome` of the folder.
  void Apri(const ArchivioTemp& Cartella, std::string_view nome);
  // A reused file, written from its start; Chiudi cuts off what is left of an earlier writing
  // and leaves it open for reading.
  void Apri(FileTempRiusato& File);
  bool Aperto() const { return fd_ >= 0; }
  // One block of whole numbers (a record of counts or codes).
  void Interi(std::initializer_list<int> valori);
  void Interi(const int* valori, std::size_t n);
  // One block of numbers.
  void Numeri(std::initializer_list<double> valori);
  // Every element of A from index 1 (rows outside), as one block of A's shape; with Righe,
  // rows 1..Righe only (a table sized for more entries than it holds).
  void Mat(const Matrice& A, int Righe = -1);
  void Mat(const Array<int>& A, int Righe = -1);
  // One block of text.
  void Testo(std::string_view testo);
  // A bare number (per-mode files).
  void Valore(double x);
  // Flushes and closes; nothing when not open.
  void Chiudi();

 private:
  void Blocco(std::uint32_t tipo, std::uint32_t n1, std::uint32_t n2);
  template <typename T>
  void Tabella(const Array<T>& A, std::uint32_t tipo, int Righe);
  void Byte(const void* p, std::size_t n);
  void Svuota();
  std::string percorso_;
  int fd_ = -1;
  bool proprio_ = true;  // the descriptor is closed by Chiudi (not so a reused file's)
  FileTempRiusato* riusato_ = nullptr;
  std::uint64_t scritti_ = 0;  // bytes written to the file since Apri
  std::unique_ptr<char[]> buf_;
  std::size_t usati_ = 0;  // bytes of buf_ waiting to be written
  UsoFileTemp* uso_ = nullptr;
};

// Sequential reading of one temporary file, in the order it was written.
class LetturaTemp {
 public:
  LetturaTemp() = default;
  LetturaTemp(const LetturaTemp&) = delete;
  LetturaTemp& operator=(const LetturaTemp&) = delete;
  ~LetturaTemp();
  void Apri(const ArchivioTemp& Cartella, std::string_view nome);
  // A reused file, read from its start.
  void Apri(FileTempRiusato& File);
  bool Aperto() const { return fd_ >= 0; }
  // One block of exactly n whole numbers.
  void Interi(int* valori, std::size_t n);
  // One block of exactly n numbers.
  void Numeri(double* valori, std::size_t n);
  // One block of A's shape into A from index 1; with Righe, rows 1..Righe only.
  void Mat(Matrice& A, int Righe = -1);
  void Mat(Array<int>& A, int Righe = -1);
  // One block of text.
  std::string Testo();
  // The next bare number.
  double Valore();
  // The next n bare numbers.
  void Valori(double* x, std::size_t n) { Byte(x, n * sizeof(double)); }
  // True when everything written has been read.
  bool AllaFine();
  // Everything written must have been read: a file longer than its reader expects does not
  // belong to the data of the run.
  void Finito() {
    if (!AllaFine()) Guasto();
  }
  void Chiudi();
  // Ends the run (ErroreTemp): the file does not hold what this run wrote.
  [[noreturn]] void Guasto() const;

 private:
  void Blocco(std::uint32_t tipo, std::uint32_t n1, std::uint32_t n2);
  template <typename T>
  void Tabella(Array<T>& A, std::uint32_t tipo, int Righe);
  void Byte(void* p, std::size_t n);
  // The next buffer of the file: the bytes read, 0 at its end, -1 on an error.
  ssize_t Leggi();
  // A buffer of n bytes, empty.
  void Buffer(std::size_t n);
  std::string percorso_;
  int fd_ = -1;
  bool proprio_ = true;
  std::unique_ptr<char[]> buf_;
  std::size_t dimensione_ = 0, pos_ = 0, fine_ = 0;
  UsoFileTemp* uso_ = nullptr;
};

}  // namespace qx
