#pragma once
// The standard normal distribution as the suite computes it: the cumulative probability by a
// six-term polynomial approximation (absolute error below about 1.5E-7) and the density.
// The quantile is NormalQuantile in Statistics.h.

namespace qv {

// Cumulative standard normal probability. 0.5 exactly at 0 and symmetric:
// NormalCdf(-x) = 1 - NormalCdf(x). Infinite arguments give 0 and 1; NaN gives NaN.
double NormalCdf(double x);

// Standard normal density 0.39894228 * exp(-x^2/2).
double NormalDensity(double x);

} // namespace qv
