// The state of one rectangular-mesh frame run and the steps that work on it. CalcolaRet
// creates the state, calls the steps in order and drops the state when it returns; nothing of
// a run survives it.
#pragma once

#include <string>
#include <vector>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/base/Messaggi.h"
#include "library/base/OpzioniCalcolo.h"
#include "library/dati/StatoLettura.h"
#include "library/risultati/TabelleOutput.h"
#include "plane_rect/CombinaSRSSRet.h"
#include "plane_rect/RisultatiRet.h"
#include "plane_rect/StampaRisultatiRet.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

struct StatoRet {
  StatoRet(OpzioniCalcolo& opzioni, Messaggi& msg, char sep) : Opz(opzioni), S(file, msg, sep) {}
  StatoRet(const StatoRet&) = delete;
  StatoRet& operator=(const StatoRet&) = delete;

  OpzioniCalcolo& Opz;  // SistInt may be changed by the data file's unit record
  Archivi file;         // 1 the data file, 2 the report
  StatoLettura S;       // token reader, echo list, error flag
  FileUscita& Report() { return file.Scrittura(2); }

  // The frame as read.
  std::string Titolo;
  TelaioRet T;
  double E = 0, G = 0, ECalc = 0, GCalc = 0;
  Array<std::string> FormaSez;
  Vettore B, H, A, I, AChi;
  std::vector<int> Telai;  // last line of each telaio, with the storey stiffness option

  // The generic plane-frame model built from it.
  int NNodi = 0, NAste = 0, NTraversi = 0;
  Vettore X, Y;
  Array<std::string> CodVincolo, TipoAsta;
  Array<int> GruppiTraversi, Estremi, SezAsta;
  Vettore Bw, Kw, EAsta, GAsta;
  Matrice Tratti;
  bool TraversiPiani = false;  // one traverso per floor, in floor order
  Array<int> Gdl;
  int NGdlT = 0, NGdl = 0, Banda = 0, NGdlTE = 0;
  Matrice KTT, KTA, KAA, KCond;

  // The current load scheme and its solution.
  int NumSchema = 0;
  SchemaCaricoRet C;
  Matrice CarNodi, CarAste;
  Vettore Spost;
  Vettore N1, V1, M1, N2, V2, M2;
  RisultatiRet R;
  TabelleRisultati Tab;

  // The current modal scheme.
  Vettore Masse, MasseCalc, ParSpettro, PeriodiTR, OrdinateTR;
  Vettore Omega2, Periodi, Partecipazione, BetaModo, MassaModale;
  Matrice Autovettori, InerziaModale;
  SommeQuadratiRet Somme;

  SoluzioneRet Soluzione() const {
    return {NNodi, NTraversi, NGdlT, CodVincolo, Gdl, Spost, CarNodi};
  }
};

// The steps of a run, in the order CalcolaRet calls them. Each returns false when the run
// has ended on a failure (message shown, echo list in the report, files closed).
bool ApriFileRet(StatoRet& st, const std::string& FI, const std::string& FO);
bool LeggiTelaioRet(StatoRet& st);
void StampaDatiRet(StatoRet& st, const std::string& FI);
bool FormaModelloRet(StatoRet& st);
bool AnalizzaSchemiRet(StatoRet& st);
bool ScriviTabelleRet(StatoRet& st, const std::string& FI, const std::string& FO);

// Parts of the scheme loop.
bool LeggiSchemaRet(StatoRet& st);
bool ParteModaleRet(StatoRet& st);
void ParteStaticaRet(StatoRet& st);
void SoluzioneAsteRet(StatoRet& st);
// The traverso displacements, with the drift of each floor when the traversi are the floors.
void StampaTraversiRet(StatoRet& st);
void PassoRisultatiRet(StatoRet& st, int CodiceCaso);
void StampaNoteRet(StatoRet& st);

}  // namespace qx
