/*
 * Checks the heading and the elastic moduli block of a report to the byte, blank lines included.
 * Each case hands Report a lambda that prints on an open file; the text read back after closing is
 * compared with the expected one. The heading is tried with a given date and with the system
 * clock.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <regex>
#include <string>

#include "library/base/Archivi.h"
#include "library/formato/StampaIntestazione.h"
#include "tests/support/Report.h"

namespace qx {
namespace {

// Runs `scrivi` on a fresh report file and returns the file's bytes.
template <class F>
std::string Report(const char* nome, F scrivi) {
  const std::string percorso = PercorsoReport(nome);
  FileUscita f;
  EXPECT_TRUE(f.Apri(percorso));
  scrivi(f);
  // Closed before the file is read back, so that no text still held by the writer is missing.
  EXPECT_TRUE(f.Chiudi());
  const std::string testo = prova::LeggiTesto(percorso);
  std::remove(percorso.c_str());  // nothing of the test stays in the temporary folder
  return testo;
}

TEST(StampaIntestazione, RigheDellIntestazione) {
  DataOra d;
  // One-digit day, month, hour and minutes: 07/03/2006 and 09:05 show the zero padding.
  d.Giorno = 7;
  d.Mese = 3;
  d.Anno = 2006;
  d.Ore = 9;
  d.Minuti = 5;
  const std::string r = Report("intestazione.txt", [&](FileUscita& f) {
    StampaIntestazione(f, "DUVARU 2.0", "/dati/telaio prova.dat", "Telaio \xe8 prova", d);
  });
  // The title holds the single byte 0xE8, which has to come out unchanged.
  EXPECT_EQ(r,
            "Programma: DUVARU 2.0         data: 07/03/2006     ora: 09:05\n"
            "File dati: /dati/telaio prova.dat\n"
            "\n"
            "\n"
            "Telaio \xe8 prova\n"
            "\n"
            "\n"
            "\n");
}

TEST(StampaIntestazione, DataEOraDellOrologioDiSistema) {
  const std::time_t prima = std::time(nullptr);
  const std::string r = Report("intestazione_ora.txt", [](FileUscita& f) {
    StampaIntestazione(f, "RUVEDE 2.4", "a.dat", "T");
  });
  std::smatch m;
  const std::string prima_riga = r.substr(0, r.find('\n'));
  // The groups are converted to numbers below, so the test stops here if the line does not match.
  ASSERT_TRUE(std::regex_match(
      prima_riga, m,
      std::regex("Programma: RUVEDE 2\\.4         data: (\\d\\d)/(\\d\\d)/(\\d{4})     "
                 "ora: (\\d\\d):(\\d\\d)")))
      << prima_riga;
  std::tm t{};
  localtime_r(&prima, &t);
  // tm_year counts from 1900 and tm_mon from 0.
  EXPECT_EQ(std::stoi(m[3]), t.tm_year + 1900);
  EXPECT_EQ(std::stoi(m[2]), t.tm_mon + 1);
  const int minuti = std::stoi(m[4]) * 60 + std::stoi(m[5]);
  const int attesi = t.tm_hour * 60 + t.tm_min;
  // The minute may turn between reading the clock and printing: for 09:05 (545) both 545 and 546
  // pass.
  EXPECT_TRUE(minuti == attesi || minuti == (attesi + 1) % 1440) << prima_riga;
}

TEST(StampaModuli, RigheDeiModuli) {
  EXPECT_EQ(Report("moduli1.txt",
                   [](FileUscita& f) { StampaModuli(f, '.', true, true, 30000, 0.45 * 30000); }),
            "\n\n\n"
            "Modulo di elasticita' normale =      30000  N/mm2\n"
            "Modulo di elasticita' tangenziale =  13500  N/mm2\n");
  // With the second flag false the tangential line is left out and the last argument, 1, is not
  // printed; the first flag chooses N/mm2 or kg/cm2.
  EXPECT_EQ(
      Report("moduli2.txt", [](FileUscita& f) { StampaModuli(f, ',', false, false, 285000.5, 1); }),
      "\n\n\n"
      "Modulo di elasticita' normale =      285000,5  kg/cm2\n");
  EXPECT_EQ(
      Report("moduli3.txt", [](FileUscita& f) { StampaModuli(f, ',', false, true, -2.5, 0.35); }),
      "\n\n\n"
      "Modulo di elasticita' normale =     -2,5  kg/cm2\n"
      "Modulo di elasticita' tangenziale =  0,35  kg/cm2\n");
}

}  // namespace
}  // namespace qx
