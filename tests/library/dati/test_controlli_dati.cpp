// The checks of counts read from a data file: a refusal, caught as the drivers catch it, shows
// its message and prints the echo list; an accepted count leaves everything as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "library/dati/ControlliDati.h"
#include "tests/support/Lettura.h"

namespace qx {
namespace {

TEST(ControllaNumeroModi, InteroDiAlmenoUno) {
  const std::string prefisso = "Esecuzione interrotta: Il numero di modi richiesti ";
  const struct {
    double modi;
    const char* messaggio;  // "" when accepted
  } casi[] = {
      {1, ""},
      {3, ""},
      {1e10, ""},  // whether the frame has that many is the model's check
      {0, " 0 deve essere almeno 1"},
      {0.5, " 0.5 deve essere almeno 1"},
      {-2, "-2 deve essere almeno 1"},
      {1.5, " 1.5 non è un numero intero"},
      {2.0000001, " 2.0000001 non è un numero intero"},
      {std::numeric_limits<double>::infinity(), " non è un numero intero"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.modi);
    Lettura L("", '.', "r\n");
    AggiungiEco(L.S.eco, "eco");
    const bool accettato = L.Esegui([&] { ControllaNumeroModi(c.modi); });
    EXPECT_EQ(accettato, *c.messaggio == '\0');
    if (accettato) {
      EXPECT_EQ(L.Errore, 0);
      EXPECT_TRUE(L.msg.voci.empty());
      continue;
    }
    EXPECT_EQ(L.Errore, 1);
    EXPECT_EQ(L.Titolo(), kTitoloErroreCalcolo);
    if (std::isfinite(c.modi)) {
      EXPECT_EQ(L.Messaggio(), prefisso + c.messaggio);
    } else {
      EXPECT_EQ(L.Messaggio().rfind(prefisso, 0), 0u);
      EXPECT_NE(L.Messaggio().find(c.messaggio), std::string::npos);
    }
    EXPECT_EQ(L.Report(), "r\neco\n");
  }
}

}  // namespace
}  // namespace qx
