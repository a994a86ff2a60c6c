#pragma once
// The suite's one weighted least-squares straight line y = a + b x. Every program that fits a
// line calls FitWeightedLine, so they all share its accuracy and its refusals.
#include "AccurateSums.h"
#include "Statistics.h"
#include <span>

namespace qv {


struct LineFitOutcome {
    int n = 0;                        // pairs fitted
    double xm = 0, ym = 0;            // weighted means
    double Sxx = 0, Syy = 0, Sxy = 0; // weighted sums of squares and products about the means
    double b = 0, a = 0;              // slope, intercept
    double s2 = 0;                    // residual variance: sum of w (y - a - b x)^2 over n - 2
    double r2 = 0;                    // Sxy^2 / (Sxx Syy); 0 for Syy = 0
    // No line with statistics: fewer than 3 pairs, x without spread (Sxx not above
    // NegligibleSpread^2 times the sum of w x^2: the square of the range test's fraction, as
    // Sxx is a square), lengths that do not match, or a value that is not finite. The other
    // fields are then not to be used.
    bool Degenerate = true;
};

// Fits the pairs (x[i], y[i]); w is empty (every weight 1) or holds one weight per pair, scaled
// by the caller to sum to n as the statistics of the line assume. The sums are taken about the
// means (corrected for the means' own rounding), and s2 from the residuals about the fitted
// line, not from Syy - b Sxy, which loses every digit on a line that fits closely.
LineFitOutcome FitWeightedLine(std::span<const double> x, std::span<const double> y, std::span<const double> w = {});

// The fit's statistics with the Student t at probabilityIndex: variances and confidence
// half-widths of slope and intercept, f = n - 2. For a fit that is not degenerate.
RegressionState LineStatistics(const LineFitOutcome& fit, int probabilityIndex);

} // namespace qv
