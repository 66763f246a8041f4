// The state of one generic plane frame run and the steps that work on it. CalcolaGen creates
// the state, calls the steps in order and drops the state when it returns; nothing of a run
// survives it.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/DatiModali.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/StatoCalcolo.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_generic/CombinaSRSSGen.h"
#include "plane_generic/LettoriGen.h"

namespace qx {

// Options, files, reading state, title and moduli come from StatoCalcolo.
struct StatoGen : StatoCalcolo {
  using StatoCalcolo::StatoCalcolo;

  // Data records.
  TelaioGenerico Telaio;

  // Model.
  ModelloTelaio Modello;

  // The current load scheme and its solution.
  int NumSchema = 0;
  TestaSchemaGen Testa;
  Matrice CarNodi, CarAste;
  Vettore Spost;
  ForzeEstremita Forze;
  AzioniNodi Azioni;  // of the solution the results section prints

  // The current modal scheme: its masses, spectrum and modes, and the loads of one mode (no
  // member loads, the modal forces on the first node of each traverso list).
  DatiModali Modi;
  Matrice CarAsteModo, FModali;
  Vettore ForzeTraversi;
  SommeSRSS Somme;
};

// The steps of a run, in the order CalcolaGen calls them. Opening and closing the files
// return false when a file cannot be opened or the report written (the message shown); the
// steps between refuse bad data with DatiRifiutati, which CalcolaGen catches.
bool ApriFileGen(StatoGen& st, const std::string& FI, const std::string& FO);
void LeggiDatiGen(StatoGen& st);
void StampaDatiGen(StatoGen& st, const std::string& FI);
void FormaModelloGen(StatoGen& st);
void AnalizzaSchemiGen(StatoGen& st);
bool ChiudiFileGen(StatoGen& st);

// Parts of the scheme loop.
void ParteModaleGen(StatoGen& st);
void ParteStaticaGen(StatoGen& st);
// The results section of the solution in Spost, Forze and Azioni (Caso as StampaRisultatiGen
// takes it) and the closing notes.
void PassoRisultatiGen(StatoGen& st, int Caso);

}  // namespace qx
