// The grid table and the frame-foot table: registration in order of first use, the searches
// and their fatal ends when the tables and the numbering disagree.
#include <gtest/gtest.h>

#include "space/Graticcio.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

using prova::MessaggioFatale;

TEST(Graticcio, RegistrazioneInOrdineDiPrimoUso) {
  TabellaGraticcio t;
  t.Dimensiona(2);
  EXPECT_TRUE(RegistraNodoGraticcio(7, t));
  EXPECT_TRUE(RegistraNodoGraticcio(3, t));
  EXPECT_TRUE(RegistraNodoGraticcio(7, t));   // a later frame on the same column
  EXPECT_FALSE(RegistraNodoGraticcio(5, t));  // a third column: the grid is full
  EXPECT_EQ(t.Usati, 2);
  EXPECT_EQ(CercaPilastro(7, t), 1);
  EXPECT_EQ(CercaPilastro(3, t), 2);
  EXPECT_EQ(CercaPilastro(5, t), 0);
  const NodoGraticcio& n = t.Nodi(2);
  EXPECT_EQ(n.GdlVerticale, 4);
  EXPECT_EQ(n.GdlRotX, 5);
  EXPECT_EQ(n.GdlRotY, 6);
  int colonna = 0;
  TipoGdlGrat tipo;
  TipoGdlGraticcio(5, t, colonna, tipo);
  EXPECT_EQ(colonna, 3);
  EXPECT_EQ(tipo, TipoGdlGrat::RotX);
  TipoGdlGraticcio(1, t, colonna, tipo);
  EXPECT_EQ(colonna, 7);
  EXPECT_EQ(tipo, TipoGdlGrat::Verticale);
  EXPECT_EQ(MessaggioFatale([&] { TipoGdlGraticcio(7, t, colonna, tipo); }),
            "errore pilastro non trovato");
  for (double c : {1.0, 32767.0}) EXPECT_TRUE(ColonnaAmmissibile(c));
  for (double c : {0.0, -3.0, 2.5, 32768.0}) EXPECT_FALSE(ColonnaAmmissibile(c));
}

TEST(Graticcio, PiediDelTelaio) {
  // Foot 1 on column 12 with vertical equation 4 and a restrained rotation; foot 2 on column
  // 9 with vertical equation 5 and rotation 6.
  Array<PiedeTelaio> p(0, 2);
  p(1) = {12, 1, 4, 0};
  p(2) = {9, 7, 5, 6};
  int chiave = 6;
  EXPECT_EQ(CercaPiedeTelaio(p, chiave, 2), 7);
  EXPECT_EQ(chiave, 3);
  chiave = 4;
  EXPECT_EQ(CercaPiedeTelaio(p, chiave, 2), 1);
  EXPECT_EQ(chiave, 2);
  chiave = 8;
  EXPECT_EQ(CercaPiedeTelaio(p, chiave, 2), 0);
  EXPECT_EQ(chiave, 8);
  chiave = 9;
  EXPECT_EQ(CercaPiedeTelaio(p, chiave, 1), 2);
  EXPECT_EQ(CercaPiedeTelaio(p, chiave, 3), 0);
  int colonna = 0;
  EXPECT_EQ(TipoGdlPiede(6, p, colonna), TipoPiede::Rotazione);
  EXPECT_EQ(colonna, 9);
  EXPECT_EQ(TipoGdlPiede(4, p, colonna), TipoPiede::Abbassamento);
  EXPECT_EQ(colonna, 12);
  EXPECT_EQ(MessaggioFatale([&] { TipoGdlPiede(3, p, colonna); }),
            "Errore in TipoGdlPiede non è stato trovato il piede");
  Vettore numerazione(0, 3);
  numerazione(1) = 4, numerazione(2) = 5, numerazione(3) = 6;
  Array<PiedeTelaio> r;
  NumeraPiediRet(3, numerazione, r);
  EXPECT_EQ(r.Hi1(), 3);
  EXPECT_EQ(r(3).Colonna, 6);
  EXPECT_EQ(r(3).Nodo, 4);  // the foot of line 3
  EXPECT_EQ(r(3).GdlVerticale, 0);
}

}  // namespace
}  // namespace qx
