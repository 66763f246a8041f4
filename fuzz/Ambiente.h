// What every fuzz target shares: one private folder per fuzzing process, in which each input
// runs with the current folder moved there (so that nothing a run writes, by a relative path
// or into the current folder, lands anywhere else), messages recorded and never shown, every
// fatal end caught as the program's top level catches it, and after each input the folder
// emptied and the process checked for what a run must not leave behind (open files). A broken
// invariant aborts with a message, which libFuzzer reports as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"

namespace qx::fuzz {

// The private folder of this process, made under $TMPDIR (else /tmp) on first use and removed
// when the process ends normally. $TMPDIR is then set to it, so that the temporary folders a
// run makes for itself are inside it too.
const std::string& Cartella();
// The path of `nome` inside the private folder.
std::string InCartella(const std::string& nome);
// Writes `testo` as the file `nome` of the private folder.
void ScriviFile(const std::string& nome, std::string_view testo);

// Stops the process with `perche` on standard error: a broken invariant of a run.
[[noreturn]] void Violazione(const std::string& perche);

// Runs `corpo` inside the private folder: the current folder moved there and back, every
// fatal end caught and turned into status 3 (as the program's top level does), then the
// folder emptied of everything but `conserva`, and the open files of the process compared
// with those before the run. Returns the status.
int EseguiIsolato(MessaggiRegistrati& msg, const std::function<int()>& corpo,
                  const std::vector<std::string>& conserva = {});

// One program run on fuzzed bytes: the data file "dati.dat" and the report "dati.out" in the
// private folder, the options and the decimal separator of report and echo lines drawn from
// the bytes (the same bytes always run with the same ones, and every value is reached), the
// messages recorded.
struct RunProgramma {
  OpzioniCalcolo Opzioni;
  char Separatore = '.';
  std::string FI, FO, DirTemp;
  MessaggiRegistrati msg;
};
// The six options from the bytes' hash.
OpzioniCalcolo OpzioniDaByte(const std::uint8_t* dati, std::size_t n);
// The decimal separator, "." or ",", from the bytes' hash.
char SeparatoreDaByte(const std::uint8_t* dati, std::size_t n);
// Runs a driver on the bytes as its data file; `driver` returns true on a normal end. Checks
// that a normal end showed no message and a fatal end exactly one, and that a second run of
// the same file in the same process gives the same status, report (but for the date and time
// of its header), result tables and messages. Returns the status (0 normal end, 1 data failure, 3
// fatal end).
int EseguiProgramma(const std::uint8_t* dati, std::size_t n,
                    const std::function<bool(RunProgramma&)>& driver);

// The arguments of a command line from bytes: split at each NUL byte, as no argument holds one.
std::vector<std::string> ArgomentiDaByte(const std::uint8_t* dati, std::size_t n);

}  // namespace qx::fuzz
