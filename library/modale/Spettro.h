// The design response spectrum: its data record, its ordinates and its report section.
//
// ParSpettro (0..12, item 1 the type):
//   type 1, pairs:        2 n;
//   type 2, EC8 general:  2 alfa, 3 q, 4 S, 5 beta0, 6 TB, 7 TC, 8 TD, 9 k1, 10 k2, 11 Rmin,
//                         12 damping %;
//   type 3, EC8 1993:     2 alfa, 3 q, 12 soil class 1..3 (A, B, C), the rest from the soil;
//   type 4, DM 1986:      2 S (seismicity grade), 3 epsilon, 4 beta, 5 I.
// PeriodiTR, OrdinateTR (1..n): the pairs of a type 1 spectrum, T in s, R in g.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/dati/StatoLettura.h"
#include "library/modale/ModiCalcolati.h"

namespace qx {

// Reads one spectrum record from the data file with its echo lines; bad data is refused
// (InterrompiLettura), among it, as each pair is read, a negative ordinate ("Esecuzione
// interrotta: l'ordinata R-0.2 della coppia T-R 1 non è ammissibile") and a period that does
// not increase ("Esecuzione interrotta: le coppie T-R 2 e 3 hanno lo stesso periodo", "...
// non sono in ordine di periodo crescente"). A type 1 record re-sizes PeriodiTR and OrdinateTR
// to 1..n; the reader writes only the items of the type it reads.
void LeggiSpettro(StatoLettura& S, Vettore& ParSpettro, Vettore& PeriodiTR, Vettore& OrdinateTR);

// Ordinate (g) of a code spectrum (types 2, 3, 4) at the period T (s).
double OrdinataSpettro(double T, const Vettore& ParSpettro);
// Ordinate (g) of a spectrum by N period-ordinate pairs (callers pass ParSpettro(2) as N):
// linear between pairs, the first segment extended below the first period, the last ordinate
// from the last period on.
double OrdinataSpettroTR(double T, double N, const Vettore& PeriodiTR, const Vettore& OrdinateTR);
// Ordinate (g) of the spectrum of any type at the period T (s): OrdinataSpettroTR with
// ParSpettro(2) pairs for type 1, OrdinataSpettro for the code spectra.
double OrdinataSpettroTipo(double T, const Vettore& ParSpettro, const Vettore& PeriodiTR,
                           const Vettore& OrdinateTR);

// BetaModo(k) of modes k = 1..NModi: the ordinate (g) of the spectrum at the mode's period
// (OrdinataSpettroTipo). A negative one, which a spectrum by pairs extended below its first
// period or a code spectrum of odd parameters can give, would turn the mode's forces round:
// it is refused (InterrompiLettura), naming the mode and its period.
void OrdinateModi(ModiCalcolati& Modi, int NModi, const Vettore& ParSpettro,
                  const Vettore& PeriodiTR, const Vettore& OrdinateTR);

// The acceleration of gravity (m/s2), by which an ordinate in units of g becomes one in m/s2.
inline constexpr double kGravita = 9.81;

// The spectrum section of the report.
void StampaSpettro(FileUscita& out, const Vettore& ParSpettro, const Vettore& PeriodiTR,
                   const Vettore& OrdinateTR);

}  // namespace qx
