// The state of one space frame run and the steps that work on it. CalcolaSpa creates the
// state, calls the steps in order and drops the state when it returns; nothing of a run
// survives it. Only one plane frame is in memory at a time: the others wait in the
// temporary files, which every load case reads back frame by frame.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/risultati/TabelleOutput.h"
#include "library/telaio/AzioniNodi.h"
#include "library/telaio/ForzeEstremita.h"
#include "library/telaio/ModelloTelaio.h"
#include "library/telaio/NumeraGdl.h"
#include "library/telaio/StatoCalcolo.h"
#include "library/telaio/TelaioGenerico.h"
#include "plane_generic/LettoriGen.h"
#include "plane_rect/RisultatiRet.h"
#include "plane_rect/TelaioRet.h"
#include "space/ArchivioTemp.h"
#include "space/CasoSpa.h"
#include "space/Graticcio.h"
#include "space/ModiSpa.h"
#include "space/SistemaSpa.h"

namespace qx {

// A frame of the frame list: its kind and where it stands in plan.
struct PiantaTelaio {
  std::string Tipo;  // "G" generic, "R" rectangular mesh
  double X = 0, Y = 0;
  double Angolo = 0;  // degrees from the plan x axis
};

// The frame in memory: its tables and model, the floor of each traverso, its feet on the
// grid, the loads and reduced loads of the current case and the results of one solution.
struct TelaioCorrente {
  int Numero = 0;    // its place in the frame list
  bool Ret = false;  // a rectangular-mesh frame (its description in R), else generic
  TelaioRet R;
  TelaioGenerico T;  // the generic tables: as read, or built from R
  ModelloTelaio M;
  int NPiediTelaio = 0;            // foot pairs of a generic frame, as read
  Array<PiedeTelaio> PiediTelaio;  // the feet, when the grid is in use
  Array<int> ImpalcatoTraverso;    // floor of traverso 1..NTraversi

  // Loads of the case: the frame's own nodal and member loads, their load vector and its
  // reduction onto the retained equations (T) and the rest (A).
  TestaSchemaGen Testa;    // the head of a generic frame's scheme
  SchemaCaricoRet CarRet;  // the scheme of a rectangular-mesh frame
  Matrice CarNodi, CarAste;
  Vettore Spost, CaricoRidottoT, CaricoRidottoA;

  // One solution: traverso displacements and drifts, retained displacements and forces,
  // storey forces and shears, end forces.
  Vettore SpostTrav, SpostRelTrav, SpostRitenuti, ForzeRitenute, ForzaPiano, TaglioPiano;
  ForzeEstremita F;
  RisultatiRet Ris;   // a rectangular-mesh frame's results by beam, column and tronco
  AzioniNodi Azioni;  // the nodal actions of the solution its section prints
  bool Trascurabili = false;
};

// Options, files, reading state, title and moduli come from StatoCalcolo.
struct StatoSpa : StatoCalcolo {
  using StatoCalcolo::StatoCalcolo;

  TabelleRisultati Tab;

  // The temporary folder and files: MATRSPA.TMP (numbering and condensed blocks of every
  // frame), GEOMSPA.TMP (their data), CARSPA.TMP (a case's frame loads).
  ArchivioTemp Temp;
  ScritturaTemp MatrScr, GeomScr, CarScr;
  LetturaTemp MatrLet, GeomLet, CarLet;

  // General data.
  int NTelaiSpa = 0, NImpalcati = 0, NTipiSez = 0, NNodiGraticcio = 0;
  bool ConGraticcio = false;  // the fourth count was a number (even 0)
  bool Griglia() const { return ConGraticcio && NNodiGraticcio != 0; }
  Array<PiantaTelaio> Telai;  // 1..NTelaiSpa
  SezioniTelaio Sez;
  // Some frame is rectangular-mesh; some generic frame has springs; some frame has a
  // foundation beam or soil members. Read by the closing notes.
  bool ConTelaiRet = false, ConVincoliElastici = false, ConTraviFondazione = false;
  TabellaGraticcio Graticcio;

  SistemaSpa K;
  CasoSpa Caso;
  ModiSpa Modi;
  TelaioCorrente Tel;
};

// The steps of a run, in the order CalcolaSpa calls them. Opening the files and the normal
// end return false when a file cannot be opened or written (the message shown); the steps
// between refuse bad data with DatiRifiutati, and a temporary file that cannot be made,
// written or read back throws ErroreTemp, both caught by CalcolaSpa.
bool ApriFileSpa(StatoSpa& st, const std::string& FI, const std::string& FO);
void LeggiDatiSpa(StatoSpa& st);
void StampaDatiSpa(StatoSpa& st, const std::string& FI);
void ElaboraTelai(StatoSpa& st);
void AnalizzaCasiSpa(StatoSpa& st);
bool ChiudiFileSpa(StatoSpa& st, const std::string& FI, const std::string& FO);

// One frame of the frame loop: read, floors of its traversi and feet, printout, numbering,
// assembly and condensation.
void LeggiTelaio(StatoSpa& st, int i);
void LeggiImpalcatiTraversi(StatoSpa& st);
void StampaTelaio(StatoSpa& st);
void CondensaTelaio(StatoSpa& st);

// The temporary files of the frames.
void ApriFileTelaiScrittura(StatoSpa& st);
void ScriviTelaioTemp(StatoSpa& st);
void ChiudiFileTelaiScrittura(StatoSpa& st);
void ApriFileTelaiLettura(StatoSpa& st);
void RileggiTelaioTemp(StatoSpa& st, int i);
void ChiudiFileTelaiLettura(StatoSpa& st);
void ScriviCarichiTelaio(StatoSpa& st);
void RileggiCarichiTelaio(StatoSpa& st, bool ConCarichi);
void CancellaFileTemp(StatoSpa& st);

// Back into frame i from SpostSpa: its displacements, its forces, its result tables, its
// report section (CasoRisultato 0 static, k mode k, -1 envelope); the closing notes.
void RicavaSpostamentiTelaio(StatoSpa& st);
void SollecitazioniTelaio(StatoSpa& st);
// The nodal actions of the frame's solution in Spost and CarNodi (SollecitazioniTelaio
// ends with it; the envelope calls it once its displacements are combined).
void AzioniTelaio(StatoSpa& st);
void DistribuisceRisultatiTelaio(StatoSpa& st);
void StampaRisultatiTelaio(StatoSpa& st, int CasoRisultato, ScritturaTemp* FileModo);
// The frame's rows of the result tables in the current column: with its values, or only
// keeping their places (a frame without values there), so that the frames after it keep
// their own rows.
void ScriviRigheTabelle(StatoSpa& st, bool ConValori);
void StampaNoteFinali(StatoSpa& st);

// The modal part of a case.
void EseguiAnalisiModale(StatoSpa& st);

}  // namespace qx
