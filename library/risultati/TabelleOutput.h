// The four result tables OUTPUT.SPO, OUTPUT.TRA, OUTPUT.PIL and OUTPUT.AST: one column per
// load scheme, one row per quantity, kept while a run goes on and written when told.
//
// Every table operation is a record: an action code, three integer labels and six values.
// A row is identified by its record's kind, its labels, its quantity and its rank among the
// records of the same kind and labels within one column, so a value always lands in the row
// it belongs to, whatever the records a column sent before it; a row that a column did not
// fill holds 12 blanks there. Each run owns its tables, starting empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/base/CampiTraboccati.h"
#include "library/base/Matrice.h"

namespace qx {

// One of the four tables. Its data rows are kept as their labels and values and formatted
// only when the table is written, so that a large frame's tables stay small in memory.
struct TabellaRisultati {
  // The labels of each record in the order the rows were made; record i holds the rows
  // i * n .. i * n + n - 1, n being the rows of its kind.
  struct Record {
    std::int16_t Num1, Num2, Num3;
  };
  std::vector<Record> record;
  // Per column (0 the first), per row: the value, and whether the column filled the row;
  // a column's vectors stop at its last filled row.
  std::vector<std::vector<double>> valori;
  std::vector<std::vector<char>> pieni;
  // (labels, rank) packed in 64 bits -> the record's first row and the last column that
  // filled it; the rank tells apart records of equal labels within one column.
  struct Blocco {
    int primo, colonna;
  };
  std::unordered_map<std::uint64_t, Blocco> blocchi;
};

struct TabelleRisultati {
  TabellaRisultati Spo, Tra, Pil, Ast;
  int NCond = 0;  // columns opened so far
  // Name of the file that could not be written by the last action 9, empty when all were.
  std::string FileNonScritto;
  // The system's error number of that failure, 0 when all were written.
  int ErroreNonScritto = 0;
  // The values that action 9 wrote as a field of "+", too wide for their picture.
  CampiTraboccati Traboccati;
  // While set, records keep their place without a value: their rank is counted and their
  // rows made, their cells left blank. A frame that has no values in a column sends its
  // records so, and the frames after it keep their own rows.
  bool SenzaValori = false;
  // Set once action 9 has written the four tables.
  bool Scritte = false;
  // A descriptor of a folder that the run holds locked already (the space frame's temporary
  // folder), -1 when none: when the tables go into that same folder, its lock covers them.
  int CartellaRiservata = -1;
};

// One record of the tables: its three labels and up to six values (the ones not given 0).
struct RecordTabella {
  int Num1 = 0, Num2 = 0, Num3 = 0;
  std::array<double, 6> Val{};
};

// Azione 0 opens a new column; 1 to 4 add the record R of that kind to the current column
// (1 traverso displacement, 2 beam end actions, 3 column end actions, 4 member end actions);
// 9 writes the four files into the current directory as one set: each whole under a
// temporary name, then, once all four are written, each renamed into place (so that a
// failure leaves the folder's tables as they were). Any other action does nothing.
// Returns false only when action 9 could not write a file (its name is in FileNonScritto).
// Runs that share a folder write their sets in turn under the folder's lock
// (ChiudiCalcoloConTabelle), so that the set in a folder always comes from one run.
bool TabelleOutput(TabelleRisultati& Tab, int Azione, const RecordTabella& R = {});

// Sends the traverso displacements of one frame (m) as records of kind 1, from the top
// traverso down, in millimetres.
void RegistraSpostamenti(TabelleRisultati& Tab, int NTraversi, int NumTelaio,
                         const Vettore& SpostTrav);

// The name of the result table ("OUTPUT.SPO" ...) in the current directory that is the same
// file as `percorso`, or "" when none is.
std::string TabellaSulFile(const std::string& percorso);
// The message of a run whose result table would be written over its data file or report.
std::string TestoTabellaSulFile(const std::string& nomeFile);

// The message of a run whose result table `nomeFile` could not be written into the current
// folder, which it names, for the reason `motivo`.
std::string TestoErroreTabelle(const std::string& nomeFile, const std::string& motivo);

// The note of a run that ends without writing its result tables, naming the current folder:
// the tables there, if any, are an earlier run's.
std::string TestoTabelleNonScritte();
// The note of a run that waits for the current folder, which another run holds, to write
// its result tables.
std::string TestoAttesaTabelle();

}  // namespace qx
