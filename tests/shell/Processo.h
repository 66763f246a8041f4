// Helpers of the shell tests: a private temporary folder and a run of an executable as a
// child process with its arguments, environment and working folder.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::prova {

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class CartellaTemp {
 public:
  CartellaTemp();
  ~CartellaTemp();
  CartellaTemp(const CartellaTemp&) = delete;
  CartellaTemp& operator=(const CartellaTemp&) = delete;
  const std::string& Percorso() const { return percorso_; }
  std::string operator/(const std::string& nome) const { return percorso_ + "/" + nome; }

 private:
  std::string percorso_;
};

// A folder held by another process, as a run holds it: an exclusive lock of the folder itself
// (its descriptor closed on exec, so that the runs started meanwhile do not hold it too), from
// the start until Libera or the end of the object. The folder must be free at the start.
class CartellaTenuta {
 public:
  explicit CartellaTenuta(const std::string& cartella);
  ~CartellaTenuta() { Libera(); }
  CartellaTenuta(const CartellaTenuta&) = delete;
  CartellaTenuta& operator=(const CartellaTenuta&) = delete;
  void Libera();

 private:
  int fd_;
};

struct EsitoProcesso {
  int stato = -1;        // exit status; -1 when the child did not exit normally
  bool scaduto = false;  // killed after the time limit
  std::string out;       // standard output
  std::string err;       // standard error
};

// Runs `exe` with `argomenti` (after the program's name) in folder `cartella`, with the
// environment PATH, LC_ALL=C (unless `ambiente` sets LC_ALL) and the extra `ambiente` entries
// ("NAME=value"). Standard input
// is a pipe that is never written nor closed, so a read from it would hang until the time
// limit.
EsitoProcesso Esegui(const std::string& exe, const std::vector<std::string>& argomenti,
                     const std::string& cartella, const std::vector<std::string>& ambiente = {},
                     int limite_secondi = 60);
// The same, sending `segnale` to the child once `pronto` (asked every few milliseconds while
// the child runs) returns true.
EsitoProcesso EseguiESegnala(const std::string& exe, const std::vector<std::string>& argomenti,
                             const std::string& cartella, const std::vector<std::string>& ambiente,
                             const std::function<bool()>& pronto, int segnale,
                             int limite_secondi = 60);

// The text with its lines `righe` (from 1) replaced, every line ended by LF.
std::string ConRighe(const std::string& testo, const std::map<int, std::string>& righe);
// The last `n` lines of a text (fewer when it has fewer), without their line ends.
std::vector<std::string> UltimeRighe(const std::string& testo, std::size_t n);
// The line on standard error of a rectangular-mesh or space frame run in folder `cartella`
// that ends without writing its result tables.
std::string TabelleNonScritte(const std::string& cartella);

// A report without its first line, which holds the date and time of the run.
std::string SenzaData(const std::string& report);
// Whole contents of a file; "<missing>" when it cannot be read.
std::string Leggi(const std::string& percorso);
void Scrivi(const std::string& percorso, const std::string& testo);
// True when something (a file, a folder, a link) exists at that path, links not followed.
bool Esiste(const std::string& percorso);

// Names, kinds, modification times and contents of everything in a folder tree, but for
// the entry `escluso` (a private TMPDIR, whose time changes with every run): to see that
// nothing changed.
using Istantanea = std::map<std::string, std::string>;
Istantanea Fotografa(const std::string& cartella, const std::string& escluso = "");
// The entries that differ between two snapshots, "" when none.
std::string Differenze(const Istantanea& a, const Istantanea& b);

// True when the it_IT.UTF-8 locale and the C library's Italian texts are installed. CI
// installs both: there their absence is a test failure (added here), elsewhere the caller
// skips what needs them.
bool ItalianoPresente();

// Sets environment variables for one test and puts the old values back at its end.
class Ambiente {
 public:
  Ambiente() = default;
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;
  ~Ambiente();
  // Sets `nome` to `valore`, or removes it for nullopt.
  void Imposta(const std::string& nome, const std::optional<std::string>& valore);

 private:
  std::map<std::string, std::optional<std::string>> vecchi_;
};

// A stand-in text editor: an executable script at `percorso` that writes its arguments, each
// ended by a NUL byte, into the file named by $QX_REGISTRO (renamed into place when complete).
void ScriviEditoreFinto(const std::string& percorso);
// The arguments that the stand-in editor wrote into `registro`, which is then removed;
// nullopt when it did not run within 10 s.
std::optional<std::vector<std::string>> ArgomentiRegistrati(const std::string& registro);

}  // namespace qx::prova
