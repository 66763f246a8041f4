// A run's reading state over a data text, with a report in a temporary file and the
// messages recorded; readers run through Esegui, which catches a refusal as the drivers do.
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
    file.Dati.ApriTesto(std::move(dati));
    EXPECT_TRUE(file.Report.Apri(percorso));
    if (!inizio_report.empty()) file.Report.Scrivi(inizio_report);
    std::string reset = "Inizializza";
    LeggiDato(S, reset);
  }
  ~Lettura() { std::remove(percorso.c_str()); }

  // Runs `passo` as a driver runs its steps: a refusal (DatiRifiutati) is caught as the drivers
  // catch it (MostraRifiuto: message, echo list into the report, files closed) and sets
  // Errore to 1. False after a refusal.
  template <typename F>
  bool Esegui(F&& passo) {
    try {
      passo();
      return true;
    } catch (const DatiRifiutati& e) {
      MostraRifiuto(S, e);
      Errore = 1;
      return false;
    }
  }

  // The report as written so far (the file is closed first when still open).
  std::string Report() {
    file.Report.Chiudi();
    return prova::LeggiTesto(percorso);
  }
  std::string Campo() {
    std::string t;
    Esegui([&] { LeggiDato(S, t); });
    return t;
  }
  double Numero() {
    double v = -999;
    Esegui([&] { LeggiNumero(S, v); });
    return v;
  }
  // The one message shown, or "" when none.
  std::string Messaggio() const { return msg.voci.empty() ? "" : msg.voci.back().testo; }
  std::string Titolo() const { return msg.voci.empty() ? "" : msg.voci.back().titolo; }
  bool FileChiusi() const { return !file.Dati.Aperto() && !file.Report.Aperto(); }

  FileCalcolo file;
  MessaggiRegistrati msg;
  StatoLettura S;
  std::string percorso;
  int Errore = 0;  // 0 before the first refusal, 1 after it
};

inline constexpr const char* kIncompleto = "Lettura dati impossibile: il File dati è incompleto";
inline constexpr const char* kTitoloIncompleto = "Errore durante la lettura del file dati";

}  // namespace qx
