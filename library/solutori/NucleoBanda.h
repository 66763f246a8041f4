// The inner kernels of the condensation: y[i] = y[i] - r[i] * t over a contiguous run, and the
// same for several (r, t) pairs one after the other.
//
// Each element gets one multiplication and one subtraction per pair, exactly as the scalar
// loop does (no fused multiply-add), so the result is the same bit for bit on every
// instruction set; the wide versions only do several elements at once.
#pragma once

namespace qx::dettaglio {

void SottraiProdotto(double* __restrict y, const double* __restrict r, double t, int n);

// The most pairs SottraiProdotti takes.
inline constexpr int kCoppieProdotti = 8;

// For q = 0..coppie - 1 in order: y[i] = y[i] - r[q][i] * t[q] for every i in [0, n).
void SottraiProdotti(double* __restrict y, const double* const* r, const double* t, int coppie,
                     int n);

// The same, but only where c[q][i] != 0 (an element whose c[q][i] is 0, of either sign, keeps
// its bits for that pair).
void SottraiProdottiMascherati(double* __restrict y, const double* const* r, const double* const* c,
                               const double* t, int coppie, int n);

// The upper-triangle update of one elimination over n variables: for every row m < n and every
// i >= m inside one of the runs [tratti[2 q], tratti[2 q + 1]) of nonzero multipliers,
// entry (m, i) = entry (m, i) - r[i] * col[m], entry (m, i) being y0[m * passo + i].
void AggiornaTriangolo(double* y0, long passo, const double* col, const double* r,
                       const int* tratti, int ntratti, int n);

// The multipliers of an elimination: r[i] = c[i] / p where c[i] != 0, and 0 where it is 0.
void Dividi(const double* c, double p, double* r, int n);

// Whether some y[i], i in [0, n), is -0; whether every r[i] is finite.
bool ZeroNegativo(const double* y, int n);
bool TuttiFiniti(const double* r, int n);

// Eight rows of a table stored by rows (row l at a + l * passo) against n coefficients, each
// row's accumulator taking its terms from the last to the first:
// acc[l] = acc[l] - x[q] * a[l * passo + q] for q = n - 1 down to 0.
void SottraiRighe(const double* a, long passo, const double* x, int n, double* acc);

// Eight consecutive columns of a table stored by rows (row j at a + j * passo, the columns
// from a[0]) copied into eight contiguous columns: colonne[c][j] = a[j * passo + c], j in
// [0, righe). The rows' next eight columns to the left are asked for ahead of their turn.
void PrendiColonne(const double* a, long passo, int righe, double* const* colonne);

// The reverse, each term chosen first: a[j * passo + c] = d[c][j] != 0 ? r[c][j] : d[c][j]. Four
// terms of a row that already hold those bits are left unwritten.
void RendiColonne(double* a, long passo, int righe, const double* const* d, const double* const* r);

}  // namespace qx::dettaglio
