// The inner kernel of the condensation: y[i] = y[i] - r[i] * t over a contiguous run.
//
// Each element gets one multiplication and one subtraction, exactly as the scalar loop does
// (no fused multiply-add), so the result is the same bit for bit on every instruction set;
// the wide versions only do several elements at once.
#pragma once

namespace qx::dettaglio {

void SottraiProdotto(double* __restrict y, const double* __restrict r, double t, int n);

}  // namespace qx::dettaglio
