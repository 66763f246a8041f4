// Runs that share a folder, through the executable: the set of result tables there always
// comes from one run, table by table; a run that waits for the folder says so once and a
// stop request ends the wait; a space frame whose temporary folder is the current one
// writes its tables all the same.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Processo.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using prova::CartellaTemp;
using prova::EsitoProcesso;
using prova::Leggi;

const std::array<const char*, 4> kTabelle = {"OUTPUT.SPO", "OUTPUT.TRA", "OUTPUT.PIL",
                                             "OUTPUT.AST"};

// A rectangular-mesh frame of 20 storeys and 5 bays, its loads of run k: every run's tables
// differ from every other's in every table, and each is long enough to take a while.
std::string Telaio(int k) {
  std::ostringstream s;
  s << "RUVEDE, Telaio " << k << "\n6, 20, 2, 0\n";
  for (int c = 1; c <= 6; ++c) s << 100 + c << (c < 6 ? ", " : "\n");
  for (int f = 0; f < 20; ++f) s << "3" << (f < 19 ? ", " : "\n");
  s << "5, 5, 5, 5, 5\n30000\nR, 0.4, 0.6\nR, 0.3, 0.6\n";
  for (int f = 0; f < 20; ++f) s << "2, 2, 2, 2, 2\n";
  for (int f = 0; f < 20; ++f) s << "1, 1, 1, 1, 1, 1\n";
  s << "1, 0, 0, 1\n";
  for (int f = 0; f < 20; ++f) s << -30 - k << ", -30, -30, -30, -30\n";
  for (int f = 0; f < 20; ++f) s << 10 + k << (f < 19 ? ", " : "\n");
  return s.str();
}

std::array<std::string, 4> Tabelle(const std::string& cartella) {
  std::array<std::string, 4> t;
  for (std::size_t i = 0; i < 4; ++i) t[i] = Leggi(cartella + "/" + kTabelle[i]);
  return t;
}

EsitoProcesso Corsa(const std::string& cartella, const std::string& dati, const std::string& out,
                    int limite = 60) {
  return prova::Esegui(QX_EXE, {"/E", "/INP=" + dati, "/OUT=" + out}, cartella,
                       {"TMPDIR=" + cartella}, limite);
}

std::string Attesa(const std::string& cartella) {
  return "La cartella \"" + cartella +
         "\" è riservata a un altro calcolo: le tabelle dei risultati saranno scritte appena "
         "sarà libera\n";
}

TEST(TabelleCondivise, OgniInsiemeVieneDaUnaSolaCorsa) {
  const int n = 8;
  CartellaTemp d;
  std::vector<std::array<std::string, 4>> proprie(n);
  for (int k = 0; k < n; ++k) {
    prova::Scrivi(d / ("t" + std::to_string(k) + ".dat"), Telaio(k));
    const std::string sola = d / ("sola" + std::to_string(k));
    fs::create_directory(sola);
    ASSERT_EQ(Corsa(sola, "../t" + std::to_string(k) + ".dat", "r.out").stato, 0);
    proprie[static_cast<std::size_t>(k)] = Tabelle(sola);
    for (int j = 0; j < k; ++j)
      ASSERT_NE(proprie[static_cast<std::size_t>(j)][0], proprie[static_cast<std::size_t>(k)][0]);
  }
  // Rounds of the eight runs at once in one folder; after each, the four tables there are
  // those of one of them.
  const std::string insieme = d / "insieme";
  fs::create_directory(insieme);
  for (int giro = 0; giro < 20; ++giro) {
    SCOPED_TRACE(giro);
    std::vector<EsitoProcesso> esiti(n);
    std::vector<std::thread> corse;
    for (int k = 0; k < n; ++k)
      corse.emplace_back([&, k] {
        esiti[static_cast<std::size_t>(k)] =
            Corsa(insieme, "../t" + std::to_string(k) + ".dat", "r" + std::to_string(k) + ".out");
      });
    for (std::thread& t : corse) t.join();
    for (const EsitoProcesso& e : esiti) {
      EXPECT_EQ(e.stato, 0) << e.err;
      // A machine busy with other work may keep a run waiting for a second.
      if (!e.err.empty()) {
        EXPECT_EQ(e.err, Attesa(insieme));
      }
    }
    const std::array<std::string, 4> trovate = Tabelle(insieme);
    int corsa = -1;
    for (int k = 0; k < n; ++k)
      if (trovate[0] == proprie[static_cast<std::size_t>(k)][0]) corsa = k;
    ASSERT_GE(corsa, 0) << "OUTPUT.SPO of no run";
    for (std::size_t i = 1; i < 4; ++i)
      EXPECT_TRUE(trovate[i] == proprie[static_cast<std::size_t>(corsa)][i])
          << kTabelle[i] << " is not that of the run of OUTPUT.SPO";
  }
}

