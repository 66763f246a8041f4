// The robustness tests of the data file readers and of the three programs, one harness driven
// by a table of inputs: a valid data file cut at every byte and each of its fields replaced
// by bad values, random bytes, lines and numbers of 100000 characters, huge counts. Every run
// must end cleanly: a normal end without a message and with no file left beside the report
// and the result tables, one refusal with its one message, or one fatal end of those the
// table admits, never a crash, a hang, a file left open or an access outside a table (the
// Debug build checks indices, the sanitizer pass the rest).
//
// The harness needs no program: each test folder instantiates it with the inputs of what it
// sees, `INSTANTIATE_TEST_SUITE_P(, Robustezza, ::testing::Values(Ingressi...()),
// NomeIngressi);`, its target linking qx_robustezza.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Esecuzione.h"

namespace qx::prova {

// The characters of the data formats, from which random texts are drawn.
inline constexpr const char* kAlfabetoDati = ",,,'\r\n\n 0123456789.-+EeDd\"RTGWQ8CPsistnSISTINT";

struct IngressiRobustezza {
  std::string nome;  // ends the tests' names: Robustezza.FileTroncatiAOgniByte/<nome>
  // Runs one data text; it may check more of the run itself.
  std::function<EsitoProgramma(const std::string& dati)> esegui;
  // The ends a run may reach (the readers alone read on until the end of the data file, so
  // every run of theirs is refused).
  std::vector<int> fini = {0, 1, 3};
  // How the text of a fatal end may begin: the numerical library's structural faults and
  // results that are no numbers.
  std::vector<std::string> fatali = {"ERRORE"};
  // A valid data file that reaches every reader, and what its run shows besides a clean end.
  std::string valido;
  std::function<void(const EsitoProgramma&)> verificaValido;
  // The fields to replace: from `inizioCampi`, split at `separatori`; there are `campi` of
  // them (a check of the split itself). Each is replaced in turn by every one of `cattivi`.
  std::size_t inizioCampi = 0;
  std::string separatori = ", \n";
  std::size_t campi = 0;
  std::vector<std::string> cattivi;
  // The program's keyword, which opens the inputs of Estremi and those of `conteggi`: count
  // records beyond any table, below zero or not whole, each after the keyword and a title
  // and followed by `dopoIConteggi`.
  std::string parolaChiave;
  std::vector<std::string> conteggi;
  std::string dopoIConteggi;
  // `casuali` random texts, every other one of bytes of any value, the others of characters
  // of `alfabeto`; each also after `premessa` (a valid heading and counts), which brings it to
  // the readers after them.
  int casuali = 0;
  std::string alfabeto = kAlfabetoDati;
  std::string premessa;
};

// The inputs of a frame program run by `calcola`: `valido` reaches its normal end with `note`
// closing notes, no residual forces in any node and `tabelle` result tables; its fields are
// those after the title line, replaced by a common set of bad values; 100 random texts. The
// caller adds the field count, the keyword, the prefix of the random texts and its own
// count records.
IngressiRobustezza IngressiDelProgramma(const std::string& nome, const Calcolo& calcola,
                                        const std::string& valido, std::size_t note,
                                        std::size_t tabelle);

// The instantiation's name, and what GoogleTest prints of it.
std::string NomeIngressi(const ::testing::TestParamInfo<IngressiRobustezza>& info);
void PrintTo(const IngressiRobustezza& ingressi, std::ostream* os);

// Inputs of 100000 characters and counts beyond any table that every reader must refuse,
// after the keyword `parola`: (name, data).
std::vector<std::pair<std::string, std::string>> Estremi(const std::string& parola);

// Runs `dati` and checks that the run ended cleanly (see above).
void VerificaFinePulita(const IngressiRobustezza& ingressi, const std::string& dati,
                        const std::string& etichetta);

class Robustezza : public ::testing::TestWithParam<IngressiRobustezza> {};

}  // namespace qx::prova
