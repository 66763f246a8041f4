// The window and the program-choice dialog as a person sees them, at the default font and at
// larger ones: every frame's caption stands on its border, as drawn; no control overlaps a
// frame's border or caption, another control or the window's edge; no caption is cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <sstream>

#include "Dialoghi.h"
#include "shell/finestra/Cornice.h"
#include "shell/finestra/Disposizione.h"
#include "shell/finestra/FormQendrix.h"
#include "shell/finestra/FormSceltaProgramma.h"

namespace qx {
namespace {

std::string Testo(const QRect& r) {
  std::ostringstream s;
  s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  return s.str();
}

// The controls that a person sees in `w`: its visible children (frames included), those of a
// frame's own implementation left out.
std::vector<QWidget*> Controlli(QWidget* w) {
  std::vector<QWidget*> r;
  for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(w) && !c->objectName().isEmpty()) r.push_back(c);
  return r;
}

// The caption's text and the room it needs.
QString Didascalia(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove('&');
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

// A caption that fits its control: its whole text and the height of a line.
void ControllaDidascalia(QWidget* w) {
  const QString testo = Didascalia(w);
  if (testo.isEmpty()) return;
  const QFontMetrics fm = w->fontMetrics();
  const std::string nome = w->objectName().toStdString();
  EXPECT_GE(w->height(), fm.height()) << nome;
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    // The indicator, the spacing and the text, as the style lays them out.
    EXPECT_GE(w->width(), w->sizeHint().width()) << nome;
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    if (!l->wordWrap()) {
      EXPECT_GE(l->contentsRect().width(), fm.horizontalAdvance(testo)) << nome;
    }
  } else {
    EXPECT_GE(w->width(), fm.horizontalAdvance(testo) + 6) << nome;
  }
}

// The rows of the frame's picture, top down, in which the border's top line is drawn at
// column x: the first pixel that differs from the background.
int RigaDelBordo(const QImage& foto, int x, QRgb sfondo) {
  for (int y = 0; y < foto.height(); ++y)
    if (foto.pixel(x, y) != sfondo) return y;
  return -1;
}

// The rows from the first to the last that hold any ink of the caption within `r`.
std::pair<int, int> InchiostroDelTitolo(const QImage& foto, const QRect& r, QRgb sfondo) {
  int primo = -1, ultimo = -1;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (foto.pixel(x, y) != sfondo) {
        if (primo < 0) primo = y;
        ultimo = y;
        break;
      }
  return {primo, ultimo};
}

// Everything in a frame, and the frame itself as drawn.
void ControllaCornice(Cornice* f) {
  const std::string nome =
      f->objectName().isEmpty() ? f->title().toStdString() : f->objectName().toStdString();
  SCOPED_TRACE(nome);
  const QRect bordo = f->RettangoloBordo();
  const QRect titolo = f->RettangoloTitolo();
  const QImage foto = f->grab().toImage();
  const QRgb sfondo = f->palette().color(f->backgroundRole()).rgb();
  // Right of the caption the top line is where the border says it is.
  EXPECT_EQ(RigaDelBordo(foto, f->width() - 6, sfondo), bordo.top());
  if (!f->title().isEmpty()) {
    // The caption on the border: its whole text within the frame, the line through its
    // letters, which the line does not cross.
    EXPECT_GE(titolo.width(), f->fontMetrics().horizontalAdvance(f->title()));
    EXPECT_LE(titolo.right(), f->width() - 6);
    EXPECT_EQ(titolo.top(), 0);
    const auto [alto, basso] = InchiostroDelTitolo(foto, titolo, sfondo);
    EXPECT_LT(alto, bordo.top()) << "ink " << alto << ".." << basso;
    EXPECT_GT(basso, bordo.top()) << "ink " << alto << ".." << basso;
    // Behind the caption the line is not drawn: between its letters the background shows.
    bool interrotto = false;
    for (int x = titolo.left(); x <= titolo.right(); ++x)
      interrotto = interrotto || foto.pixel(x, bordo.top()) == sfondo;
    EXPECT_TRUE(interrotto) << "the border runs through the caption";
  }
  // The controls inside: below the caption, clear of the border's two lines and of each
  // other, their captions whole.
  const QRect dentro = bordo.adjusted(2, 2, -2, -2);
  const std::vector<QWidget*> controlli = Controlli(f);
  for (QWidget* c : controlli) {
    const QRect g = c->geometry();
    EXPECT_TRUE(dentro.contains(g))
        << c->objectName().toStdString() << " " << Testo(g) << " in " << Testo(dentro);
    if (!titolo.isNull()) {
      EXPECT_GT(g.top(), titolo.bottom()) << c->objectName().toStdString();
    }
    ControllaDidascalia(c);
    for (QWidget* v : controlli) {
      if (v == c) continue;
      EXPECT_FALSE(g.intersects(v->geometry()))
          << c->objectName().toStdString() << " covers " << v->objectName().toStdString();
    }
  }
}

// A page of controls: each inside the page with a margin from its edge, none over another,
// frames checked inside.
void ControllaPagina(QWidget* pagina, const QRect& dentro) {
  const std::vector<QWidget*> controlli = Controlli(pagina);
  EXPECT_FALSE(controlli.empty());
  for (QWidget* c : controlli) {
    const QRect g = c->geometry();
    EXPECT_TRUE(dentro.contains(g))
        << c->objectName().toStdString() << " " << Testo(g) << " in " << Testo(dentro);
    for (QWidget* v : controlli) {
      if (v == c) continue;
      EXPECT_FALSE(g.intersects(v->geometry()))
          << c->objectName().toStdString() << " covers " << v->objectName().toStdString();
    }
    if (auto* f = dynamic_cast<Cornice*>(c)) {
      ControllaCornice(f);
    } else {
      ControllaDidascalia(c);
    }
  }
}

class Disposizione : public ::testing::TestWithParam<int>, private prova::ConApplicazione {};

TEST_P(Disposizione, FinestraPrincipale) {
  const prova::Carattere carattere(GetParam());
  StatoShell s;
  const std::unique_ptr<FormQendrix> finestra = prova::FinestraDiEsempio(s);
  FormQendrix& w = *finestra;
  SCOPED_TRACE(QFontInfo(w.font()).family().toStdString() + " " +
               std::to_string(QFontInfo(w.font()).pixelSize()) + " px");
  // The window's area holds one page, the design, a margin from every edge.
  QWidget* area = w.centralWidget();
  ASSERT_EQ(area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1u);
  QWidget* pagina = area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front();
  const QRect margine = area->rect().adjusted(4, 4, -4, -4);
  EXPECT_TRUE(margine.contains(pagina->geometry())) << Testo(pagina->geometry());
  ControllaPagina(pagina, QRect(QPoint(0, 0), pagina->size()));
  // Five frames, with four captions, and the three buttons below them.
  EXPECT_EQ(pagina->findChildren<Cornice*>().size(), 5u);
  // Larger captions make a larger window, never a smaller one.
  EXPECT_GE(area->width(), Pixel(5910));
  EXPECT_GE(area->height(), Pixel(3525));
}

TEST_P(Disposizione, SceltaDelProgramma) {
  const prova::Carattere carattere(GetParam());
  QWidget proprietario;
  QLineEdit comodo;
  FormSceltaProgramma d(proprietario, comodo, "Tipologia del file di input",
                        "Il programma non è in grado di individuare la tipologia del file di "
                        "input. E' necessario scegliere tra le seguenti alternative:");
  d.show();
  QApplication::processEvents();
  ControllaPagina(&d, d.rect().adjusted(4, 4, -4, -4));
  EXPECT_EQ(d.findChildren<Cornice*>().size(), 1u);
  d.close();
}

// The default font of the platform, the design's 11 pixels, and larger ones.
INSTANTIATE_TEST_SUITE_P(Caratteri, Disposizione, ::testing::Values(0, 11, 15, 22),
                         [](const auto& caso) {
                           return caso.param == 0 ? std::string("Predefinito")
                                                  : "Pixel" + std::to_string(caso.param);
                         });

}  // namespace
}  // namespace qx
