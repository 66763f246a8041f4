// The text editor: which program is started, with exactly which arguments, without a shell,
// reaped when it ends; and the questions and messages of viewing a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "Processo.h"
#include "library/base/Messaggi.h"
#include "shell/Editore.h"
#include "shell/VisualizzaFile.h"

namespace qx {
namespace {

using prova::CartellaTemp;
using prova::Esiste;
using prova::Leggi;
using prova::Scrivi;
namespace fs = std::filesystem;

// True once this process has no child left, running or waiting to be reaped.
bool NessunFiglio() {
  for (int i = 0; i < 1000; ++i) {
    siginfo_t info{};
    if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class Editore : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(d / "bin");
    prova::ScriviEditoreFinto(d / "bin/finto");
    prova::ScriviEditoreFinto(d / "bin/xdg-open");
    Scrivi(d / "bin/rotto",
           "\x7f"
           "ELF non un programma\n");
    ::chmod((d / "bin/rotto").c_str(), 0755);
    amb.Imposta("QX_REGISTRO", registro);
    amb.Imposta("VISUAL", std::nullopt);
    amb.Imposta("EDITOR", std::nullopt);
    amb.Imposta("PATH", "/usr/bin:/bin");  // no xdg-open there unless the machine has one
    vecchia_cartella = fs::current_path();
    fs::current_path(d.Percorso());
  }
  void TearDown() override { fs::current_path(vecchia_cartella); }
  // The arguments the stand-in editor received; nullopt when it did not run within 10 s.
  std::optional<std::vector<std::string>> Argomenti() {
    return prova::ArgomentiRegistrati(registro);
  }
  CartellaTemp d;
  const std::string registro = d / "argomenti";
  prova::Ambiente amb;
  fs::path vecchia_cartella;
};

TEST_F(Editore, ArgomentoUnicoSenzaShell) {
  amb.Imposta("VISUAL", d / "bin/finto");
  const std::string nome = "a b 'c' \"d\" $(touch PRESO) ; & | * ? \\ `id` -x.dat";
  Scrivi(d / nome, "dati\n");
  for (const std::string& percorso : {nome, d / nome, std::string("./-n.dat")}) {
    ASSERT_TRUE(AvviaEditore(percorso)) << percorso;
    const auto arg = Argomenti();
    ASSERT_TRUE(arg) << percorso;
    EXPECT_EQ(*arg, std::vector<std::string>{fs::absolute(percorso).string()});
    EXPECT_EQ(arg->front().front(), '/');
  }
  EXPECT_FALSE(Esiste(d / "PRESO"));
  // Not waited for, and reaped once it has ended.
  EXPECT_TRUE(NessunFiglio());
}

TEST_F(Editore, QualeProgramma) {
  struct Caso {
    std::optional<std::string> visual, editor, path;
    bool trovato;        // EsisteEditore()
    bool nuovo_trovato;  // EsisteEditore(true): xdg-open opens no new document
  } casi[] = {
      {d / "bin/finto", std::nullopt, std::nullopt, true, true},
      {"", "finto", d / "bin", true, true},                 // looked up in $PATH
      {d / "manca", std::nullopt, d / "bin", true, false},  // on to xdg-open
      {std::nullopt, std::nullopt, d / "bin", true, false},
      {std::nullopt, "finto", "bin:.:", false, false},        // relative folders skipped
      {d / "bin", std::nullopt, std::nullopt, false, false},  // a folder is no program
      {std::nullopt, std::nullopt, "/usr/bin:/bin", fs::exists("/usr/bin/xdg-open"), false},
  };
  for (const auto& c : casi) {
    amb.Imposta("VISUAL", c.visual);
    amb.Imposta("EDITOR", c.editor);
    if (c.path) amb.Imposta("PATH", c.path);
    const std::string quale = c.visual.value_or("-") + " " + c.editor.value_or("-");
    EXPECT_EQ(EsisteEditore(), c.trovato) << quale;
    EXPECT_EQ(EsisteEditore(true), c.nuovo_trovato) << quale;
    amb.Imposta("PATH", "/usr/bin:/bin");
  }
}

TEST_F(Editore, ProgrammaCheNonPartePassaAlSeguente) {
  amb.Imposta("VISUAL", d / "bin/rotto");
  amb.Imposta("EDITOR", d / "bin/finto");
  ASSERT_TRUE(AvviaEditore("x.dat"));
  EXPECT_EQ(Argomenti(), std::vector<std::string>{d / "x.dat"});
  // A new document: no argument at all.
  ASSERT_TRUE(AvviaEditore(""));
  EXPECT_EQ(Argomenti(), std::vector<std::string>{});
  // Nothing that starts.
  amb.Imposta("EDITOR", std::nullopt);
  EXPECT_FALSE(AvviaEditore("x.dat"));
  EXPECT_TRUE(NessunFiglio());
}

// A recorded message as "kind | title | text".
std::string Voce(const MessaggiRegistrati::Voce& v) {
  return v.tipo + " | " + v.titolo + " | " + v.testo;
}

const std::string kApertura = " | Errore nell'apertura del file | ";
// The missing-editor message naming the editors tried, up to the file's kind.
std::string EditoreMancante(const std::string& editori) {
  return "avviso | Errore nella visualizazione | Attenzione non è stato trovato il file " +
         editori + ": impossibile visualizzare il file di ";
}

// Viewing a file: questions, messages and what the editor gets.
class Visualizza : public Editore {
 protected:
  void SetUp() override {
    Editore::SetUp();
    amb.Imposta("VISUAL", d / "bin/finto");
    Scrivi(d / "dati.dat", "DUVARU, prova\n");
    fs::create_directory(d / "cartella");
    fs::create_symlink(d / "bersaglio.dat", d / "pendente.dat");
  }
  MessaggiRegistrati msg;
};

TEST_F(Visualizza, FileEsistenteSenzaDomande) {
  VisualizzaFile(FileDaVisualizzare::Input, "dati.dat", msg);
  EXPECT_TRUE(msg.voci.empty());
  EXPECT_EQ(Argomenti(), std::vector<std::string>{d / "dati.dat"});
  EXPECT_EQ(Leggi(d / "dati.dat"), "DUVARU, prova\n");
}

TEST_F(Visualizza, CampoVuoto) {
  const prova::Istantanea prima = prova::Fotografa(d.Percorso(), registro);
  for (bool ok : {false, true}) {
    for (auto [quale, nome] : {std::pair{FileDaVisualizzare::Input, "input"},
                               std::pair{FileDaVisualizzare::Output, "output"}}) {
      msg.voci.clear();
      msg.risposta_domanda = ok;
      VisualizzaFile(quale, "", msg);
      ASSERT_EQ(msg.voci.size(), 1u);
      EXPECT_EQ(Voce(msg.voci[0]), "domanda" + kApertura +
                                       "Attenzione non è stato specificato il file di " + nome +
                                       ": creare un nuovo documento?");
      // OK: a new, unnamed document; no file is made.
      if (ok) {
        EXPECT_EQ(Argomenti(), std::vector<std::string>{});
      }
    }
  }
  EXPECT_FALSE(Esiste(registro));
  EXPECT_EQ(prova::Differenze(prima, prova::Fotografa(d.Percorso(), registro)), "");
  // Only xdg-open, which has no new document: the missing-editor message after the question,
  // which names the variables that would give one.
  amb.Imposta("VISUAL", std::nullopt);
  amb.Imposta("PATH", d / "bin");
  msg.voci.clear();
  VisualizzaFile(FileDaVisualizzare::Output, "", msg);
  ASSERT_EQ(msg.voci.size(), 2u);
  EXPECT_EQ(Voce(msg.voci[1]), EditoreMancante("indicato da VISUAL o EDITOR") + "output");
  EXPECT_FALSE(Esiste(registro));
}

TEST_F(Visualizza, FileMancante) {
  struct Caso {
    FileDaVisualizzare quale;
    const char* nome;
  } casi[] = {{FileDaVisualizzare::Input, "input"},
              {FileDaVisualizzare::Output, "output"},
              {FileDaVisualizzare::Ini, "inizializazione"}};
  for (const auto& c : casi) {
    const std::string percorso = d / (std::string("nuovo ") + c.nome + ".txt");
    const std::string domanda = std::string("Attenzione non è stato trovato il file di ") + c.nome +
                                ": creare un nuovo documento?";
    // Cancel: nothing made, nothing started.
    msg.voci.clear();
    msg.risposta_domanda = false;
    VisualizzaFile(c.quale, percorso, msg);
    ASSERT_EQ(msg.voci.size(), 1u) << c.nome;
    EXPECT_EQ(Voce(msg.voci[0]), "domanda" + kApertura + domanda);
    EXPECT_FALSE(Esiste(percorso));
    // OK: created empty, then opened.
    msg.voci.clear();
    msg.risposta_domanda = true;
    VisualizzaFile(c.quale, percorso, msg);
    EXPECT_EQ(msg.voci.size(), 1u);
    EXPECT_EQ(Argomenti(), std::vector<std::string>{percorso}) << c.nome;
    EXPECT_EQ(Leggi(percorso), "");
  }
}

TEST_F(Visualizza, FileCheNonSiPuoCreare) {
  msg.risposta_domanda = true;
  // A missing folder, a link to nowhere (never followed).
  for (const std::string& percorso : {d / "manca/r.out", d / "pendente.dat"}) {
    msg.voci.clear();
    VisualizzaFile(FileDaVisualizzare::Output, percorso, msg);
    ASSERT_EQ(msg.voci.size(), 2u) << percorso;
    EXPECT_EQ(msg.voci[0].tipo, "domanda");
    // The system's reason stands in the brackets.
    const std::string v = Voce(msg.voci[1]);
    EXPECT_EQ(v.rfind("avviso" + kApertura +
                          "Attenzione non è stato possibile creare il file di output (",
                      0),
              0u)
        << v;
    EXPECT_NE(v.find("): impossibile visualizzare il file di output"), std::string::npos) << v;
  }
  EXPECT_FALSE(Esiste(d / "bersaglio.dat"));
  EXPECT_FALSE(Esiste(d / "manca"));
  EXPECT_FALSE(Esiste(registro));
}

TEST_F(Visualizza, NessunEditorPrimaDiTutto) {
  amb.Imposta("VISUAL", std::nullopt);
  msg.risposta_domanda = true;
  struct Caso {
    FileDaVisualizzare quale;
    std::string percorso;
    const char* nome;
  } casi[] = {{FileDaVisualizzare::Input, "", "input"},
              {FileDaVisualizzare::Output, d / "nuovo.out", "output"},
              {FileDaVisualizzare::Ini, d / "qendrix.ini", "inizializazione"},
              {FileDaVisualizzare::Input, d / "dati.dat", "input"}};
  for (const auto& c : casi) {
    msg.voci.clear();
    VisualizzaFile(c.quale, c.percorso, msg);
    ASSERT_EQ(msg.voci.size(), 1u);
    EXPECT_EQ(Voce(msg.voci[0]), EditoreMancante("xdg-open") + c.nome);
  }
  EXPECT_FALSE(Esiste(d / "nuovo.out"));
  EXPECT_FALSE(Esiste(d / "qendrix.ini"));
}

// A folder, or another kind of file than an ordinary one, is said to be one: it is neither
// offered as a new document nor given to the editor.
TEST_F(Visualizza, CartellaOFileNonOrdinario) {
  ::mkfifo((d / "fifo").c_str(), 0644);
  fs::create_directory(d / "ini");
  fs::create_directory(d / "ini/qendrix.ini");
  msg.risposta_domanda = true;
  struct Caso {
    FileDaVisualizzare quale;
    std::string percorso, nome, motivo;
  } casi[] = {
      {FileDaVisualizzare::Input, d / "cartella", "input", "è una cartella, non un file"},
      {FileDaVisualizzare::Output, d / "cartella/", "output", "è una cartella, non un file"},
      {FileDaVisualizzare::Ini, d / "ini/qendrix.ini", "inizializazione",
       "è una cartella, non un file"},
      {FileDaVisualizzare::Input, d / "fifo", "input", "non è un file ordinario"},
  };
  for (const auto& c : casi) {
    msg.voci.clear();
    VisualizzaFile(c.quale, c.percorso, msg);
    ASSERT_EQ(msg.voci.size(), 1u) << c.percorso;
    EXPECT_EQ(Voce(msg.voci[0]), "avviso" + kApertura + "Attenzione il percorso \"" + c.percorso +
                                     "\" " + c.motivo + ": impossibile visualizzare il file di " +
                                     c.nome);
  }
  EXPECT_FALSE(Esiste(registro));
}

// $VISUAL and $EDITOR as users write them, a program and its arguments: split at blanks and
// tabs, nothing quoted or expanded, the file last.
TEST_F(Editore, ProgrammaConArgomenti) {
  Scrivi(d / "x.dat", "dati\n");
  struct Caso {
    std::optional<std::string> visual, editor;
    std::string percorso;
    std::vector<std::string> attesi;
  } casi[] = {
      {d / "bin/finto --wait", std::nullopt, "x.dat", {"--wait", d / "x.dat"}},
      {"  " + (d / "bin/finto") + "\t-t  -a ''\t",
       std::nullopt,
       "x.dat",
       {"-t", "-a", "''", d / "x.dat"}},
      {"", "finto \"a b\" $HOME ~ *", "x.dat", {"\"a", "b\"", "$HOME", "~", "*", d / "x.dat"}},
      // A new document: the editor's own arguments alone.
      {std::nullopt, "finto -t", "", {"-t"}},
      // Blanks alone are no editor: on to the next.
      {" \t ", "finto --nofork", "x.dat", {"--nofork", d / "x.dat"}},
  };
  amb.Imposta("PATH", (d / "bin") + ":/usr/bin:/bin");
  for (const auto& c : casi) {
    amb.Imposta("VISUAL", c.visual);
    amb.Imposta("EDITOR", c.editor);
    ASSERT_TRUE(AvviaEditore(c.percorso)) << c.visual.value_or("-") << c.editor.value_or("-");
    EXPECT_EQ(Argomenti(), c.attesi) << c.visual.value_or("-") << c.editor.value_or("-");
  }
  EXPECT_TRUE(NessunFiglio());
}

// The missing-editor message names every program tried, once each, in the order tried.
TEST_F(Visualizza, IlMessaggioNominaGliEditoriProvati) {
  fs::create_directory(d / "vuota");
  amb.Imposta("PATH", d / "vuota");
  struct Caso {
    std::optional<std::string> visual, editor;
    std::string editori;
  } casi[] = {
      {"code --wait", std::nullopt, "code o xdg-open"},
      {"emacsclient -t", "/no/such/vi -n", "emacsclient o /no/such/vi o xdg-open"},
      {"ed", "ed -p x", "ed o xdg-open"},
      {std::nullopt, std::nullopt, "xdg-open"},
  };
  for (const auto& c : casi) {
    amb.Imposta("VISUAL", c.visual);
    amb.Imposta("EDITOR", c.editor);
    msg.voci.clear();
    VisualizzaFile(FileDaVisualizzare::Input, "dati.dat", msg);
    ASSERT_EQ(msg.voci.size(), 1u);
    EXPECT_EQ(Voce(msg.voci[0]), EditoreMancante(c.editori) + "input");
  }
  // Found but not started (not a program the system can run): named all the same.
  amb.Imposta("VISUAL", (d / "bin/rotto") + " -x");
  amb.Imposta("EDITOR", std::nullopt);
  msg.voci.clear();
  VisualizzaFile(FileDaVisualizzare::Output, "dati.dat", msg);
  ASSERT_EQ(msg.voci.size(), 1u);
  EXPECT_EQ(Voce(msg.voci[0]), EditoreMancante((d / "bin/rotto") + " o xdg-open") + "output");
}

}  // namespace
}  // namespace qx
