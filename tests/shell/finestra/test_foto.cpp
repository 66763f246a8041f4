// A picture of the main window, as the README shows it: written to finestra.png in the
// test's working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "Dialoghi.h"
#include "shell/Opzioni.h"
#include "shell/finestra/FormQendrix.h"

namespace qx {
namespace {

TEST(Fotografia, FinestraPrincipale) {
  prova::Applicazione();
  StatoShell s;
  OpzioniDefault(s.Opzioni);
  FormQendrix w(s);
  w.CompilaFrom(s.Opzioni, "examples/telaio_multipiano.dat", "examples/TELAIO_MULTIPIANO.OUT");
  w.show();
  QApplication::processEvents();
  const QImage foto = w.grab().toImage();
  ASSERT_FALSE(foto.isNull());
  EXPECT_EQ(foto.size(), w.size());
  EXPECT_TRUE(foto.save("finestra.png"));
}

}  // namespace
}  // namespace qx
