// A run's reading state over a data text, with a report in a temporary file and the
// messages recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Messaggi.h"
#include "library/dati/StatoLettura.h"
#include "tests/support/Report.h"

namespace qx {

struct Lettura {
  explicit Lettura(std::string dati, char sep = '.', std::string inizio_report = "")
      : S(file, msg, sep), percorso(PercorsoReport()) {
    file.ApriLetturaTesto(1, std::move(dati));
    EXPECT_TRUE(file.ApriScrittura(2, percorso));
    if (!inizio_report.empty()) file.Scrittura(2).Scrivi(inizio_report);
    std::string reset = "Inizializza";
    LeggiDato(S, reset);
  }
  ~Lettura() { std::remove(percorso.c_str()); }

  // The report as written so far (the file is closed first when still open).
  std::string Report() {
    file.Chiudi(2);
    return prova::LeggiTesto(percorso);
  }
  std::string Campo() {
    std::string t;
    LeggiDato(S, t);
    return t;
  }
  double Numero() {
    double v = -999;
    LeggiNumero(S, v);
    return v;
  }
  // The one message shown, or "" when none.
  std::string Messaggio() const { return msg.voci.empty() ? "" : msg.voci.back().testo; }
  std::string Titolo() const { return msg.voci.empty() ? "" : msg.voci.back().titolo; }
  bool FileChiusi() const {
    for (int n = 1; n <= 5; ++n)
      if (file.Aperto(n)) return false;
    return true;
  }

  Archivi file;
  MessaggiRegistrati msg;
  StatoLettura S;
  std::string percorso;
};

inline constexpr const char* kIncompleto = "Lettura dati impossibile: il File dati è incompleto";
inline constexpr const char* kTitoloIncompleto = "Errore durante la lettura del file dati";

}  // namespace qx
