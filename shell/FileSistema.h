// File and folder routines of the shell. None of them follows a path into anything but an
// ordinary file, blocks on a special file or throws on a bad path.
#pragma once

#include <locale.h>

#include <cstddef>
#include <functional>
#include <string>

namespace qx {

// True when an ordinary file (symbolic links followed) exists at exactly that path.
bool EsisteFile(const std::string& Percorso);
// True when the two paths name the same file system object, whatever their spelling.
bool StessoFile(const std::string& A, const std::string& B);
// The folder that holds the executable (from /proc/self/exe), without a final "/"; "" when
// the system does not say.
void LeggiDirProgramma(std::string& Percorso);
// True when an ordinary file at that path can be read and holds at least one byte.
bool FileNonVuoto(const std::string& Percorso);
// Reads an ordinary file a buffer at a time, to its end or until `Basta` (given what
// `Contenuto` holds and where the last buffer began in it) says that what was read is enough;
// false when it is not one or cannot be read.
bool LeggiFileRegolare(
    const std::string& Percorso, std::string& Contenuto,
    const std::function<bool(const std::string& Letto, std::size_t Inizio)>& Basta = {});
// Reads the whole of an ordinary file of at most `Massimo` bytes. Returns "" when `Contenuto`
// holds it, else why not: a folder (kCartella), another kind of file (kNonOrdinario), a file
// larger than that, or the system's reason (in the language of `Lingua`, LinguaUtente) for a
// file that cannot be opened or read; `Contenuto` is then empty.
std::string LeggiFileLimitato(const std::string& Percorso, std::string& Contenuto,
                              std::size_t Massimo, locale_t Lingua = static_cast<locale_t>(0));
// What a path that is there but is no ordinary file is, by its mode (stat's st_mode).
inline constexpr const char* kCartella = "è una cartella, non un file";
inline constexpr const char* kNonOrdinario = "non è un file ordinario";
const char* MotivoNonOrdinario(unsigned Modo);
// Reads the first line of an ordinary file, without its line end (LF, CRLF or a lone CR);
// false when it is not one or cannot be read.
bool LeggiPrimaRiga(const std::string& Percorso, std::string& Riga);
// Makes a private temporary folder under $TMPDIR (else /tmp) and sets `DirTemp` to it; when
// that fails `DirTemp` is "" and the result is false.
bool ImpostaDirTemp(std::string& DirTemp);
// Removes a private temporary folder: with everything in it when `Tutto`, else only when it
// is empty (what a failed run left behind stays for inspection).
void RimuoviDirTemp(const std::string& DirTemp, bool Tutto);

}  // namespace qx
