// The temporary-file store: exact read-back, refusal of short or mismatched reads, safe
// creation, the folder checks and the lock that keeps two runs on one folder apart.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "gtest/gtest.h"
#include "library/base/Interruzione.h"
#include "space/ArchivioTemp.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

class Cartella : public ::testing::Test {
 protected:
  void SetUp() override {
    char modello[] = "/tmp/qx-test-space-XXXXXX";
    ASSERT_NE(::mkdtemp(modello), nullptr);
    dir = modello;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  std::string dir;
  MessaggiRegistrati msg;
};

std::string Messaggio(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErroreTemp& e) {
    return e.Testo();
  }
  return "(nessun errore)";
}

bool StessiBit(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(Cartella, OgniNumeroSiRileggeBitPerBit) {
  ArchivioTemp a;
  a.Apri(dir, msg);
  const double strani[] = {0.1,
                           1.0 / 3.0,
                           -0.0,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           -1.2345678901234567e-300,
                           std::numeric_limits<double>::infinity()};
  Matrice m(0, 3, 0, 2);
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 2; ++j) m(i, j) = std::sqrt(2.0) * (10 * i + j) - 7.0 / 3.0;
  Vettore v(0, 7);
  for (int i = 1; i <= 7; ++i) v(i) = strani[i - 1];
  {
    ScritturaTemp w;
    w.Apri(a, "PROVA.TMP");
    w.Interi({3, -2, 32767});
    w.Mat(m);
    w.Testo("T\"R ,x");
    w.Mat(v);
    w.Numeri({0.7, -1e-310});
    w.Chiudi();
  }
  LetturaTemp r;
  r.Apri(a, "PROVA.TMP");
  int interi[3];
  r.Interi(interi, 3);
  EXPECT_EQ(interi[0], 3);
  EXPECT_EQ(interi[1], -2);
  EXPECT_EQ(interi[2], 32767);
  Matrice m2(0, 3, 0, 2);
  m2(0, 0) = 99;  // row and column 0 are neither written nor read
  r.Mat(m2);
  EXPECT_EQ(m2(0, 0), 99);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_TRUE(StessiBit(m2(i, j), m(i, j))) << i << "," << j;
  EXPECT_EQ(r.Testo(), "T\"R ,x");
  Vettore v2(1, 7);
  r.Mat(v2);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(StessiBit(v2(i), v(i))) << i;
  double coppia[2];
  r.Numeri(coppia, 2);
  EXPECT_TRUE(StessiBit(coppia[1], -1e-310));
  EXPECT_TRUE(r.AllaFine());
  // The folder keeps the account of what its files cost.
  EXPECT_EQ(a.Uso().Scritti, fs::file_size(dir + "/PROVA.TMP"));
  EXPECT_EQ(a.Uso().Letti, a.Uso().Scritti);
  EXPECT_GT(a.Uso().Secondi, 0);
}

TEST_F(Cartella, UnFileLasciatoApertoDaUnErroreTieneCioCheFuScritto) {
  // A run that ends on a failure leaves its files behind: the values written before the
  // failure are all in the file, though the file was never closed.
  ArchivioTemp a;
  a.Apri(dir, msg);
  Vettore v(0, 1000);
  for (int i = 1; i <= 1000; ++i) v(i) = i / 7.0;
  try {
    ScritturaTemp w;
    w.Apri(a, "INTERROTTO.TMP");
    w.Interi({1000});
    w.Mat(v);
    throw std::runtime_error("errore a meta' del calcolo");
  } catch (const std::runtime_error&) {
  }
  LetturaTemp r;
  r.Apri(a, "INTERROTTO.TMP");
  int n = 0;
  r.Interi(&n, 1);
  ASSERT_EQ(n, 1000);
  Vettore v2(0, 1000);
  r.Mat(v2);
  for (int i = 1; i <= 1000; ++i) EXPECT_TRUE(StessiBit(v2(i), v(i))) << i;
  EXPECT_TRUE(r.AllaFine());
}

