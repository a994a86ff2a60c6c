/*
 * Evaluates fitted polynomials for Student t and normal quantiles, and derives from a fitted line
 * its values, inverse values, limits and detection limits. The line functions only read a
 * RegressionState, whose t must already suit the wanted probability. Degenerate input yields 0, an
 * empty optional or false.
 */
#include "Statistics.h"
#include "AccurateSums.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace qv {

namespace {

// Turns a 1-based index into a position, pulling strays to the nearest end: 4 gives 3, the level
// 0.05; 0 gives 0.
int ClampIndex(int probabilityIndex) { return std::clamp(probabilityIndex, 1, ProbabilityCount) - 1; }

// Coefficients run from the constant term upwards.
double Polynomial(double r, std::initializer_list<double> c) {
    // Horner from the highest power down.
    double v = 0;
    for (auto it = std::rbegin(c); it != std::rend(c); ++it) v = v * r + *it;
    return v;
}

double Square(double v) { return v * v; }

} // namespace

double StudentTValues::Level(int probabilityIndex) const { return ProbabilityLevels[ClampIndex(probabilityIndex)]; }
double StudentTValues::T(int probabilityIndex) const { return StudentT[ClampIndex(probabilityIndex)]; }

StudentTValues StudentTTable(double f) {
    // Fits run in 1/f, so each constant term is the limit for large f. For level 0.05 that is
    // 1.959, while f = 1 sums all coefficients to 12.706. An f below 1 or NaN counts as 1.
    const double r = f >= 1 ? 1.0 / f : 1.0;
    StudentTValues v;
    v.ProbabilityLevels = {0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.002, 0.001, 0.0001};
    v.StudentT = {
        Polynomial(r, {0.6744722, 0.246676, 0.06681826, 0.01190292}),
        Polynomial(r, {1.281482, 0.8489111, 0.5543883, 0.2734102, 0.1197992}),
        Polynomial(r, {1.644487, 1.539693, 1.326133, 0.9955611, 0.8080881}),
        Polynomial(r, {1.959002, 2.416196, 2.544274, 2.583332, 2.598259, 0.6047031}),
        Polynomial(r, {2.328194, 3.608506, 7.266717, 0.6699166, 11.71529, 6.192514}),
        Polynomial(r, {2.586279, 4.235168, 18.24859, -27.92441, 66.51121}),
        Polynomial(r, {3.089668, 8.178925, 19.70815, 27.40369, 129.511, -213.5485, 343.9671}),
        Polynomial(r, {3.287494, 9.948274, 23.10369, 52.92142, 224.7871, -521.1793, 843.7513}),
        Polynomial(r, {3.708149, 31.50907, -260.1995, 2222.611, -4122.848, 173.4048, 7378.562, 274.058, 665.3953}),
    };
    return v;
}

double YFromX(const RegressionState& line, double x) { return line.a + line.b * x; }

std::optional<double> XFromY(const RegressionState& line, double y) {
    if (line.b == 0) return std::nullopt;
    return (y - line.a) / line.b;
}

// Half-width, narrowest at xm and growing with the distance from it.
double ConfidenceBandY(const RegressionState& line, double x) {
    if (line.n < 1 || !(line.Sxx > 0)) return 0;
    return line.t * std::sqrt(line.s2 * (1.0 / line.n + Square(x - line.xm) / line.Sxx));
}

// The added 1 is the scatter of a single new y around the line.
double PredictionBandY(const RegressionState& line, double x) {
    if (line.n < 1 || !(line.Sxx > 0)) return 0;
    return line.t * std::sqrt(line.s2 * (1 + 1.0 / line.n + Square(x - line.xm) / line.Sxx));
}

// Dividing by b2 carries the y variance over to x; 1/k shrinks as more determinations of y are
// averaged.
std::optional<double> ConfidenceIntervalX(const RegressionState& line, double y, int k) {
    if (line.b == 0 || k < 1 || line.n < 1 || !(line.Sxx > 0)) return std::nullopt;
    const double b2 = line.b * line.b;
    return line.t * std::sqrt(line.s2 / b2 * (1.0 / line.n + 1.0 / k + Square(y - line.ym) / (b2 * line.Sxx)));
}

bool ComputeDetectionLimits(const RegressionState& line, double& lod, double& loq, SharedState& state) {
    if (!(line.b > 0) || line.n < 1 || !(line.Sxx > 0)) {
        state.MsgBox("Calculation of LOD,LOQ not possible, because slope < 0", Exclamation);
        return false;
    }
    // The x where the line meets y = 0, not below 0.
    const double x0 = line.a < 0 ? -line.a / line.b : 0;
    // With a = -2 and b = 4, x0 is 0.5; dividing by the slope turns the y half-width into an x
    // distance.
    const double newLod = x0 + ConfidenceBandY(line, x0) / line.b;
    // The x interval at the upper confidence limit of the intercept for practically infinitely
    // many measurements.
    const double newLoq = newLod + ConfidenceIntervalX(line, line.a + line.CIa, 10000).value_or(0);
    // Written only here, so a refusal leaves the caller's values alone.
    lod = newLod;
    loq = newLoq;
    return true;
}

// Works on the smaller tail and restores the sign: p = 0.975 gives q = 0.025 and about 1.96, p =
// 0.025 the negative.
double NormalQuantile(double p) {
    static const double smallestTail = std::ldexp(1.0, -24);
    double q, s;
    if (p < 0.5) {
        q = p;
        s = -1;
    } else {
        q = 1 - p;
        s = 1;
    }
    if (!(q >= smallestTail)) q = smallestTail; // also catches p outside 0..1 and NaN
    const double a = Log10(q);
    const double z =
        Polynomial(a, {-0.9069066, -3.64591, -2.205586, -0.9623506, -0.2366192, -0.02921359, -0.001375013});
    return s * z;
}

// A ValueCount beyond the span is cut to its size.
double MeanOfValues(std::span<const double> values, int ValueCount) {
    const int n = std::min<long long>(ValueCount, static_cast<long long>(values.size()));
    if (n < 1) return 0;
    return AccurateMean(values.first(static_cast<size_t>(n)));
}

// Spread is taken around the mean passed in, which should cover the same values; a single value
// gives 0.
double StdDevOfValues(std::span<const double> values, double mean, int ValueCount) {
    const int n = std::min<long long>(ValueCount, static_cast<long long>(values.size()));
    if (n < 2) return 0;
    return AccurateSpread(values.first(static_cast<size_t>(n)), mean).StdDev();
}

} // namespace qv
