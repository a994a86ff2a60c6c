#pragma once
// The statistical routines the regression-based programs share: the two-sided Student t table,
// the straight line read both ways with its bands, detection limits, and the normal quantile
// with the mean and standard deviation of a value vector.
#include "SharedState.h"
#include <array>
#include <optional>
#include <span>

namespace qv {

// Number of error probabilities in the t table; entry i belongs to ProbabilityIndex i.
inline constexpr int ProbabilityCount = 9;

// The t table for one number of degrees of freedom. The arrays are 0-based; Level and T take
// the 1-based ProbabilityIndex (an index outside 1..9 is brought into that range).
struct StudentTValues {
    std::array<double, ProbabilityCount> ProbabilityLevels{};
    std::array<double, ProbabilityCount> StudentT{};
    double Level(int probabilityIndex) const;
    double T(int probabilityIndex) const;
};

// The two-sided Student t at p = 0.5 ... 0.0001 as the suite's polynomials in 1/f (they are the
// system's own values, not exact quantiles). f need not be whole (the function graphs step over
// fractional degrees of freedom). f below 1 is taken as 1: there is no t for f = 0.
StudentTValues StudentTTable(double f);

// One straight-line fit y = a + b x, as any program fills it.
struct RegressionState {
    int n = 0;             // pairs used
    double xm = 0, ym = 0; // weighted means
    double Sxx = 0, Syy = 0, Sxy = 0;
    double b = 0, a = 0;     // slope, intercept
    double s2 = 0;           // residual variance
    double r2 = 0;           // coefficient of determination
    double Vb = 0, Va = 0;   // variances of slope and intercept
    int f = 0;               // degrees of freedom n - 2
    double p = 0, t = 0;     // error probability and its Student t
    double CIb = 0, CIa = 0; // confidence half-widths of slope and intercept
    StudentTValues TTable;   // the table t was taken from
};

// Lod and Loq hold this while the limits have not been calculated (a limit is always > 0).
inline constexpr double LimitNotCalculated = -100;

double YFromX(const RegressionState& line, double x);
// nullopt for a slope of 0: a horizontal line gives no x.
std::optional<double> XFromY(const RegressionState& line, double y);
// Half-widths of the confidence band of the line and of the prediction band of one new y at x.
// 0 for a line without spread (n < 1 or Sxx <= 0), which the fits refuse before these are used.
double ConfidenceBandY(const RegressionState& line, double x);
double PredictionBandY(const RegressionState& line, double x);
// Half-width of the confidence interval of the x read off the line for a mean y of k
// measurements; nullopt for a slope of 0 or k < 1.
std::optional<double> ConfidenceIntervalX(const RegressionState& line, double y, int k);

// Sets lod and loq from the line; returns false and leaves both unchanged when the slope is not
// above 0 (or the line was never fitted), after the warning "Calculation of LOD,LOQ not possible,
// because slope < 0", which a slope of 0 gets as well: it cannot give limits either.
bool ComputeDetectionLimits(const RegressionState& line, double& lod, double& loq, SharedState& state);

// The standard normal deviate for p by the suite's polynomial in log10 of the tail probability.
// The tail probability is kept at 2^-24 or above (the finest step of a single-precision uniform
// number): below about 5E-8 the polynomial turns back and even changes sign, and p = 0 or 1 has
// no logarithm. So p <= 0 gives NormalQuantile(2^-24) = -8.0432 and p >= 1 gives +8.0432.
double NormalQuantile(double p);
// Mean of values[0 .. ValueCount-1] by the accurate sums; 0 when ValueCount < 1. ValueCount is
// limited to the size.
double MeanOfValues(std::span<const double> values, int ValueCount);
// Sample standard deviation of values[0 .. ValueCount-1] with ValueCount - 1 in the denominator,
// by the accurate sums: about the values' own mean, the given mean (their rounded mean) serving as
// the centre the deviations are taken from. 0 when every deviation is 0 and when ValueCount < 2
// (no spread can be estimated from one value); finite for any finite values.
double StdDevOfValues(std::span<const double> values, double mean, int ValueCount);
// The same mean and standard deviation under the names the validation programs call them by,
// with the count n given explicitly: one implementation for both.
inline double MeanOfN(std::span<const double> v, int n) { return MeanOfValues(v, n); }
inline double StdDevOfN(std::span<const double> v, double mean, int n) { return StdDevOfValues(v, mean, n); }

} // namespace qv
