// Options, ini file lines, command lines, default report names and the program keyword,
// tested on the parsing functions themselves.
#include <gtest/gtest.h>

#include "library/base/Messaggi.h"
#include "shell/ControlloFile.h"
#include "shell/FileIni.h"
#include "shell/Opzioni.h"
#include "shell/RigaComando.h"
#include "shell/SceltaProgramma.h"

namespace qx {
namespace {

// The six flags as a string "OutRid CalcRig SovrCQC DefEst DefTag SistInt", 1 or 0 each.
std::string Flag(const OpzioniCalcolo& o) {
  std::string s;
  // The order of this list fixes the meaning of each flag string in the tables below: the defaults
  // have CalcRig, DefEst and SistInt on, which gives "010101". Reordering it means rewriting every
  // expected string.
  for (bool b : {o.OutRid, o.CalcRig, o.SovrCQC, o.DefEst, o.DefTag, o.SistInt}) s += b ? '1' : '0';
  return s;
}

TEST(Opzioni, Default) {
  OpzioniCalcolo o;
  // Each flag starts at the opposite of its default, "101010", so a flag that OpzioniDefault left
  // alone would show up in the comparison.
  o.OutRid = o.SovrCQC = o.DefTag = true;
  o.CalcRig = o.DefEst = o.SistInt = false;
  OpzioniDefault(o);
  EXPECT_EQ(Flag(o), "010101");
}

// Each row is a whole ini text applied to fresh defaults. A flag's line sets it on if TRUE appears
// in the line, in any case, and off otherwise: "1" and "VERO" both turn DefEst off, so "010101"
// becomes "010001". In the same way CALCRIG with no value, SOVRCQC=yes and SISTINT=off leave only
// DefEst on, "000100".
TEST(FileIni, Righe) {
  struct Caso {
    const char* testo;  // whole ini text
    const char* flag;   // options afterwards, starting from the defaults
    const char* fi;     // FI afterwards, starting from "fi0"
    const char* fo;     // FO afterwards, starting from "fo0"
  } casi[] = {
      {"defest = true", "010101", "fi0", "fo0"},
      {"DEFEST=1", "010001", "fi0", "fo0"},
      {"DEFEST=VERO", "010001", "fi0", "fo0"},
      {"DefTag=True\r\n", "010111", "fi0", "fo0"},
      {"DEFEST", "010101", "fi0", "fo0"},              // no "=": ignored
      {"X=DEFEST TRUE", "010101", "fi0", "fo0"},       // key only after the "="
      {"DEFTAG_OUTRID=TRUE", "110101", "fi0", "fo0"},  // OUTRID is tried first
      {"OUTRID=false TRUE", "110101", "fi0", "fo0"},   // TRUE anywhere in the line
      {"TRUE OUTRID=no", "110101", "fi0", "fo0"},
      {"CALCRIG=\nSOVRCQC=yes\nSISTINT=off", "000100", "fi0", "fo0"},
      {"OUTRID=TRUE\nOUTRID=FALSE", "010101", "fi0", "fo0"},  // later lines overwrite
      {"FILEINP = c:\\dati\\t.txt ", "010101", "c:\\dati\\t.txt", "fo0"},
      {"FILEINP=  /home/Ing/Telaio Uno.dat  \r\nFILEOUT=rep.OUT\r\n", "010101",
       "/home/Ing/Telaio Uno.dat", "rep.OUT"},
      {"fileout=a=b", "010101", "fi0", "a=b"},  // the text after the first "="
      {"FILEINP=", "010101", "", "fo0"},
      {"FILEINP=x\rFILEOUT=y", "010101", "x", "y"},                     // a lone CR ends a line too
      {"FILEINP=caf\xc3\xa9.dat", "010101", "caf\xc3\xa9.dat", "fo0"},  // bytes kept
      {"TEMP=/x\nPROG=RET\n=\n\n", "010101", "fi0", "fo0"},             // no such keys
  };
  for (const auto& c : casi) {
    OpzioniCalcolo o;
    // The defaults and both paths are set again for each row, so no row depends on the one before.
    OpzioniDefault(o);
    std::string fi = "fi0", fo = "fo0";
    ApplicaTestoIni(o, fi, fo, c.testo);
    EXPECT_EQ(Flag(o), c.flag) << c.testo;
    EXPECT_EQ(fi, c.fi) << c.testo;
    EXPECT_EQ(fo, c.fo) << c.testo;
  }
}

TEST(FileIni, FileMancanteOCartellaVuota) {
  OpzioniCalcolo o;
  OpzioniDefault(o);
  // The reason starts as "x" to prove that LeggiFileIni empties it: a missing ini file is no error
  // and gives no reason to report.
  std::string fi = "a", fo = "b", motivo = "x";
  LeggiFileIni(o, fi, fo, "/nonexistent-folder-qx", motivo);
  EXPECT_EQ(motivo, "");
  // Set again because the first call has already emptied it; otherwise the second check would pass
  // without the call doing anything.
  motivo = "x";
  LeggiFileIni(o, fi, fo, "", motivo);
  EXPECT_EQ(motivo, "");
  // Checked once after both calls: neither may touch the options or the paths.
  EXPECT_EQ(Flag(o), "010101");
  EXPECT_EQ(fi, "a");
  EXPECT_EQ(fo, "b");
}

// Switches act by kind, not by position: /NOR beats a later /OR, and /S=SRSS beats an earlier
// /S=CQC. For a path given twice the first value counts. Worked row: /NRIG, /NDE and /ST clear
// CalcRig, DefEst and SistInt while /DT sets DefTag, so "010101" becomes "000010".
TEST(RigaComando, Tabella) {
  struct Caso {
    std::vector<std::string> arg;
    const char* flag;
    // "fi0" means that no /INP= was taken; an empty string means that "/INP=" was given with
    // nothing after it, which does replace the old path.
    const char* fi;
    const char* fo;
    const char* tem;
    // Starts empty, so an unknown keyword such as /PROG=XYZ shows as "".
    const char* tipo;
    bool esegui;
  } casi[] = {
      {{}, "010101", "fi0", "fo0", "", "", false},
      {{"/NOR", "/OR"}, "010101", "fi0", "fo0", "", "", false},  // negative wins
      {{"/or"}, "110101", "fi0", "fo0", "", "", false},          // any case
      {{"/S=CQC", "/S=SRSS"}, "010101", "fi0", "fo0", "", "", false},
      {{"/s=cqc"}, "011101", "fi0", "fo0", "", "", false},
      {{"/NRIG", "/NDE", "/DT", "/ST"}, "000010", "fi0", "fo0", "", "", false},
      {{"/RIG", "/DE", "/NDT", "/SI", "/NOR"}, "010101", "fi0", "fo0", "", "", false},
      {{"/PROG=SPA", "/PROG=RET"}, "010101", "fi0", "fo0", "", "SPA", false},
      {{"/prog=gen", "/PROG=RET"}, "010101", "fi0", "fo0", "", "GEN", false},
      {{"/PROG=XYZ"}, "010101", "fi0", "fo0", "", "", false},
      {{"/INP=", "/OUT=X.OUT"}, "010101", "", "X.OUT", "", "", false},
      {{"/inp=Dati/T1.txt", "/Out=dati/t1.out", "/e"},
       "010101",
       "Dati/T1.txt",
       "dati/t1.out",
       "",
       "",
       true},
      // Values byte for byte: blanks, "/" and switch names inside them count for nothing.
      {{"/INP= a b/E /OR.dat ", "/TEM=/tmp/My Temp"},
       "010101",
       " a b/E /OR.dat ",
       "fo0",
       "/tmp/My Temp",
       "",
       false},
      {{"/INP=first", "/INP=second"}, "010101", "first", "fo0", "", "", false},
      {{"/E", "/E", "/ORX", "OR", "/INPUT=x", "-E", "/SI=1", ""},
       "010101",
       "fi0",
       "fo0",
       "",
       "",
       true},
      {{"/INP=caf\xc3\xa9 \xff.dat"}, "010101", "caf\xc3\xa9 \xff.dat", "fo0", "", "", false},
  };
  for (const auto& c : casi) {
    OpzioniCalcolo o;
    OpzioniDefault(o);
    std::string fi = "fi0", fo = "fo0", tem, tipo;
    bool esegui = false;
    LeggiRigaComando(o, fi, fo, tem, tipo, esegui, c.arg);
    // The rows have no name, so the joined arguments identify the one that fails.
    std::string quale;
    for (const auto& a : c.arg) quale += a + " ";
    EXPECT_EQ(Flag(o), c.flag) << quale;
    EXPECT_EQ(fi, c.fi) << quale;
    EXPECT_EQ(fo, c.fo) << quale;
    EXPECT_EQ(tem, c.tem) << quale;
    EXPECT_EQ(tipo, c.tipo) << quale;
    EXPECT_EQ(esegui, c.esegui) << quale;
  }
}

TEST(RigaComando, ProgTenutoSenzaOpzioneEValoriLunghi) {
  OpzioniCalcolo o;
  // No /PROG= is passed below, so a program type already chosen must survive the call.
  std::string fi, fo, tem, tipo = "GEN";
  bool esegui = false;
  const std::string lungo(100000, 'x');
  // The extra "y" makes the two long values differ, so that swapped or shortened values are
  // caught.
  LeggiRigaComando(o, fi, fo, tem, tipo, esegui, {"/INP=" + lungo, "/OUT=" + lungo + "y"});
  EXPECT_EQ(tipo, "GEN");
  EXPECT_EQ(fi, lungo);
  EXPECT_EQ(fo, lungo + "y");
  std::string v = "kept";
  // None of these begins with the whole "/TEM=": the first lacks "=", the second has another name,
  // the third lacks "/". The result is then false and the value stays as it was.
  EXPECT_FALSE(EstraiValore("/TEM=", v, {"/TEM", "/TE=x", "TEM=y"}));
  EXPECT_EQ(v, "kept");
}

// With a folder in the path, the name loses its last extension, goes to upper case and takes
// ".OUT"; a data file already ending in .out, in either case, gets ".OUTPUT", so the report's name
// differs from its own. Without a "/", or when the only dot is in a folder's name, the path is
// kept and ".out" is added.
TEST(NomeFileOutput, Regole) {
  struct Caso {
    const char* fi;
    const char* fo;
  } casi[] = {
      {"/home/Dati/telaio.txt", "/home/Dati/TELAIO.OUT"},
      {"/home/Dati/telaio", "/home/Dati/TELAIO.OUT"},
      {"/home/Dati/telaio.out", "/home/Dati/TELAIO.OUTPUT"},
      {"Dati/TELAIO.OUT", "Dati/TELAIO.OUTPUT"},
      {"/home/my.dir/telaio", "/home/my.dir/telaio.out"},
      {"telaio.txt", "telaio.txt.out"},
      {"telaio", "telaio.out"},
      {"./telaio.a.b", "./TELAIO.A.OUT"},
      {"./Telaio Uno.dat", "./TELAIO UNO.OUT"},
      {"d/caf\xc3\xa9.dat", "d/CAF\xc3\xa9.OUT"},  // only a-z change case
      {"d\\telaio.txt", "d\\telaio.txt.out"},      // "\" is no separator here
  };
  for (const auto& c : casi) {
    // A value to be overwritten: the function must replace it, not append to it.
    std::string fo = "old";
    NomeFileOutput(c.fi, fo);
    EXPECT_EQ(fo, c.fo) << c.fi;
  }
}

// The keyword is found anywhere in the line and in any case. The heading is the text after it, in
// upper case and without leading blanks; a comma stays, so "DUVARU, Portale" gives ", PORTALE".
// When several keywords are present, the heading follows the one chosen: with DUVARU last in the
// line it is empty.
TEST(SceltaProgramma, ParolaChiave) {
  struct Caso {
    const char* riga;
    const char* tipo;  // "" = no keyword, Tipo unchanged ("old")
    const char* intestazione;
  } casi[] = {
      {"DUVARU, Portale", "GEN", ", PORTALE"},
      {"duvaru   Telaio di prova", "GEN", "TELAIO DI PROVA"},
      {"Titolo con RUVEDE in mezzo", "RET", "IN MEZZO"},
      {"DIVEDA", "SPA", ""},
      {"x DIVEDA y RUVEDE z DUVARU", "GEN", ""},  // tested in the order DUVARU, RUVEDE, DIVEDA
      {"RUVEDE DIVEDA", "RET", "DIVEDA"},
      {"DUVAR U", "", "old"},
      {"", "", "old"},
  };
  for (const auto& c : casi) {
    std::string tipo = "old", intest = "old";
    const bool trovato = TipoDaRiga(c.riga, tipo, intest);
    // An empty expected type stands for "not found", so one column gives both the return value and
    // the type.
    EXPECT_EQ(trovato, *c.tipo != '\0') << c.riga;
    EXPECT_EQ(tipo, *c.tipo ? c.tipo : "old") << c.riga;
    // Rows without a keyword expect "old" here: the heading, like the type, is left alone when
    // nothing is found.
    EXPECT_EQ(intest, c.intestazione) << c.riga;
  }
}

}  // namespace
}  // namespace qx
