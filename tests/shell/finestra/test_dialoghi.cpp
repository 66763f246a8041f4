// The dialogs and the window form of the message layer: titles, texts, icons, buttons and
// answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "Dialoghi.h"
#include "shell/SceltaProgramma.h"
#include "shell/finestra/FormLicenza.h"
#include "shell/finestra/FormSceltaProgramma.h"
#include "shell/finestra/MessaggiFinestra.h"
#include "shell/finestra/formAbout.h"

namespace qx {
namespace {

using prova::Clicca;
using prova::LeggiScatola;
using prova::Risposte;
using prova::Scatola;

// The application comes from a base class because bases are built before members, and the widgets
// below cannot be built without it.
class Dialoghi : public ::testing::Test, private prova::ConApplicazione {
 protected:
  void SetUp() override { proprietario.show(); }
  QWidget proprietario;
  // Both a member and a child of proprietario. Declared after it, the field is destroyed first and
  // leaves its parent's list; in the other order the parent would delete a member.
  QLineEdit comodo{&proprietario};
  MessaggiFinestra msg{proprietario, comodo};
};

TEST_F(Dialoghi, AvvisoDomandaFataleENota) {
  const std::string testo = "Testo <b>non</b> formattato & due righe\nseconda";
  std::vector<Scatola> viste;
  // Makes an action that records the box and then presses the given button. The caption is
  // captured by value, because the parameter is gone by the time the action runs.
  auto leggi_e = [&](const char* pulsante) {
    return [&viste, pulsante](QWidget& w) {
      viste.push_back(LeggiScatola(w));
      Clicca(w, pulsante);
    };
  };
  auto chiudi = [&](QWidget& w) {
    viste.push_back(LeggiScatola(w));
    w.close();
  };
  bool ok_si, ok_no, ok_chiuso;
  {
    // The answers must exist before the first call, since each call waits for its box to be
    // answered. They are used in call order: one for Avviso, three for Domanda (OK, Annulla, close
    // box), then Fatale and Nota.
    Risposte r(
        {leggi_e("OK"), leggi_e("OK"), leggi_e("Annulla"), chiudi, leggi_e("OK"), leggi_e("OK")});
    msg.Avviso("Titolo dell'avviso", testo);
    ok_si = msg.Domanda("Titolo della domanda", "Procedere?");
    ok_no = msg.Domanda("Titolo della domanda", "Procedere?");
    ok_chiuso = msg.Domanda("Titolo della domanda", "Procedere?");
    msg.Fatale("ERRORE 1 in Geometria - asta di lunghezza nulla");
    msg.Nota("Qendrix", "Una nota");
    EXPECT_EQ(r.Aperti(), 6);
    // Zero means that no box lacked an action or stayed open too long. A caption that Clicca does
    // not find is not counted here, which is why the captions are compared below.
    EXPECT_EQ(r.Imprevisti(), 0);
  }
  EXPECT_TRUE(ok_si);
  EXPECT_FALSE(ok_no);
  EXPECT_FALSE(ok_chiuso);
  // Stops the test here on a wrong count, as the lines below index up to viste[5].
  ASSERT_EQ(viste.size(), 6u);
  using B = std::vector<std::string>;
  EXPECT_EQ(viste[0].titolo, "Titolo dell'avviso");
  EXPECT_EQ(viste[0].testo, testo);  // shown as written, not as markup
  EXPECT_EQ(viste[0].icona, QMessageBox::Warning);
  EXPECT_EQ(viste[0].pulsanti, B{"OK"});
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(viste[i].titolo, "Titolo della domanda");
    EXPECT_EQ(viste[i].icona, QMessageBox::Warning);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(viste[i].pulsanti, (B{"OK", "Annulla"}));
  }
  // The fatal message: the text alone under the program's title.
  EXPECT_EQ(viste[4].titolo, "Qendrix");
  EXPECT_EQ(viste[4].testo, "ERRORE 1 in Geometria - asta di lunghezza nulla");
  EXPECT_EQ(viste[4].icona, QMessageBox::NoIcon);
  EXPECT_EQ(viste[4].pulsanti, B{"OK"});
  EXPECT_EQ(viste[5].icona, QMessageBox::NoIcon);
  EXPECT_EQ(viste[5].pulsanti, B{"OK"});
}

TEST_F(Dialoghi, SceltaDelProgramma) {
  struct Caso {
    const char* scelta;    // option button to select, "" for none
    const char* pulsante;  // "OK", "Annulla", or "" for the close box
    const char* codice;
  } casi[] = {
      {"OpbRET", "OK", "RET"}, {"OpbGEN", "OK", "GEN"},   {"OpbSPA", "OK", "SPA"},
      {"", "OK", ""},          {"OpbGEN", "Annulla", ""}, {"OpbSPA", "", ""},
  };
  for (const auto& c : casi) {
    // Starting from "GEN" makes the empty results meaningful: in the cases that expect "", a field
    // left alone would still hold "GEN".
    comodo.setText("GEN");  // emptied when the dialog opens
    std::string titolo, etichetta;
    bool nessuna_selezionata = false;
    std::vector<std::string> opzioni;
    std::string codice;
    {
      Risposte r({[&](QWidget& w) {
        titolo = w.windowTitle().toStdString();
        etichetta = w.findChild<QLabel*>("LblSceltaProgramma")->text().toStdString();
        // Set to true only inside the action, so a dialog that never opens fails the check below.
        // The buttons are read before the click that selects one.
        nessuna_selezionata = true;
        for (const char* nome : {"OpbRET", "OpbGEN", "OpbSPA"}) {
          auto* b = w.findChild<QRadioButton*>(nome);
          opzioni.push_back(b->text().toStdString());
          nessuna_selezionata = nessuna_selezionata && !b->isChecked();
        }
        // An empty string in the case means no click here, and the close box instead of a button
        // below.
        if (*c.scelta) w.findChild<QRadioButton*>(c.scelta)->click();
        if (*c.pulsante)
          Clicca(w, c.pulsante);
        else
          w.close();
      }});
      codice = msg.SceltaProgramma(kTitoloSceltaProgramma, kEtichettaSceltaProgramma);
      EXPECT_EQ(r.Aperti(), 1);
      EXPECT_EQ(r.Imprevisti(), 0);
    }
    // The code comes back twice, as the return value and in the hidden field, and both must agree.
    // With OpbGEN selected and then Annulla, both are empty: a selection counts only with OK.
    EXPECT_EQ(codice, c.codice) << c.scelta << " " << c.pulsante;
    EXPECT_EQ(comodo.text().toStdString(), c.codice);
    EXPECT_TRUE(nessuna_selezionata);
    EXPECT_EQ(titolo, "Tipologia del file di input");
    EXPECT_EQ(etichetta,
              "Il programma non è in grado di individuare la tipologia del file di input. E' "
              "necessario scegliere tra le seguenti alternative:");
    EXPECT_EQ(opzioni, (std::vector<std::string>{"Telaio a maglie rettangolari",
                                                 "Telaio piano generico", "Telaio spaziale"}));
  }
}

TEST_F(Dialoghi, SceltaDelProgrammaFissaECentrata) {
  FormSceltaProgramma d(proprietario, comodo, "Tipologia del file di input", "Etichetta");
  d.show();
  // The pending events are handled first, so that the sizes and positions read below are those of
  // the shown dialog.
  QApplication::processEvents();
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_GE(d.width(), 215);
  EXPECT_GE(d.height(), 192);
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(d.parentWidget(), &proprietario);
  auto* ok = d.findChild<QPushButton*>("CmbOK");
  auto* annulla = d.findChild<QPushButton*>("CmbAnnulla");
  ASSERT_TRUE(ok && annulla);
  EXPECT_EQ(ok->y(), annulla->y());  // side by side
  EXPECT_LT(ok->x(), annulla->x());
}

TEST_F(Dialoghi, InformazioniEInfoSistema) {
  formAbout d(proprietario, msg);
  EXPECT_EQ(d.windowTitle().toStdString(), "Informazioni su Qendrix");
  EXPECT_EQ(d.findChild<QLabel*>("lblTitle")->text().toStdString(), "Qendrix");
  EXPECT_EQ(d.findChild<QLabel*>("lblVersion")->text().toStdString(), "Versione 3.1.2");
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_GE(d.width(), 382);
  EXPECT_GE(d.height(), 248);
  auto* ok = d.findChild<QPushButton*>("cmdOK");
  auto* info = d.findChild<QPushButton*>("cmdSysInfo");
  ASSERT_TRUE(ok && info);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(info->text(), "&System Info...");
  Scatola vista;
  // Neither Accepted (1) nor Rejected (0), so the final check cannot pass on the initial value.
  int esito = -1;
  {
    // Three actions for two dialogs. The first opens the message box from the About box, the
    // second answers it. The About box is then the active one again, and Risposte, which remembers
    // only the last dialog seen, counts it as newly opened and gives it the third action. Clicca
    // drops the mnemonic mark, so the caption is written without it.
    Risposte r({[&](QWidget& w) { Clicca(w, "System Info..."); },
                [&](QWidget& w) {
                  vista = LeggiScatola(w);
                  Clicca(w, "OK");
                },
                [&](QWidget& w) { w.close(); }});
    esito = d.exec();
    EXPECT_EQ(r.Aperti(), 3);
    EXPECT_EQ(r.Imprevisti(), 0);
  }
  EXPECT_EQ(vista.titolo, "Qendrix");
  EXPECT_EQ(vista.testo, "Le informazioni sul sistema non sono disponibili in questa fase");
  EXPECT_EQ(vista.icona, QMessageBox::NoIcon);
  EXPECT_EQ(vista.pulsanti, std::vector<std::string>{"OK"});
  EXPECT_EQ(esito, QDialog::Rejected);
}

TEST_F(Dialoghi, Licenza) {
  FormLicenza d(proprietario);
  auto* testo = d.findChild<QPlainTextEdit*>("TxtLicenza");
  ASSERT_TRUE(testo);
  EXPECT_TRUE(testo->isReadOnly());
  const std::string t = testo->toPlainText().toStdString();
  // Only these key phrases are checked, so the rest of the text may be reworded freely.
  for (const char* parte : {"così com'è", "senza garanzia", "ingegnere qualificato"})
    EXPECT_NE(t.find(parte), std::string::npos) << parte;
  int esito = -1;
  {
    Risposte r({[](QWidget& w) { Clicca(w, "Chiudi"); }});
    esito = d.exec();
    EXPECT_EQ(r.Aperti(), 1);
  }
  // Accepted shows that the "Chiudi" button was found and pressed: without it Clicca would close
  // the dialog, which a QDialog normally reports as Rejected.
  EXPECT_EQ(esito, QDialog::Accepted);
}

}  // namespace
}  // namespace qx
