// The state of one rectangular-mesh frame run and the steps that work on it. CalcolaRet
// creates the state, calls the steps in order and drops the state when it returns; nothing of
// a run survives it.
#pragma once

#include <string>
#include <vector>

#include "library/base/Matrice.h"
#include "library/risultati/TabelleOutput.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/DatiModali.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/StatoCalcolo.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_rect/CombinaSRSSRet.h"
#include "plane_rect/RisultatiRet.h"
#include "plane_rect/StampaRisultatiRet.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// Options, files, reading state, title and moduli come from StatoCalcolo.
struct StatoRet : StatoCalcolo {
  using StatoCalcolo::StatoCalcolo;

  // The frame as read.
  TelaioRet T;
  std::vector<int> Telai;  // last line of each telaio, with the storey stiffness option

  // The generic plane-frame model built from it (its section types read with the frame).
  TelaioGenerico Telaio;
  bool TraversiPiani = false;  // one traverso per floor, in floor order
  ModelloTelaio Modello;

  // The current load scheme and its solution.
  int NumSchema = 0;
  SchemaCaricoRet C;
  Matrice CarNodi, CarAste;
  Vettore Spost;
  ForzeEstremita Forze;
  AzioniNodi Azioni;  // of the solution the results section prints
  RisultatiRet R;
  TabelleRisultati Tab;

  // The current modal scheme: its masses, spectrum and modes, and the sums of its envelope.
  DatiModali Modi;
  SommeQuadratiRet Somme;

  SoluzioneRet Soluzione() const { return {Telaio, Modello, Spost, Azioni}; }
};

// The steps of a run, in the order CalcolaRet calls them. Opening the files and writing the
// tables return false when a file cannot be opened or written (the message shown); the steps
// between refuse bad data with DatiRifiutati, which CalcolaRet catches.
bool ApriFileRet(StatoRet& st, const std::string& FI, const std::string& FO);
void LeggiTelaioRet(StatoRet& st);
void StampaDatiRet(StatoRet& st, const std::string& FI);
void FormaModelloRet(StatoRet& st);
void AnalizzaSchemiRet(StatoRet& st);
bool ScriviTabelleRet(StatoRet& st, const std::string& FI, const std::string& FO);

// Parts of the scheme loop.
void LeggiSchemaRet(StatoRet& st);
void ParteModaleRet(StatoRet& st);
void ParteStaticaRet(StatoRet& st);
// The solution in Spost, CarNodi and Forze onto the positions of the result tables.
void DistribuisciRet(StatoRet& st);
// The traverso displacements, with the drift of each floor when the traversi are the floors.
void StampaTraversiRet(StatoRet& st);
void PassoRisultatiRet(StatoRet& st, int CodiceCaso);
void StampaNoteRet(StatoRet& st);

}  // namespace qx
