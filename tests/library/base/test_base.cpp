#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "library/base/Archivi.h"
#include "library/base/LimiteMemoria.h"
#include "library/base/Matrice.h"
#include "library/base/TestoNumero.h"

namespace qx {
namespace {

TEST(Array, LimitiEMemoriaPerRighe) {
  Matrice a(0, 3, 0, 2);
  EXPECT_EQ(a.NDim(), 2);
  EXPECT_EQ(a.Hi1(), 3);
  EXPECT_EQ(a.Hi2(), 2);
  a(2, 1) = 5;
  EXPECT_EQ(a.Dati()[2 * a.Stride() + 1], 5);
  Vettore v(1, 0);  // an upper bound of 0 is allowed
  EXPECT_EQ(v.Size(), 0u);
}

TEST(Array, TabelleOltreIlLimiteDiMemoriaRifiutatePrimaDiCambiareNulla) {
  EXPECT_GT(LimiteMemoria(), std::size_t{1} << 20);  // the machine's memory, by default
  Matrice a(0, 2, 0, 2);
  a(1, 1) = 7;
  // 32767 x 32767 doubles (8.6 GB) and a vector of 2^31 doubles exceed a limit of 1 MB.
  ImpostaLimiteMemoria(std::size_t{1} << 20);
  EXPECT_THROW(a.Ridimensiona(0, 32766, 0, 32766), std::bad_alloc);
  EXPECT_THROW(a.Ridimensiona(0, 2147483646), std::bad_alloc);
  EXPECT_EQ(a.NDim(), 2);  // the table is as it was
  EXPECT_EQ(a.Hi1(), 2);
  EXPECT_EQ(a(1, 1), 7);
  a.Ridimensiona(0, 300, 0, 300);  // 0.7 MB is within it
  EXPECT_EQ(a.Size(), 301u * 301u);
  ImpostaLimiteMemoria(0);
  EXPECT_GT(LimiteMemoria(), std::size_t{1} << 20);
}

// The tables draw on one budget: two that each fit but together do not are refused, the second
// before anything changes, with the figures in the message; what a table held goes back to the
// budget when it is resized smaller or freed, numbers and records alike.
TEST(Array, TabelleInsiemeOltreIlLimiteRifiutate) {
  constexpr std::size_t kMB = std::size_t{1} << 20;
  const std::size_t prima = MemoriaImpegnata();
  ImpostaLimiteMemoria(10 * kMB + prima);
  {
    Matrice a(1, 640, 1, 1024);  // 5 MB
    EXPECT_EQ(MemoriaImpegnata() - prima, 5 * kMB);
    Matrice b(1, 2, 1, 2);
    b(1, 1) = 3;
    try {
      b.Ridimensiona(1, 768, 1, 1024);  // 6 MB: alone it fits
      ADD_FAILURE() << "no refusal";
    } catch (const MemoriaInsufficiente& e) {
      const std::size_t richiesti = (prima + 11 * kMB + kMB - 1) / kMB, limite = 10 + prima / kMB;
      EXPECT_EQ(std::string(e.what()),
                "Memoria insufficiente per il calcolo: le tabelle del calcolo richiedono almeno " +
                    std::to_string(richiesti) + " MB, la memoria a disposizione è di " +
                    std::to_string(limite) + " MB; il programma è stato interrotto");
    }
    EXPECT_EQ(b.Hi1(), 2);
    EXPECT_EQ(b(1, 1), 3);
    a.Ridimensiona(1, 128, 1, 1024);  // smaller: gives back what it no longer holds
    b.Ridimensiona(1, 768, 1, 1024);
    EXPECT_EQ(MemoriaImpegnata() - prima, 7 * kMB);
    EXPECT_THROW(Matrice copia = b, MemoriaInsufficiente);  // a copy holds its own
    Array<std::string> testi(1, 10000);                     // records count too
    EXPECT_GE(MemoriaImpegnata() - prima, 7 * kMB + 10000u * sizeof(std::string));
    EXPECT_THROW(Array<std::string>(1, 200000), MemoriaInsufficiente);
  }
  EXPECT_EQ(MemoriaImpegnata(), prima);
  ImpostaLimiteMemoria(0);
}

// Resizing gives zeros whatever the array held, for the small blocks cleared in place or taken
// from the heap and for the large ones mapped afresh; a copy owns its own terms.
TEST(Array, RidimensionataAZeriECopiataIntera) {
  for (const int n : {5, 200, 400000}) {  // 400000 doubles: a block of 3.2 MB
    SCOPED_TRACE(n);
    Vettore v(0, n);
    v.Riempi(-1.5);
    Vettore copia = v;
    v.Ridimensiona(0, n);
    for (const int i : {0, n / 2, n}) {
      EXPECT_EQ(v(i), 0.0);
      EXPECT_FALSE(std::signbit(v(i)));
      EXPECT_EQ(copia(i), -1.5);
    }
    v(n) = 7;
    copia = v;
    v(n) = 8;
    EXPECT_EQ(copia(n), 7);
    Vettore altro(0, 3);
    altro = std::move(copia);
    EXPECT_EQ(altro.Size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(altro(n), 7);
  }
  Array<int> interi(1, 4, 1, 300000);  // a large block of another numeric type
  interi(4, 300000) = 3;
  interi.Ridimensiona(1, 2);
  EXPECT_EQ(interi(2), 0);
}

TEST(TestoNumero, FormeSemplici) {
  struct Caso {
    double v;
    const char* atteso;
  } casi[] = {{0.35, "0.35"},
              {30000, "30000"},
              {-2.5, "-2.5"},
              {1e-5, "1E-05"},
              {1.5e16, "1.5E+16"},
              {1e15, "1E+15"},
              {123456789012345, "123456789012345"},
              {0.0001, "0.0001"},
              {-0.0, "0"},
              {1.0 / 3, "0.333333333333333"}};
  for (const auto& c : casi) EXPECT_EQ(TestoNumero(c.v), c.atteso) << c.v;
  EXPECT_EQ(TestoNumero(2.5, ','), "2,5");
  EXPECT_EQ(TestoNumeroRiga(30000, '.'), " 30000 ");
  EXPECT_EQ(TestoNumeroRiga(-1.5, ','), "-1,5 ");
  EXPECT_EQ(TestoNumeroMessaggio(3), " 3");
  EXPECT_EQ(TestoNumeroMessaggio(-0.5), "-0.5");
}

// Whole numbers take a shorter way to the same text: the %.15g form written out by to_chars,
// for every magnitude up to and past 1E15 and a few that are not whole by a unit in the last
// place.
TEST(TestoNumero, NumeriInteriComeLaFormaGenerale) {
  auto generale = [](double v) {
    char buf[40];
    std::string t(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr);
    for (char& c : t)
      if (c == 'e') c = 'E';
    return t;
  };
  std::vector<double> valori = {1,
                                -1,
                                7,
                                10,
                                99,
                                100,
                                1e14,
                                999999999999999,
                                1e15,
                                -1e15,
                                1e15 - 1,
                                1e16,
                                123456789012345678.0,
                                4503599627370496.0};
  for (double p = 1; p < 1e17; p *= 10)
    for (double d : {-1.0, 0.0, 1.0}) {
      valori.push_back(p + d);
      valori.push_back(-(p + d));
      valori.push_back(std::nextafter(p, 0.0));
      valori.push_back(std::nextafter(p, 2 * p));
    }
  for (long long n = -3000; n <= 3000; n += 7) valori.push_back(static_cast<double>(n));
  for (double v : valori) {
    if (v != 0) {
      EXPECT_EQ(TestoNumero(v), generale(v)) << v;
    }
  }
}

// The user's separator comes from the environment's LC_NUMERIC without touching the
// process's own locale, under which every number is still written with ".".
TEST(TestoNumero, SeparatoreDellAmbienteSenzaCambiareIlLocale) {
  const char* prima = std::getenv("LC_ALL");
  const std::string salvato = prima ? prima : "";
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(SeparatoreDecimaleUtente(), '.');
  ::setenv("LC_ALL", "it_IT.UTF-8", 1);
  const char atteso = std::setlocale(LC_NUMERIC, "it_IT.UTF-8") ? ',' : '.';  // when installed
  std::setlocale(LC_ALL, locale.c_str());
  EXPECT_EQ(SeparatoreDecimaleUtente(), atteso);
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), locale);
  EXPECT_EQ(std::localeconv()->decimal_point, std::string("."));
  if (prima)
    ::setenv("LC_ALL", salvato.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

TEST(FileTesto, FineRigaECampi) {
  FileTesto f;
  f.ApriTesto("a\r\nb\rc\n\"x, y\" z, w\n  q  ,r");
  std::string s;
  ASSERT_TRUE(f.LeggiRiga(s));
  EXPECT_EQ(s, "a");
  ASSERT_TRUE(f.LeggiRiga(s));
  EXPECT_EQ(s, "b");
  ASSERT_TRUE(f.LeggiRiga(s));
  EXPECT_EQ(s, "c");
  ASSERT_TRUE(f.LeggiCampo(s));
  EXPECT_EQ(s, "x, y");
  ASSERT_TRUE(f.LeggiRiga(s));
  EXPECT_EQ(s, " w");
  ASSERT_TRUE(f.LeggiCampo(s));
  EXPECT_EQ(s, "q");
  ASSERT_TRUE(f.LeggiRiga(s));
  EXPECT_EQ(s, "r");
  EXPECT_TRUE(f.Fine());
  EXPECT_FALSE(f.LeggiRiga(s));
}

}  // namespace
}  // namespace qx
