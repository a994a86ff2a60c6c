/*
 * Computes critical values of t, chi-square and F and the tail probability of t, keeping no state
 * between calls. The t functions pick entries out of StudentTTable, while both single chi-square
 * values go through ChiSquareQuantiles, which works out all twelve quantiles even when one is
 * wanted. Chi-square and F answer degrees of freedom too low for them with 0 instead of an error,
 * so a caller must not take 0 for a real critical value.
 */
#include "Distributions.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using Coefficients = std::array<double, 7>;

// log10 of the quantile as c0 + c1 L + ... + c6 L^6 in L = log10 f; level k at index k - 1.
constexpr std::array<Coefficients, SixLevelCount> UpperCoefficients{{
    {0.4359082, 0.7156998, 0.1145636, -0.1324754, 0.0976907, -0.02973045, 0.003078732},
    {0.584701, 0.6263386, 0.03897389, -0.01341259, 0.04725319, -0.02531424, 0.004102034},
    {0.7006128, 0.5264558, 0.1106185, -0.09982465, 0.118711, -0.05364844, 0.008313859},
    {0.8304346, 0.4157701, 0.09632204, 0.05718995, -0.05174064, 0.0213863, -0.003553602},
    {0.896806, 0.4011749, 0.06874255, 0.04083716, 0.005008921, -0.01467666, 0.003599695},
    {1.034933, 0.3212627, 0.0776523, 0.04674755, -3.3339E-4, -0.01214416, 0.003150075},
}};
// Same form and level order as the upper table, but for the quantile at p/2. At f = 10, L is 1 and
// the third row simply adds up to 0.5114, which gives 10^0.5114, about 3.25.
constexpr std::array<Coefficients, SixLevelCount> LowerCoefficients{{
    {-1.797326, 4.633139, -3.693577, 2.017129, -0.4866325, 0.001041404, 0.01305642},
    {-2.401336, 5.986627, -5.246916, 3.032807, -0.8467675, 0.06028729, 0.01034983},
    {-3.004395, 7.332854, -6.74877, 4.007137, -1.214192, 0.134666, 0.004115038},
    {-3.804041, 9.459484, -10.17665, 7.618864, -3.470499, 0.8727404, -0.09240059},
    {-4.463581, 11.42139, -13.64767, 11.33157, -5.697295, 1.553743, -0.1747457},
    {-5.828341, 14.22808, -15.8064, 11.61547, -5.183562, 1.276227, -0.1319406},
}};

// The standard normal quantile at 1 - p/2 for the six levels (exact to double precision); the
// quantile at p/2 is its negative.
constexpr std::array<double, SixLevelCount> NormalUpperQuantiles{
    1.2815515655446008, 1.6448536269514715, 1.9599639845400536, 2.3263478740408408, 2.5758293035489, 3.090232306167813};

// powers[j] must hold L^j with powers[0] = 1; the caller builds it once for all the polynomials of
// one f. At f = 1, L is 0 and only c0 counts: 10^0.584701 = 3.84 for the upper quantile of level
// 2.
double PolynomialPower10(const Coefficients& c, const std::array<double, 7>& powers) {
    double sum = 0;
    for (size_t j = 0; j < c.size(); ++j) sum += c[j] * powers[j];
    return std::pow(10.0, sum);
}

// Wilson-Hilferty: (chi2/f)^(1/3) is nearly normal with mean 1 - 2/(9f) and variance 2/(9f).
double WilsonHilferty(double f, double z) {
    const double v = 2.0 / (9.0 * f);
    // For f = 300 and z = 1.645, v is 0.000741 and c is 1.0440, so the quantile is 300 * 1.0440^3,
    // about 341.4.
    const double c = 1 - v + z * std::sqrt(v);
    return f * c * c * c;
}

} // namespace

SixLevelT StudentTSixLevels(int f) {
    const StudentTValues table = StudentTTable(f);
    SixLevelT v;
    // k + 1 skips the table's first entry, which belongs to none of the six levels.
    for (int k = 0; k < SixLevelCount; ++k) v.StudentT[k] = table.StudentT[k + 1];
    return v;
}

// The array index 3 counts from zero and so means entry 4; OneSidedT95Index, also 3, counts from
// one and means entry 3.
double StudentT95(int f) { return StudentTTable(f).StudentT[3]; }

