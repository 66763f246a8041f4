#include "library/dati/LeggiRecordComuni.h"

#include <cmath>

#include "library/base/TestoNumero.h"
#include "library/dati/ControlliDati.h"
#include "library/dati/TestoDati.h"

namespace qx {

void LeggiIntestazione(StatoLettura& S, std::string& Titolo) {
  Titolo.clear();
  // A file with no field at all is refused like any read past the end of the file.
  FileTesto& dati = S.file.Dati;
  if (!dati.Aperto() || !dati.SaltaRigheVuote()) {
    std::string vuoto;
    S.lettore.Inizializza();
    LeggiDato(S, vuoto);  // refused: nothing is left to read
  }
  dati.LeggiCampo(Titolo);
  std::string maiuscolo = Maiuscolo(Titolo);
  if (maiuscolo.find("RUVEDE") != std::string::npos ||
      maiuscolo.find("DUVARU") != std::string::npos ||
      maiuscolo.find("DIVEDA") != std::string::npos)
    LeggiDato(S, Titolo);
  AggiungiEco(S.eco, "intestazione: \"" + Titolo + "\"");
}

void LeggiSistemaMisura(StatoLettura& S, bool& SistInt, double& ValoreLetto) {
  std::string testo;
  LeggiDato(S, testo);
  testo = Maiuscolo(testo);
  // A field that is not wholly a number is no elastic modulus: it is compared as a keyword.
  double valore = 0;
  if (SoloNumero(testo)) NumeroDelCampo(S, testo, valore);
  if (valore != 0) {
    // No unit record: this field is already the elastic modulus.
    ValoreLetto = valore;
    return;
  }
  ValoreLetto = 0;
  if (testo == "SISTINT") {
    SistInt = true;
    AggiungiEco(S.eco, "Si utilizzano le unità di misura del sistema internazione");
  } else if (testo == "SISTEC") {
    SistInt = false;
    AggiungiEco(S.eco, "Si utilizzano le unità di misura del sistema tecnico");
  } else {
    InterrompiLettura(
        "Esecuzione interrotta: non è stato specificato correttamente il sistema di misura da "
        "adottare nel calcoli");
  }
}

void LeggiMateriale(StatoLettura& S, const bool& SistInt, double& E, double& G, double& ECalc,
                    double& GCalc) {
  if (E == 0) LeggiNumero(S, E);
  AggiungiEco(S.eco, "modulo elastico E = " + TestoNumero(E, S.sep));
  // A modulus of zero or below makes every stiffness meaningless.
  if (!(E > 0))
    InterrompiLettura("Esecuzione interrotta: Il modulo elastico " + TestoNumeroMessaggio(E) +
                      " non è positivo");
  G = 0.45 * E;
  double k = SistInt ? 1000.0 : 10.0;
  ECalc = k * E;
  GCalc = k * G;
}

namespace {

// The values of section s after its shape code.
void LeggiValoriSezione(StatoLettura& S, int s, Sezione& z) {
  const std::string& forma = z.FormaSez;
  if (forma == "R") {
    LeggiNumero(S, z.B);
    LeggiNumero(S, z.H);
    AggiungiEco(S.eco, "   sezione rettangolare     B = " + TestoNumero(z.B, S.sep) +
                           "   H = " + TestoNumero(z.H, S.sep));
    z.A = z.B * z.H;
    z.I = z.B * std::pow(z.H, 3.0) / 12;
    z.AChi = z.A / 1.2;
  } else if (forma == "G") {
    LeggiNumero(S, z.A);
    LeggiNumero(S, z.AChi);
    LeggiNumero(S, z.I);
    AggiungiEco(S.eco, "   sezione generica     A = " + TestoNumero(z.A, S.sep) + "   A/Chi = " +
                           TestoNumero(z.AChi, S.sep) + "   I = " + TestoNumero(z.I, S.sep));
  } else {
    InterrompiLettura("Esecuzione interrotta: Il codice che identifica la forma della sezione " +
                      TestoNumeroMessaggio(s) + " non è ammissibile");
  }
  // Zero sections keep their meaning; negative ones would give a negative stiffness.
  bool negativa = z.A < 0 || z.AChi < 0 || z.I < 0 || (forma == "R" && (z.B < 0 || z.H < 0));
  if (negativa)
    InterrompiLettura("Esecuzione interrotta: La sezione " + TestoNumeroMessaggio(s) +
                      " ha dimensioni o costanti negative");
}

}  // namespace

void LeggiSezioni(StatoLettura& S, const double& NTipiSez, Array<Sezione>& Sezioni) {
  double n = InteroPari(NTipiSez);
  if (!(n >= 1)) return;
  int ultima = n > 32767 ? 32767 : static_cast<int>(n);
  Assert(ultima <= Sezioni.Hi1(), "section table smaller than the number of section types");
  for (int s = 1; s <= ultima; ++s) {
    Sezione& z = Sezioni(s);
    std::string& forma = z.FormaSez;
    LeggiDato(S, forma);
    forma = Maiuscolo(forma);
    AggiungiEco(S.eco, "tipo di sezione " + std::to_string(s));
    AggiungiEco(S.eco, "   forma della sezione \"" + forma + "\"");
    LeggiValoriSezione(S, s, z);
  }
}

void LeggiConteggiTelaio(StatoLettura& S, const char* EtichettaQuarto, const char* CosaQuarto,
                         const std::string& Dove, double Conteggi[4]) {
  for (int k = 0; k < 4; ++k) LeggiNumero(S, Conteggi[k]);
  const char* etichette[4] = {"numero di nodi: ", "numero di aste: ",
                              "numero di traversi orizzontali inestensibili: ", EtichettaQuarto};
  for (int k = 0; k < 4; ++k) AggiungiEco(S.eco, etichette[k] + Eco(S, Conteggi[k]));
  const char* cosa[4] = {"nodi", "aste", "traversi", CosaQuarto};
  for (int k = 0; k < 4; ++k) ControllaConteggioIntero(Conteggi[k], cosa[k]);
  // A frame needs nodes and members to be a frame at all.
  for (int k = 0; k < 2; ++k)
    if (Conteggi[k] == 0)
      InterrompiLettura("Esecuzione interrotta: Il telaio" + Dove + " non ha " + cosa[k]);
}

void LeggiMassaTraverso(StatoLettura& S, int t, double& Massa) {
  LeggiNumero(S, Massa);
  AggiungiEco(S.eco, "traverso " + TestoNumero(t, S.sep) + "   m = " + TestoNumero(Massa, S.sep));
  if (!(Massa > 0))
    InterrompiLettura("Esecuzione interrotta: La massa del traverso " + TestoNumeroMessaggio(t) +
                      " deve essere positiva");
}

}  // namespace qx
