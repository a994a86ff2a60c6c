#pragma once
// Reference values for the tests of the suite's sums: every double is a rational number, so the
// mean, sums of squares and products of a set of doubles are computed here without any rounding
// (GMP rationals); only the final conversion to long double rounds.
#include <gmpxx.h>
#include <span>
#include <vector>

namespace qv::testing {

mpq_class Exact(double v);
mpq_class ExactSum(std::span<const double> v);
mpq_class ExactMean(std::span<const double> v);
// Sum of (v - mean)^2 with the exact mean.
mpq_class ExactSumOfSquares(std::span<const double> v);
// Sum of (x - xm)(y - ym) with the exact means.
mpq_class ExactSumOfProducts(std::span<const double> x, std::span<const double> y);
// The exact value rounded to long double (64 significant bits), also for magnitudes beyond a
// double's range.
long double ToLongDouble(const mpq_class& q);
// sqrt(Sxy^2 / (Sxx Syy)) with Sxy's sign: the correlation of the exact sums.
long double ExactCorrelation(std::span<const double> x, std::span<const double> y);
// -log10 of the relative error of value against exact (99 for an exact match): the number of
// correct significant digits.
double CorrectDigits(long double value, long double exact);

} // namespace qv::testing
