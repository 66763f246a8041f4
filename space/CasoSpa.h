// One load case of the space frame: its two leading numbers, its floor record (static floor
// forces, or the floor masses of a modal case with the earthquake direction and the
// spectrum), the heading that presents it and the floor part of its load vector.
#pragma once

#include <string>

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"

namespace qx {

struct CasoSpa {
  int NumSchema = 0;  // case counter, empty cases included
  double ConForzeImpalcati = 0, ConCarichiTelai = 0;
  // Per floor 1..NImpalcati: where the forces act (static) or the mass centre (modal), the
  // forces, the mass and the radius of gyration.
  Vettore X0Impalcato, Y0Impalcato, FxImpalcato, FyImpalcato, MzImpalcato;
  Vettore MassaImpalcato, RhoImpalcato;
  double AngoloSisma = 0;  // degrees
  Vettore ParSpettro, PeriodiTR, OrdinateTR;
  // Floor and grid degrees of freedom: loads in, displacements out.
  Vettore SpostSpa;

  // Sizes the floor arrays for n floors and SpostSpa for n floors and g grid nodes.
  void Dimensiona(int n, int g);
  bool Statico() const { return ConForzeImpalcati == 1; }
  bool Modale() const { return ConForzeImpalcati != 0 && ConForzeImpalcati != 1; }
  bool ConCarichiTelaio() const { return ConCarichiTelai == 1; }
};

// A direction of the data file: "X" or "x" 0 degrees, "Y" or "y" 90, an empty item 0, else a
// number of degrees. False for a text that is none of these (such as "Y " with the blank
// the token reader keeps, or "Z"), which would silently mean 0 degrees.
bool AngoloDaDirezione(const std::string& Direzione, double& Angolo);

// The floor record of a case whose first number is not 0, floors from the top down, with its
// echo lines. A modal request must be a whole number of modes from 2 to 3 NImpalcati; a
// floor mass and a radius of gyration must be positive; the earthquake direction must be a
// direction.
void LeggiSchemaCaricoSpa(StatoLettura& S, int NImpalcati, CasoSpa& C);

// The case heading: "SCHEMA DI CARICO N." and the floor forces, or for a modal case the
// heading with "- ANALISI MODALE", the floor masses, the earthquake angle and the spectrum.
void StampaTestataSchema(FileUscita& out, char sep, bool SistInt, int NImpalcati, const CasoSpa& C);

// The floor loads into SpostSpa, the torque taken about the origin of the plan axes, the grid
// loads zero; without static floor forces SpostSpa is all zero.
void FormaCarichiImpalcati(int NImpalcati, CasoSpa& C);

}  // namespace qx
