#pragma once
// The suite's one way of summing data values: every mean, standard deviation, variance, sum of
// squares and sum of products of every program is formed here. The formulas stay the textbook
// ones; what changes is how the sums are taken, so that data far from 0 (1E12 + 0.1 steps) keeps
// the digits its doubles carry, and data near 1E300 or 1E-300 neither overflows nor underflows:
// - the values are divided by a power of two near their largest magnitude (exact), so no sum or
//   square leaves the range of a double;
// - the mean is corrected for its own rounding by the mean of the deviations from it;
// - squares and products are summed about that mean (or a centre the caller gives) in a second
//   pass, with Neumaier's compensation, and the sum of the deviations taken out of them.
#include <cmath>
#include <span>

namespace qv {

// A spread no larger than this fraction of the data's own magnitude cannot be told from the
// rounding of the values: the tests for an abscissa or ordinate without spread compare with the
// data's scale, so a line of concentrations near 1E-8 fits like the same line scaled by 1E8.
inline constexpr double NegligibleSpread = 1E-14;

// True when a range (largest minus smallest value, or a widened span of them) is not above
// NegligibleSpread times the largest magnitude among the values. All-equal values (range 0,
// also when they are all 0) and a range or magnitude that is not a number count as negligible.
bool RangeIsNegligible(double range, double largestMagnitude);

// A sum that keeps the rounding error of every addition (Neumaier) and adds it back at the end.
class CompensatedSum {
public:
    void Add(double v) {
        const double t = s_ + v;
        c_ += std::fabs(s_) >= std::fabs(v) ? (s_ - t) + v : (v - t) + s_;
        s_ = t;
    }
    double Value() const { return s_ + c_; }

private:
    double s_ = 0, c_ = 0;
};

// The power of two nearest above largestMagnitude's size (1 for 0 or a value that is not finite):
// dividing by it is exact and brings the values to magnitudes up to 1.
double PowerOfTwoScale(double largestMagnitude);

// Count, mean and sum of squared deviations of one set of values.
struct Spread {
    int Count = 0;
    double Centre = 0;           // the reference the deviations were taken from
    double MeanOffset = 0;       // Mean - Centre, to the offset's own precision
    double Mean = 0;             // Centre + MeanOffset
    double LargestMagnitude = 0; // of the values
    double Scale = 1;            // the power of two the deviations were divided by
    double ScaledSquares = 0;    // sum of ((v - Mean) / Scale)^2

    // Scale^2 ScaledSquares, as Scale (Scale ScaledSquares): overflows only where the true sum
    // does (the square of the scale alone would from 1E154).
    double SumOfSquares() const { return Scale * (Scale * ScaledSquares); }
    // SumOfSquares / (Count - 1); 0 below 2 values.
    double Variance() const;
    // sqrt(Variance) without forming the square: finite for any finite values; 0 below 2 values.
    double StdDev() const;
    // The standard deviation with the given divisor (Count for a population spread).
    double StdDevOver(double divisor) const;
    // No spread that can be told from the rounding of the values: the root-mean-square deviation
    // is not above NegligibleSpread times the largest magnitude (also for all values equal).
    bool NoSpread() const;
};

// The values' spread about their own mean. Every value should be finite; a value that is not
// gives a Mean or a spread that is not finite, which callers refuse.
Spread AccurateSpread(std::span<const double> values);
// The same about a centre the caller gives (a grand mean for group offsets): MeanOffset is then
// the group mean's distance from it to full precision, however large the centre.
Spread AccurateSpread(std::span<const double> values, double centre);
// The mean alone, corrected for its rounding; 0 for no values.
double AccurateMean(std::span<const double> values);

// Count, means and the sums of squares and products of pairs (x[i], y[i]).
struct PairSpread {
    int Count = 0;
    double XMean = 0, YMean = 0;
    double XScale = 1, YScale = 1;            // powers of two dividing the deviations
    double ScaledSxx = 0, ScaledSyy = 0, ScaledSxy = 0;

    double Sxx() const { return XScale * (XScale * ScaledSxx); }
    double Syy() const { return YScale * (YScale * ScaledSyy); }
    double Sxy() const { return XScale * (YScale * ScaledSxy); }
    // Sxy / (sqrt Sxx sqrt Syy), taken from the scaled sums so that it neither overflows nor
    // underflows, and held within [-1, 1]; 0 when either column has no spread.
    double Correlation() const;
};

// The pairs' sums about their means. x and y must be as long; the shorter length is used.
PairSpread AccuratePairSpread(std::span<const double> x, std::span<const double> y);
// The same with the spreads of x and y already taken (AccurateSpread of each), for many pairs of
// the same columns.
PairSpread AccuratePairSpread(std::span<const double> x, std::span<const double> y, const Spread& sx, const Spread& sy);

// Mean and spread of the values added so far, for running statistics (series that grow one
// value at a time): sums of the deviations from the first value and of their squares, each
// compensated, so each Add costs a few operations and every prefix keeps the digits of the data.
class RunningSpread {
public:
    void Add(double v);
    int Count() const { return n_; }
    double Mean() const;
    // Sample standard deviation (divisor Count - 1); 0 below 2 values.
    double StdDev() const;

private:
    int n_ = 0;
    double centre_ = 0;
    CompensatedSum d_, dd_;
};

} // namespace qv
