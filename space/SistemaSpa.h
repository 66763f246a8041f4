// The floor system of a space frame: the rigid floors' degrees of freedom (for n floors, Vx of
// floor f at f, Vy at f + n, the rotation about the vertical axis at f + 2n, positive when it
// turns x towards y) and, with the foundation grid in use, the grid's 3g degrees of freedom
// after them; the stiffness KSpa in its blocks, assembled frame by frame, factorised once.
#pragma once

#include "library/base/Matrice.h"
#include "library/telaio/NumeraGdl.h"
#include "space/Graticcio.h"

namespace qx {

struct SistemaSpa {
  int NImpalcati = 0;
  int NNodiGraticcio = 0;  // 0 when the grid is not in use
  // KSpa: the floor block (both triangles), and with the grid the floor-grid coupling and the
  // grid block (full and symmetric until the factorisation puts it in band form).
  Matrice KImpalcati, KImpalcatiGraticcio, KGraticcio;
  Vettore IPVT;      // row exchanges of the floor block's LU factors (no grid)
  Matrice KCondSpa;  // the floor stiffness kept for the modes, grid condensed out
  // The plan's size as the floors see it: the largest distance of a frame's line from the
  // origin, at least 1 m.
  double Lato = 1;
  bool Griglia() const { return NNodiGraticcio > 0; }
  // Sizes every block for n floors and g grid nodes (0 when the grid is not in use), zero.
  void Dimensiona(int n, int g);
};

// Where a frame stands in plan: c and s the cosine and sine of its angle, d = x s - y c, so
// that its traverso on floor f moves by c Vx(f) + s Vy(f) + d rotation(f).
struct PosizioneTelaio {
  double c = 1, s = 0, d = 0;
};
// Angolo in degrees, X and Y in m; the angle in radians is Angolo times pi (15 digits) / 180.
PosizioneTelaio Posizione(double Angolo, double X, double Y);

// Adds one frame, condensed onto its retained equations (KTT, NGdlTE square, both triangles:
// the traverso equations 1..NTraversi, then the foot equations of PiediTelaio), into KSpa.
// ImpalcatoTraverso(j) is the floor of traverso j. A foot whose column has no grid node ends
// the program with "Errore in FormaMatSpa non è stato trovato un pilastro".
void FormaMatSpa(SistemaSpa& K, const PosizioneTelaio& p, int NTraversi,
                 const Array<int>& ImpalcatoTraverso, const Matrice& KTT,
                 const Array<PiedeTelaio>& PiediTelaio, const TabellaGraticcio& Tab);

// Factorises KSpa once and keeps the floor stiffness for the modes: without the grid KCondSpa
// is the assembled floor block and KImpalcati its LU factors; with it the grid is condensed
// out into KCondSpa (made symmetric) and the whole system is factorised by condensation. A
// zero pivot ends the program with the solver's message and a line that names the floor and
// the motion left free, or the grid column (Tab) and the component.
void FattorizzaSpa(SistemaSpa& K, const TabellaGraticcio& Tab);

// A static solution: SpostSpa (floor loads, then grid loads) becomes the displacements.
void RisolveSistemaSpa(const SistemaSpa& K, Vettore& SpostSpa);
// The grid displacements that go with the floor displacements SpostSpa(1..3n) when the grid
// carries no load (a mode); nothing without the grid.
void SpostamentiGraticcio(const SistemaSpa& K, Vettore& SpostSpa);

}  // namespace qx