TEST_F(Cartella, LettureCorteOFuoriFormaSonoRifiutate) {
  ArchivioTemp a;
  a.Apri(dir, msg);
  const std::string p = a.Percorso("MATRSPA.TMP");
  {
    ScritturaTemp w;
    w.Apri(a, "MATRSPA.TMP");
    Matrice m(0, 4, 0, 4);
    m(4, 4) = 1;
    w.Interi({4, 4});
    w.Mat(m);
    w.Chiudi();
  }
  const std::string atteso = "Esecuzione interrotta: il file temporaneo " + p +
                             " è incompleto o non corrisponde ai dati del calcolo";
  // A matrix of another shape, a record of another length, a text where numbers stand.
  {
    LetturaTemp r;
    r.Apri(a, "MATRSPA.TMP");
    int n[2];
    r.Interi(n, 2);
    Matrice piccola(0, 4, 0, 3);
    EXPECT_EQ(Messaggio([&] { r.Mat(piccola); }), atteso);
  }
  {
    LetturaTemp r;
    r.Apri(a, "MATRSPA.TMP");
    int n[3];
    EXPECT_EQ(Messaggio([&] { r.Interi(n, 3); }), atteso);
  }
  {
    LetturaTemp r;
    r.Apri(a, "MATRSPA.TMP");
    EXPECT_EQ(Messaggio([&] { r.Testo(); }), atteso);
  }
  // The file cut short inside the matrix: never zeros read past its end.
  fs::resize_file(p, fs::file_size(p) - 5);
  {
    LetturaTemp r;
    r.Apri(a, "MATRSPA.TMP");
    int n[2];
    r.Interi(n, 2);
    Matrice m(0, 4, 0, 4);
    EXPECT_EQ(Messaggio([&] { r.Mat(m); }), atteso);
  }
  // Bare numbers past the end, and a file longer than its reader expects.
  {
    LetturaTemp r;
    r.Apri(a, "MATRSPA.TMP");
    for (int k = 0; k < 3; ++k) r.Valore();
    r.Chiudi();
    r.Apri(a, "MATRSPA.TMP");
    EXPECT_EQ(Messaggio([&] { r.Finito(); }), atteso);
    EXPECT_EQ(Messaggio([&] {
                for (;;) r.Valore();
              }),
              atteso);
  }
  EXPECT_EQ(
      Messaggio([&] {
        LetturaTemp r;
        r.Apri(a, "GEOMSPA.TMP");
      }),
      "Esecuzione interrotta: impossibile leggere il file temporaneo " + a.Percorso("GEOMSPA.TMP"));
}

