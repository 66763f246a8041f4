// The generic program's run on one data file, step by step as its driver takes them, each
// step timed. The state stays with the caller, for what a benchmark times on it afterwards.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/base/Messaggi.h"
#include "plane_generic/StatoGen.h"

namespace bench {

struct TempiGen {
  double dati = 0;     // reading and the data printout
  double modello = 0;  // numbering, assembly, condensation, factorisation
  double schemi = 0;   // the load schemes, and closing the files
  double totale = 0;
};

// Ends the process, with the run's first message, when the run fails.
inline TempiGen CorsaGenCronometrata(qx::StatoGen& st, const qx::MessaggiRegistrati& msg,
                                     const std::string& fi, const std::string& fo) {
  using Orologio = std::chrono::steady_clock;
  auto secondi = [](Orologio::time_point a, Orologio::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  const auto t0 = Orologio::now();
  auto t1 = t0, t2 = t0;
  bool ok = qx::ApriFileGen(st, fi, fo);
  try {
    if (ok) {
      qx::LeggiDatiGen(st);
      qx::StampaDatiGen(st, fi);
      t1 = Orologio::now();
      qx::FormaModelloGen(st);
      t2 = Orologio::now();
      qx::AnalizzaSchemiGen(st);
    }
  } catch (const qx::DatiRifiutati& e) {
    qx::MostraRifiuto(st.S, e);
    ok = false;
  }
  ok = ok && qx::ChiudiFileGen(st);
  const auto t3 = Orologio::now();
  if (!ok) {
    std::fprintf(stderr, "run failed: %s\n", msg.voci.empty() ? "" : msg.voci[0].testo.c_str());
    std::exit(1);
  }
  return {secondi(t0, t1), secondi(t1, t2), secondi(t2, t3), secondi(t0, t3)};
}

}  // namespace bench
