#pragma once
// The suite's critical values of Student's t, chi-square and F and the tail probability of t,
// shared by every program that tests or tabulates with them. They are the system's own
// approximations (polynomials and case formulas), kept as they are so that every program shows
// the same figures; only where a polynomial leaves the distribution is another method used.
#include "Statistics.h"
#include <array>
#include <optional>

namespace qv {

// The six error probabilities of the confidence-limit programs, 0.2 ... 0.002 (two-sided).
inline constexpr int SixLevelCount = 6;
inline constexpr std::array<double, SixLevelCount> SixProbabilityLevels{0.2, 0.1, 0.05, 0.02, 0.01, 0.002};

// Level k (1..6) at index k - 1 of both arrays.
struct SixLevelT {
    std::array<double, SixLevelCount> ProbabilityLevels = SixProbabilityLevels;
    std::array<double, SixLevelCount> StudentT{};
};
// The two-sided t at the six levels: entries 2..7 of StudentTTable(f), the same polynomials.
SixLevelT StudentTSixLevels(int f);

// The two-sided t at p = 0.05 (entry 4 of StudentTTable). f below 1 is taken as 1.
double StudentT95(int f);

// The one-sided 95 % t: the two-sided t at p = 0.1 (entry 3 of StudentTTable), which the
// shelf-life bounds use. f below 1 is taken as 1.
double OneSidedT95(int f);
// The ProbabilityIndex of that entry, for LineStatistics.
inline constexpr int OneSidedT95Index = 3;

// Level k (1..6) at index k - 1. Upper is the quantile at 1 - p/2, Lower the one at p/2.
struct ChiSquareValues {
    std::array<double, SixLevelCount> ProbabilityLevels = SixProbabilityLevels;
    std::array<double, SixLevelCount> ChiSquareUpper{};
    std::array<double, SixLevelCount> ChiSquareLower{};
};

// Up to this many degrees of freedom the quantiles are the suite's polynomials in log10 f.
inline constexpr double ChiSquarePolynomialLimit = 200;

// The chi-square quantiles of f degrees of freedom (f need not be whole) at the six levels.
// Up to ChiSquarePolynomialLimit: the polynomials in log10 f. Beyond it the polynomials leave the
// distribution (5 % off at f = 250, the lower quantile above the upper from f of about 366), so
// the Wilson-Hilferty transform of the exact normal quantile is used, within 0.03 % there.
// f that is not above 0 has no logarithm: every quantile is then 0.
ChiSquareValues ChiSquareQuantiles(double f);

// The 0.95 quantile (upper quantile of level 2) and the 0.025 quantile (lower quantile of
// level 3) of ChiSquareQuantiles.
double ChiSquare95(double f);
double ChiSquare025(double f);

// The upper 5 % point of F with f1 and f2 degrees of freedom by the suite's case formulas. The
// case is chosen by f2 rounded to a whole number (every value above 5 counting as 5; below 1 the
// result is 0); in the cases f2 >= 5 f2 enters with its own value. The arguments are not
// exchanged when f1 > f2.
double FCritical95(double f1, double f2);

// The probability that Student's t with nu degrees of freedom exceeds t (t >= 0), by the series
// in the angle atan(t / sqrt(nu)), with pi taken as 3.14159 as the system has it. nu below 1 is
// taken as 1. For a large t that pi makes the series end at or below 0; a program that cannot
// show such a probability passes floor, which is then returned in its place.
double TTailProbability(double t, int nu, std::optional<double> floor = std::nullopt);
// The floor the programs that show a t probability pass: none is shown at or below 0.
inline constexpr double TTailFloor = 1E-10;

} // namespace qv