TEST_F(Cartella, LaCreazioneNonSegueILink) {
  const std::string bersaglio = dir + "/bersaglio";
  std::ofstream(bersaglio) << "da non toccare";
  ASSERT_EQ(::symlink(bersaglio.c_str(), (dir + "/GEOMSPA.TMP").c_str()), 0);
  ArchivioTemp a;
  a.Apri(dir, msg);
  ScritturaTemp w;
  w.Apri(a, "GEOMSPA.TMP");
  w.Numeri({1, 2});
  w.Chiudi();
  EXPECT_FALSE(fs::is_symlink(dir + "/GEOMSPA.TMP"));
  std::ifstream f(bersaglio);
  std::string s;
  std::getline(f, s);
  EXPECT_EQ(s, "da non toccare");
  // Only its owner may read what the run keeps there.
  struct stat st;
  ASSERT_EQ(::stat((dir + "/GEOMSPA.TMP").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Reading back refuses a link put in its place.
  fs::remove(dir + "/GEOMSPA.TMP");
  ASSERT_EQ(::symlink(bersaglio.c_str(), (dir + "/GEOMSPA.TMP").c_str()), 0);
  EXPECT_NE(Messaggio([&] {
              LetturaTemp r;
              r.Apri(a, "GEOMSPA.TMP");
            }),
            "(nessun errore)");
}

TEST_F(Cartella, PercorsiConESenzaSeparatoreFinaleECancellazione) {
  EXPECT_EQ(NomeFileModo(1), "OutMod1");
  EXPECT_EQ(NomeFileModo(12), "OutMod12");
  {
    ArchivioTemp a;
    a.Apri(dir, msg);
    EXPECT_EQ(a.Percorso("CARSPA.TMP"), dir + "/CARSPA.TMP");
    ScritturaTemp w;
    w.Apri(a, "CARSPA.TMP");
    w.Chiudi();
    a.Cancella("CARSPA.TMP");
    EXPECT_FALSE(fs::exists(dir + "/CARSPA.TMP"));
    a.Cancella("CARSPA.TMP");  // a file that is not there is no failure
  }
  ArchivioTemp b;
  b.Apri(dir + "/", msg);
  EXPECT_EQ(b.Percorso("CARSPA.TMP"), dir + "/CARSPA.TMP");
}

TEST_F(Cartella, CartelleInutilizzabili) {
  ArchivioTemp a;
  EXPECT_EQ(Messaggio([&] { a.Apri("", msg); }),
            "Esecuzione interrotta: la cartella dei file temporanei non è stata creata");
  EXPECT_EQ(Messaggio([&] { a.Apri(dir + "/manca", msg); }),
            "Esecuzione interrotta: la cartella dei file temporanei " + dir + "/manca non esiste");
  std::ofstream(dir + "/file") << "x";
  // A file is no folder, and the message says so.
  EXPECT_EQ(
      Messaggio([&] { a.Apri(dir + "/file", msg); }),
      "Esecuzione interrotta: il percorso dei file temporanei " + dir + "/file non è una cartella");
  EXPECT_EQ(
      Messaggio([&] { a.Apri(dir + "/file/sotto", msg); }),
      "Esecuzione interrotta: la cartella dei file temporanei " + dir + "/file/sotto non esiste");
  // A folder this process cannot write: its own, made read-only, or (for a user that may
  // write anywhere) one of the process's own folders under /proc.
  std::string chiusa = dir + "/chiusa";
  fs::create_directory(chiusa);
  fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(chiusa.c_str(), W_OK) == 0) chiusa = "/proc/self";
  EXPECT_EQ(Messaggio([&] { a.Apri(chiusa, msg); }),
            "Esecuzione interrotta: nella cartella dei file temporanei " + chiusa +
                " non si può scrivere");
  EXPECT_FALSE(a.Aperto());
}

TEST_F(Cartella, UnaSecondaCorsaAspettaCheLaPrimaLasciLaCartella) {
  auto prima = std::make_unique<ArchivioTemp>();
  prima->Apri(dir, msg);
  std::atomic<bool> entrata{false};
  std::thread seconda([&] {
    ArchivioTemp b;
    b.Apri(dir, msg);
    entrata = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(entrata.load());
  prima.reset();
  seconda.join();
  EXPECT_TRUE(entrata.load());
  // The wait was told once.
  EXPECT_TRUE(msg.voci.empty());
  EXPECT_EQ(msg.note, std::vector<std::string>{"La cartella dei file temporanei " + dir +
                                               " è in uso da un altro calcolo: si attende che "
                                               "sia libera"});
}

// A request to stop ends the wait as it ends a run, however long the other run holds on.
TEST_F(Cartella, UnaRichiestaDiArrestoFiniscePureLAttesa) {
  ArchivioTemp prima;
  prima.Apri(dir, msg);
  std::thread segnale([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RegistraSegnale(SIGTERM);
  });
  ArchivioTemp seconda;
  int ricevuto = 0;
  std::string testo;
  try {
    seconda.Apri(dir, msg);
  } catch (const Interruzione& e) {
    ricevuto = e.Segnale();
    testo = e.Testo();
  }
  segnale.join();
  RegistraSegnale(0);
  EXPECT_EQ(ricevuto, SIGTERM);
  // The wait comes before the report is opened: an earlier report is still there as it was.
  EXPECT_EQ(testo, "CALCOLO INTERROTTO dal segnale SIGTERM: il report non è stato scritto");
  EXPECT_FALSE(seconda.Aperto());
  EXPECT_EQ(msg.note.size(), 1u);
}

}  // namespace
}  // namespace qx
