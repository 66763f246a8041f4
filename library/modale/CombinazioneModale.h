// The modal combination of a quantity from its values in the single modes: the square root of
// the sum of the squares (SRSS), or the complete quadratic combination (CQC) with the modes'
// correlation coefficients. A block of values is combined in one pass, each value's sum
// formed in the very order of the one-value formula, so the results are the same bits.
#pragma once

namespace qx {

// Values combined per pass.
inline constexpr int kValoriCombinati = 16;

// r[b] for b = 0..kValoriCombinati - 1 from x[k * kValoriCombinati + b], the value b in mode
// k + 1 (k = 0..NModi - 1): sqrt(sum_k x_k^2), or with SovrCQC
// sqrt(sum_i sum_j (x_i rho(i, j)) x_j), i outer and j inner, summed from 0 in that order;
// rho(i, j) is Rho[(i - 1) * NModi + j - 1]. A magnitude, without sign: a sum that is not
// above 0 gives 0.
void CombinaValori(bool SovrCQC, int NModi, const double* Rho, const double* x, double* r);

}  // namespace qx
