// Fields read as numbers must be wholly a number: a typing mistake is refused with the field
// and its line instead of reading as another value. Fields that may hold text keep their rules.
#include <gtest/gtest.h>

#include <string>

#include "library/dati/LeggiRecordComuni.h"
#include "library/dati/LettoreDati.h"
#include "library/dati/StatoLettura.h"
#include "library/dati/TestoDati.h"
#include "tests/support/Lettura.h"

namespace qx {
namespace {

std::string NonNumero(const std::string& campo, int riga) {
  return "Esecuzione interrotta: Il campo \"" + campo + "\" della riga  " + std::to_string(riga) +
         " del file dati non è un numero";
}

TEST(SoloNumero, NumeriInteri) {
  for (const char* t : {"", "   ", "0", "1.5", "-.5", "+7", "5.", "2.5E3", "2.5d3", "1D-2", "1e+05",
                        "1 000", "- 5", " 1\t2\n3", "12  ", "00012", "1e 2", "1e999"})
    EXPECT_TRUE(SoloNumero(t)) << t;
  for (const char* t :
       {"l00",   "O.25",  "nan", "inf",  "-inf", "+-50",    "5O",  "5e", "1E+",  ".",   "-", "+",
        "3.2.1", "12abc", "abc", "0x10", "E5",   "1.5E3.2", "1,5", "5'", "1e5e", "\v5", "5%"})
    EXPECT_FALSE(SoloNumero(t)) << t;
}

TEST(LeggiNumero, CampoNonNumericoRifiutatoConLaRiga) {
  // Line ends of every kind, comments and skipped lines count; the heading line is line 1.
  const std::string dati = "' commento\r\n1, 2\r\n\r\n3,\r\n  4 ' quattro\r5\n6, 5O\n";
  Lettura L(dati, '.', "r\n");
  AggiungiEco(L.S.eco, "eco");
  for (double atteso : {1.0, 2.0, 3.0, 0.0, 4.0, 5.0, 6.0}) EXPECT_EQ(L.Numero(), atteso);
  EXPECT_EQ(L.Errore, 0);
  EXPECT_EQ(L.Numero(), 0);
  EXPECT_EQ(L.Errore, 1);
  EXPECT_EQ(L.Titolo(), kTitoloErroreCalcolo);
  EXPECT_EQ(L.Messaggio(), NonNumero("5O", 7));
  EXPECT_TRUE(L.FileChiusi());
  EXPECT_EQ(L.Report(), "r\neco\n");

  // The field is shown as read: leading blanks dropped, the rest kept.
  for (const char* campo : {"l00", "O.25", "nan", "inf", "+-50", "5e", "1 0 x "}) {
    Lettura M(std::string("7\n  ") + campo + ",8\n");
    EXPECT_EQ(M.Numero(), 7);
    EXPECT_EQ(M.Numero(), 0);
    EXPECT_EQ(M.Messaggio(), NonNumero(campo, 2));
  }
}

// A refused field shows the bytes that cannot be seen, so that the message can be acted on.
TEST(LeggiNumero, CampoRifiutatoMostraIByteInvisibili) {
  const struct {
    std::string campo, mostrato;
  } casi[] = {
      {"5\x1a", "5<0x1A>"},
      {std::string("1\0"
                   "2",
                   3),
       "1<0x00>2"},
      {"\x1a", "<0x1A>"},
      {"4\x7f", "4<0x7F>"},
      {"\t5x", "<0x09>5x"},
      {"5\xe8", "5<0xE8>"},            // a Latin-1 letter
      {"5\xc3", "5<0xC3>"},            // the first byte of a character cut off
      {"5\xc2\x85", "5<0xC2><0x85>"},  // a C1 control
      {"5\xc3\xa8", "5\xc3\xa8"},      // a whole UTF-8 letter is shown as it is
  };
  for (const auto& c : casi) {
    Lettura L("7\n" + c.campo + ",8\n");
    EXPECT_EQ(L.Numero(), 7);
    EXPECT_EQ(L.Numero(), 0);
    EXPECT_EQ(L.Messaggio(), NonNumero(c.mostrato, 2)) << c.mostrato;
  }
}

TEST(LeggiSistemaMisura, NeNumeroNeParolaChiave) {
  // In place of the unit record a field that is not wholly a number is compared as a keyword,
  // so a mistyped modulus gets the unit record's own message instead of reading as 3.
  const struct {
    const char* dati;
    double valore;
    const char* messaggio;
  } casi[] = {
      {"30000\n", 30000, ""},
      {"sistec\n", 0, ""},
      {"3O000\n", 0,
       "Esecuzione interrotta: non è stato specificato correttamente il sistema di misura da "
       "adottare nel calcoli"},
      {"1e999\n", -1, "Esecuzione interrotta: Un numero del file dati è fuori dai limiti ammessi"},
  };
  for (const auto& c : casi) {
    Lettura L(c.dati);
    bool sistInt = true;
    double valore = -1;
    L.Esegui([&] { LeggiSistemaMisura(L.S, sistInt, valore); });
    EXPECT_EQ(valore, c.valore) << c.dati;
    EXPECT_EQ(L.Messaggio(), c.messaggio) << c.dati;
  }
}

TEST(TestoVisibile, ByteInvisibiliEDiCaratteriTroncati) {
  const struct {
    std::string testo, visibile;
  } casi[] = {
      {"abc, 1.5 'x", "abc, 1.5 'x"},
      {"", ""},
      {"\x01\x1f\x20", "<0x01><0x1F> "},
      {"\xe2\x82\xac", "\xe2\x82\xac"},                  // the euro sign, whole
      {"\xe2\x82", "<0xE2><0x82>"},                      // the same cut after two bytes
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},          // four bytes, whole
      {"\xc0\xaf", "<0xC0><0xAF>"},                      // an overlong form
      {"\xed\xa0\x80", "<0xED><0xA0><0x80>"},            // a surrogate
      {"\xf4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},  // beyond U+10FFFF
      {"\xc2\xa0", "\xc2\xa0"},                          // U+00A0 is no control
      {"\x80x", "<0x80>x"},
  };
  for (const auto& c : casi) EXPECT_EQ(TestoVisibile(c.testo), c.visibile) << c.visibile;
}

}  // namespace
}  // namespace qx
