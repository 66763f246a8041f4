// Readers of a rectangular-mesh frame description: the dimension record with its foundation
// code, the plan numbers, the storey heights, the spans and the section types of beams,
// columns and foundation tronchi. They read the data file through the token reader, append
// echo lines and refuse bad data as every reader does (StatoLettura).
#pragma once

#include "library/dati/StatoLettura.h"
#include "plane_rect/TelaioRet.h"

namespace qx {

// The foundation code 0, 1, 10, 11 or 21 as the rigid-end switch and the foundation flag.
// False, leaving both unchanged, for any other code.
bool DecodificaCodiceFondazione(double CodiceFondazione, int& TrattiRigidi, bool& Fondazione);

// Refuses a foundation code outside the five: "Esecuzione interrotta: codice di fondazione
// 5  non accettabile". A code that is one of them is decoded into T.
void ControllaCodiceFondazione(TelaioRet& T);

// The counts NPilastri and NPiani, whole numbers of at least 1, into nPil and nPiani; a frame
// whose nodes or members would exceed 32767 is refused.
void ControllaDimensioniRet(TelaioRet& T);

// The rectangular-mesh program's dimension record: NPilastri, NPiani, NTipiSez and the
// foundation code, their echo lines, the decode and the checks of the counts. The tables of
// T are sized (DimensionaTelaioRet) when the record is accepted.
void LeggiDimensioniRet(StatoLettura& S, TelaioRet& T);

// NPilastri plan numbers, line 1 first: whole numbers that fit the result tables' labels.
void LeggiNumerazione(StatoLettura& S, TelaioRet& T);
// NPiani storey heights from the top floor down; the per-line heights of every floor whose
// height is <= 0 (0 or a negative height marks such a floor); the base levels when the height
// of floor 1 is < 0. Sets AltVar. A negative per-line height ("Esecuzione interrotta: ritto
// 1piano 2altezza-3  non accettabile") is refused; base levels are not.
void LeggiAltezze(StatoLettura& S, TelaioRet& T);
// The spans: the bays, and with a foundation beam the two cantilevers around them. A negative
// one is refused ("Esecuzione interrotta: campata 1 2luce-6  non accettabile", "...: sbalzo
// sinistro trave fondazione luce-1  non accettabile").
void LeggiLuci(StatoLettura& S, TelaioRet& T);
// Beams and columns from the top floor down, then the foundation tronchi, each a section
// type 0..NTipiSez with its rigid lengths (and the tronchi with B and K). A type outside
// 0..NTipiSez, or not a whole number, is refused ("Esecuzione interrotta: campata 1 2piano
// 3sezione tipo 1.5  non accettabile").
void LeggiAsteRet(StatoLettura& S, TelaioRet& T);

}  // namespace qx
