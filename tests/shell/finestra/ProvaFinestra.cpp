/*
 * Builds a window over a throwaway folder, drives it through its widgets, and lets actions happen
 * while a click or the window loop has not yet returned. Dialog answers come from a timer armed
 * before the click, start-up actions from a one-shot timer queued before the loop, and mid-run
 * actions from a polling thread that watches the report grow.
 */
#include "ProvaFinestra.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "library/base/Interruzione.h"
#include "shell/Opzioni.h"
#include "shell/finestra/Finestra.h"

namespace qx::prova {

namespace fs = std::filesystem;

std::string Flag(const OpzioniCalcolo& o) {
  std::string s;
  // With only OutRid and DefTag set the result is "100010".
  for (bool b : {o.OutRid, o.CalcRig, o.SovrCQC, o.DefEst, o.DefTag, o.SistInt}) s += b ? '1' : '0';
  return s;
}

std::string MoltiSchemi(int n) {
  std::string dati = Leggi(kDatiShell + "portale.dat");
  // Each pass adds 17 bytes, so 50000 schemes add 850000 bytes of input.
  for (int k = 0; k < n; ++k) dati += "1, 0\n2, 50, 0, 0\n";
  return dati;
}

void Finestra::SetUp() {
  for (const char* f : {"portale.dat", "senza_chiave.dat", "asta_nulla.dat"})
    fs::copy_file(kDatiShell + f, d / f);
  fs::copy_file(kEsempi + "telaio_multipiano.dat", d / "multipiano.dat");
  Scrivi(d / "report.out", "OLD REPORT\n");
  fs::create_directory(d / "tmp");
  OpzioniDefault(s.Opzioni);
  s.DirTemp = d / "tmp";
  w = std::make_unique<FormQendrix>(s);
  w->show();
}

std::string Finestra::Pulsanti() {
  std::string r;
  for (const char* nome :
       {"CmbEseguiCalcolo", "CmbMostraInput", "CmbMostraOutput", "CmbSfogliaFi", "CmbSfogliaFo"})
    r += Trova<QPushButton>(nome)->isEnabled() ? '1' : '0';
  return r;
}

void Finestra::Percorsi(const std::string& fi, const std::string& fo) {
  TxtFi()->setText(QString::fromStdString(fi));
  TxtFo()->setText(QString::fromStdString(fo));
}

Scatola Finestra::CliccaERispondi(const char* nome, const char* risposta) {
  Scatola vista;
  // Must exist before the click: a modal box keeps click() from returning, and this timer answers
  // from inside the box's own event loop.
  Risposte r({[&](QWidget& box) {
    vista = LeggiScatola(box);
    Clicca(box, risposta);
  }});
  Trova<QPushButton>(nome)->click();
  EXPECT_EQ(r.Aperti(), 1) << nome;
  EXPECT_EQ(r.Imprevisti(), 0) << nome;
  return vista;
}

int FinestraCon(StatoShell& avvio, const std::string& tmp,
                std::function<void(FormQendrix&)> azione) {
  Ambiente amb;
  amb.Imposta("TMPDIR", tmp);
  // The action dies with this call, also when the window closed before it could run.
  QObject guardia;
  QTimer::singleShot(50, &guardia, [&] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<FormQendrix*>(t); f && f->isVisible()) azione(*f);
  });
  const int esito = MostraFinestra(avvio);
  RegistraSegnale(0);  // the next test starts without a request
  return esito;
}

DuranteLaCorsa::DuranteLaCorsa(const std::string& report, std::function<void()> azione)
    : filo_([this, report, azione = std::move(azione)] {
        while (!fine_) {
          std::error_code ec;
          const std::uintmax_t n = fs::file_size(report, ec);
          // Until the report exists file_size sets `ec`, and its return value then means nothing.
          if (!ec && n >= 65536) {
            // Stored before the action, so a nonzero size shows that the threshold was reached,
            // not that the action has finished.
            dimensione_ = n;
            azione();
            return;
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }) {}

DuranteLaCorsa::~DuranteLaCorsa() {
  // Ends the polling if the report stayed short; an action already begun is waited for by the
  // join.
  fine_ = true;
  filo_.join();
}

}  // namespace qx::prova
