/*
 * Fills the option flags and the two paths from the ini file's text. The file is read whole before
 * the first line is applied, so a failed read leaves options and paths as the caller set them.
 * Parsing then writes straight into the caller's variables, line by line, and a key that the text
 * lacks keeps its earlier value. The message builder at the end only words a reason obtained
 * earlier.
 */
#include "shell/FileIni.h"

#include <sys/stat.h>

#include <cerrno>

#include "library/base/Archivi.h"
#include "library/dati/StatoLettura.h"
#include "library/dati/TestoDati.h"
#include "shell/FileSistema.h"

namespace qx {

namespace {

// The text after the first "=", blanks trimmed at both ends, a line-end CR dropped.
std::string ValoreIni(std::string_view riga, std::size_t uguale) {
  // `uguale` must be the index of a character in `riga`: substr then accepts uguale + 1 even when
  // "=" ends the line, and gives an empty value. "FILEINP= a b.dat \r" yields "a b.dat"; inner
  // blanks stay, and so do tabs.
  std::string_view v = riga.substr(uguale + 1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\r')) v.remove_suffix(1);
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  return std::string(v);
}

}  // namespace

void ApplicaRigaIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                    std::string_view Riga) {
  const std::size_t uguale = Riga.find('=');
  if (uguale == std::string_view::npos) return;
  const std::string maiuscola = Maiuscolo(Riga);
  // Any value without TRUE clears the flag: "CALCRIG=1" sets CalcRig to false.
  const bool vero = maiuscola.find("TRUE") != std::string::npos;
  // The keys in the order they are tried; the first standing before the "=" takes the line.
  static const char* const chiavi[] = {"OUTRID", "CALCRIG", "SOVRCQC", "DEFEST",
                                       "DEFTAG", "SISTINT", "FILEINP", "FILEOUT"};
  // Same order as the first six keys, since `k` indexes both arrays.
  bool* const flag[] = {&Opzioni.OutRid, &Opzioni.CalcRig, &Opzioni.SovrCQC,
                        &Opzioni.DefEst, &Opzioni.DefTag,  &Opzioni.SistInt};
  for (int k = 0; k < 8; ++k) {
    const std::size_t p = maiuscola.find(chiavi[k]);
    // `p` indexes the upper-cased copy and `uguale` the original line, so this comparison relies
    // on Maiuscolo keeping every byte in its place.
    if (p == std::string::npos || p >= uguale) continue;
    if (k < 6) {
      *flag[k] = vero;
    } else {
      (k == 6 ? FI : FO) = ValoreIni(Riga, uguale);
    }
    return;
  }
}

void ApplicaTestoIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO, std::string Testo) {
  FileTesto f;
  f.ApriTesto(std::move(Testo));
  std::string riga;
  while (f.LeggiRiga(riga)) ApplicaRigaIni(Opzioni, FI, FO, riga);
}

std::string PercorsoFileIni(const std::string& Cartella) {
  if (Cartella.empty()) return "";
  return Cartella + (Cartella.back() == '/' ? "" : "/") + "qendrix.ini";
}

void LeggiFileIni(OpzioniCalcolo& Opzioni, std::string& FI, std::string& FO,
                  const std::string& Cartella, std::string& Motivo, locale_t Lingua) {
  Motivo.clear();
  const std::string percorso = PercorsoFileIni(Cartella);
  if (percorso.empty()) return;
  // Only a file that is not there at all passes without a word.
  struct stat st;
  // errno is read only after stat has failed. Other failures, such as a denied folder, go on to
  // the read below, which supplies the reason.
  if (::stat(percorso.c_str(), &st) != 0 && errno == ENOENT) return;
  std::string testo;
  Motivo = LeggiFileLimitato(percorso, testo, kMassimoFileIni, Lingua);
  if (Motivo.empty()) ApplicaTestoIni(Opzioni, FI, FO, std::move(testo));
}

std::string TestoErroreIni(const std::string& Percorso, const std::string& Motivo, bool Calcolo) {
  const std::string testo =
      std::string("Attenzione non è stato possibile leggere il file di inizializazione: ") +
      (Calcolo ? "impossibile effettuare il calcolo"
               : "le sue impostazioni non sono state applicate");
  return TestoErroreFile(Percorso, Motivo, testo.c_str());
}

}  // namespace qx
