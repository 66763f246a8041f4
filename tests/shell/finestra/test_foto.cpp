// A picture of the main window, as the README shows it: written to finestra.png in the
// test's working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "Dialoghi.h"
#include "shell/finestra/FormQendrix.h"

namespace qx {
namespace {

TEST(Fotografia, FinestraPrincipale) {
  StatoShell s;
  const std::unique_ptr<FormQendrix> w = prova::FinestraDiEsempio(s);
  const QImage foto = w->grab().toImage();
  ASSERT_FALSE(foto.isNull());
  EXPECT_EQ(foto.size(), w->size());
  EXPECT_TRUE(foto.save("finestra.png"));
}

}  // namespace
}  // namespace qx