double OneSidedT95(int f) { return StudentTTable(f).T(OneSidedT95Index); }

ChiSquareValues ChiSquareQuantiles(double f) {
    ChiSquareValues v;
    // The negated comparison also catches NaN, which leaves with the zeros the arrays start with.
    if (!(f > 0)) return v;
    if (f > ChiSquarePolynomialLimit) {
        for (int k = 0; k < SixLevelCount; ++k) {
            v.ChiSquareUpper[k] = WilsonHilferty(f, NormalUpperQuantiles[k]);
            // The normal distribution is symmetric, so the lower quantile needs only the sign of z
            // turned.
            v.ChiSquareLower[k] = WilsonHilferty(f, -NormalUpperQuantiles[k]);
        }
        return v;
    }
    const double L = std::log10(f);
    std::array<double, 7> powers{};
    powers[0] = 1;
    for (size_t j = 1; j < powers.size(); ++j) powers[j] = powers[j - 1] * L;
    for (int k = 0; k < SixLevelCount; ++k) {
        v.ChiSquareUpper[k] = PolynomialPower10(UpperCoefficients[k], powers);
        v.ChiSquareLower[k] = PolynomialPower10(LowerCoefficients[k], powers);
    }
    return v;
}

// Index 1 is p = 0.1, which leaves 0.05 above the upper quantile; index 2 below is p = 0.05, which
// leaves 0.025 under the lower one.
double ChiSquare95(double f) { return ChiSquareQuantiles(f).ChiSquareUpper[1]; }
double ChiSquare025(double f) { return ChiSquareQuantiles(f).ChiSquareLower[2]; }

double FCritical95(double f1, double f2) {
    // Halves round to the even neighbour in the default rounding mode: 2.5 takes the case for 2,
    // 3.5 the case for 4.
    const double which = std::nearbyint(f2);
    if (!(which >= 1)) return 0;
    if (which < 2) return (f1 - 0.09849) / (0.0039292 * f1 + 0.0016579);
    if (which < 3) return (f1 - 0.03646) / (0.051294 * f1 + 0.000761);
    if (which < 4) return (f1 + 1.094) / (0.1173 * f1 + 0.0894);
    if (which < 5) return (f1 + 1.349) / (0.1776 * f1 + 0.1271);
    // One numerator degree of freedom has its own formula in f2 alone: f2 = 5 gives 7.71 - 0.968 /
    // 0.8829 = 6.61.
    if (f1 == 1) return 7.71 - (f2 - 4.032) / (0.2581 * f2 - 0.4076);
    return (f1 + 1.288) / (0.1751 * f1 + 0.1129) - (f2 - 4.119) / (0.2511 * f2 - 0.4236) - 0.552 +
           6.53 / (f1 + 11.533) + 3.993 / (f2 + 11.533) - 88.889 / ((f1 + 11.533) * (f2 + 11.533));
}

double TTailProbability(double t, int nu, std::optional<double> floor) {
    nu = std::max(nu, 1);
    const double theta = std::atan(t / std::sqrt(static_cast<double>(nu)));
    const double c = std::cos(theta);
    const double c2 = c * c;
    double A;
    if (nu % 2 == 0) {
        double S = 1;
        double a = 1;
        // Each term follows from the one before it. For nu = 2 the loop does not run and A is
        // sin(theta); nu = 4 adds the single term c2 / 2.
        for (int k = 2; k <= nu - 2; k += 2) {
            a = a * c2 * (k - 1) / k;
            S += a;
        }
        A = S * std::sin(theta);
    } else {
        double S = 0;
        if (nu > 1) {
            S = c;
            double a = c;
            for (int k = 3; k <= nu - 2; k += 2) {
                a = a * c2 * (k - 1) / k;
                S += a;
            }
            S *= std::sin(theta);
        }
        // With nu = 1 no series is left and the angle alone counts: t = 1 gives theta = pi/4, A =
        // 0.5 and p = 0.25.
        A = 2 * (theta + S) / 3.14159;
    }
    // A is the probability between -t and t, so one tail is half of what remains.
    const double p = 0.5 - A / 2;
    // Only a result at or below 0 is replaced; a positive p smaller than the floor is returned as
    // it is.
    if (floor && p <= 0) return *floor;
    return p;
}

} // namespace qv
