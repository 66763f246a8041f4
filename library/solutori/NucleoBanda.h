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

}  // namespace qx::dettaglio
