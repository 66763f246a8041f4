// The records every frame program reads in the same form: the heading with the title, the
// optional unit system, the elastic modulus and the table of section types.
#pragma once

#include <string>

#include "library/base/Matrice.h"
#include "library/dati/Sezione.h"
#include "library/dati/StatoLettura.h"

namespace qx {

// The heading, first read of a run: the file's first field by the comma-delimited input;
// when it holds "DUVARU", "RUVEDE" or "DIVEDA" (any case) the title is the next field of the
// token reader, else the first field is the title. One echo line.
void LeggiIntestazione(StatoLettura& S, std::string& Titolo);

// The optional unit record "SISTINT" / "SISTEC" (any case), which sets SistInt for the rest
// of the run. A non-zero number in its place is the elastic modulus: it goes to ValoreLetto
// and SistInt is left alone. Pass the same variable, 0 at the start, as ValoreLetto here and
// as E of LeggiMateriale right after.
void LeggiSistemaMisura(StatoLettura& S, bool& SistInt, double& ValoreLetto);

// The elastic modulus, read unless E is already non-zero; G = 0.45 E; ECalc and GCalc in
// force per m2 (times 1000 in international units, times 10 in technical units). E must be
// positive. One echo line.
void LeggiMateriale(StatoLettura& S, const bool& SistInt, double& E, double& G, double& ECalc,
                    double& GCalc);

// Section types 1..NTipiSez (nearest integer, a half going to the even one): "R" with B, H
// (A = B H, I = B H^3 / 12, AChi = A / 1.2) or "G" with A, AChi, I, into Sezioni(s). The table
// is sized by the caller at least to NTipiSez; no dimension or constant may be negative. Three
// echo lines per section.
void LeggiSezioni(StatoLettura& S, const double& NTipiSez, Array<Sezione>& Sezioni);

// The dimension record of a generic plane frame: four counts, the nodes, the members, the
// traversi and a fourth one whose echo label and name in messages the caller gives (the
// section types in the generic program, the foundation-grid nodes in the space frame). Each
// echoed after its label; a count that is not a whole number of 0..32767 is refused, and so
// is a frame without nodes or members ("Esecuzione interrotta: Il telaio<Dove> non ha nodi",
// Dove naming the frame where a program has several, as " 2").
void LeggiConteggiTelaio(StatoLettura& S, const char* EtichettaQuarto, const char* CosaQuarto,
                         const std::string& Dove, double Conteggi[4]);

// The mass (t) of traverso t of a modal scheme, with its echo line; a mass that is not
// positive gives no mode and is refused.
void LeggiMassaTraverso(StatoLettura& S, int t, double& Massa);

}  // namespace qx