TEST(TabelleCondivise, ChiAspettaLoDiceEScriveQuandoLaCartellaSiLibera) {
  CartellaTemp d;
  prova::Scrivi(d / "t.dat", Telaio(1));
  const std::string sola = d / "sola", x = d / "x";
  fs::create_directory(sola);
  fs::create_directory(x);
  ASSERT_EQ(Corsa(sola, "../t.dat", "r.out").stato, 0);
  prova::CartellaTenuta tenuta(x);
  std::thread libera([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    tenuta.Libera();
  });
  const EsitoProcesso r = Corsa(x, "../t.dat", "r.out");
  libera.join();
  EXPECT_EQ(r.stato, 0);
  EXPECT_EQ(r.err, Attesa(x));
  EXPECT_TRUE(Tabelle(x) == Tabelle(sola));
}

TEST(TabelleCondivise, UnSegnaleFinisceLAttesaSenzaTabelle) {
  CartellaTemp d;
  prova::Scrivi(d / "t.dat", Telaio(1));
  const prova::CartellaTenuta tenuta(d.Percorso());
  const auto inizio = std::chrono::steady_clock::now();
  const auto pronto = [&] {
    return std::chrono::steady_clock::now() - inizio > std::chrono::seconds(2);
  };
  const EsitoProcesso r =
      prova::EseguiESegnala(QX_EXE, {"/E", "/INP=t.dat", "/OUT=r.out"}, d.Percorso(),
                            {"TMPDIR=" + d.Percorso()}, pronto, SIGTERM);
  EXPECT_EQ(r.stato, 128 + SIGTERM);
  // The report was complete before the wait; the tables are not written, and the run says so.
  EXPECT_EQ(r.err, Attesa(d.Percorso()) +
                       "CALCOLO INTERROTTO dal segnale SIGTERM: il report è completo\n" +
                       prova::TabelleNonScritte(d.Percorso()));
  for (const char* t : kTabelle) EXPECT_FALSE(prova::Esiste(d / t)) << t;
  const std::string report = Leggi(d / "r.out");
  EXPECT_NE(report.find("    RIGIDEZZE DEI TELAI:"), std::string::npos);
}

TEST(TabelleCondivise, SpazialeConISuoiTemporaneiNellaCartellaCorrente) {
  // /TEM=. : the run holds the current folder for its temporary files, and that same lock
  // covers its tables; it never waits for itself.
  CartellaTemp d;
  fs::copy_file(std::string(QX_SOURCE_DIR) + "/examples/edificio_spaziale.dat", d / "e.dat");
  const EsitoProcesso r = prova::Esegui(QX_EXE, {"/E", "/INP=e.dat", "/OUT=r.out", "/TEM=."},
                                        d.Percorso(), {"TMPDIR=" + d.Percorso()}, 20);
  EXPECT_FALSE(r.scaduto);
  EXPECT_EQ(r.stato, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const char* t : kTabelle) EXPECT_TRUE(prova::Esiste(d / t)) << t;
}

}  // namespace
}  // namespace qx
