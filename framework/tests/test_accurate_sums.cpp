#include "AccurateSums.h"
#include "ExactArithmetic.h"
#include "Statistics.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace qv;
using namespace qv::testing;

namespace {

// offset + spread * u with u from a fixed seed in [0, 1).
std::vector<double> Offset(double offset, double spread, size_t n, unsigned seed = 5) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> v(n);
    for (double& x : v) x = offset + spread * u(rng);
    return v;
}

std::vector<double> Scaled(std::vector<double> v, double f) {
    for (double& x : v) x *= f;
    return v;
}

struct SpreadCase {
    const char* name;
    std::vector<double> values;
};

} // namespace

// The mean and the standard deviation against exact arithmetic on the same doubles, on data far
// from 0 where the plain sums keep 7 or 8 digits, and on data whose squares leave a double's range.
TEST(AccurateSpread, MeanAndStdDevAgainstExactArithmetic) {
    const std::vector<SpreadCase> cases = {
        {"1E9 + 1E-3 spread, 5 values", Offset(1E9, 1E-3, 5)},
        {"1E12 + 0.1 spread, 2001 values", Offset(1E12, 0.1, 2001)},
        {"1E6 + 1E-3 spread, 32767 values", Offset(1E6, 1E-3, 32767)},
        {"near 1E300", Scaled(Offset(1, 0.5, 50), 1E300)},
        {"near 1E-300", Scaled(Offset(1, 0.5, 50), 1E-300)},
        {"mixed signs about 0", Offset(-1, 2, 101)},
        {"two values", {1E15 + 2, 1E15 + 4}},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Spread s = AccurateSpread(c.values);
        const long double mean = ToLongDouble(ExactMean(c.values));
        const long double sd = std::sqrt(ToLongDouble(ExactSumOfSquares(c.values)) / (c.values.size() - 1));
        EXPECT_EQ(s.Count, static_cast<int>(c.values.size()));
        EXPECT_GE(CorrectDigits(s.Mean, mean), 15.6); // the mean to its last bit
        EXPECT_GE(CorrectDigits(s.StdDev(), sd), 12.0);
        EXPECT_TRUE(std::isfinite(s.StdDev()));
        // The framework's mean and standard deviation are the same sums.
        const int n = static_cast<int>(c.values.size());
        EXPECT_EQ(MeanOfValues(c.values, n), s.Mean);
        EXPECT_GE(CorrectDigits(StdDevOfValues(c.values, MeanOfValues(c.values, n), n), sd), 12.0);
    }
}

TEST(AccurateSpread, GroupOffsetsFromACommonCentreKeepTheirOwnDigits) {
    // Means of two groups near 1E12 that differ by 0.0123: their distance to full precision.
    const std::vector<double> a = Offset(1E12, 0.1, 2001, 1), b = Offset(1E12 + 0.0123, 0.1, 2001, 2);
    std::vector<double> all = a;
    all.insert(all.end(), b.begin(), b.end());
    const double centre = AccurateMean(all);
    const Spread sa = AccurateSpread(a, centre), sb = AccurateSpread(b, centre);
    const long double exactDistance = ToLongDouble(ExactMean(b) - ExactMean(a));
    EXPECT_GE(CorrectDigits(static_cast<long double>(sb.MeanOffset) - sa.MeanOffset, exactDistance), 13.0);
    // The plain difference of the two rounded means keeps only what 1E12's last bit leaves.
    EXPECT_LT(CorrectDigits(sb.Mean - sa.Mean, exactDistance), 9.0);
    EXPECT_GE(CorrectDigits(sa.StdDev(), std::sqrt(ToLongDouble(ExactSumOfSquares(a)) / 2000)), 13.0);
}

TEST(AccurateSpread, EdgesOfTheCount) {
    EXPECT_EQ(AccurateSpread(std::vector<double>{}).Count, 0);
    EXPECT_EQ(AccurateMean(std::vector<double>{}), 0);
    const Spread one = AccurateSpread(std::vector<double>{4.25});
    EXPECT_EQ(one.Mean, 4.25);
    EXPECT_EQ(one.StdDev(), 0);
    EXPECT_EQ(one.Variance(), 0);
    // All equal, however far from 0: no spread at all, and the mean is the value.
    const std::vector<double> equal(7, 0.1 + 1E12);
    const Spread e = AccurateSpread(equal);
    EXPECT_EQ(e.Mean, equal[0]);
    EXPECT_EQ(e.StdDev(), 0);
    EXPECT_TRUE(e.NoSpread());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(std::isfinite(AccurateSpread(std::vector<double>{1, nan, 3}).Mean));
    EXPECT_FALSE(std::isfinite(AccurateSpread(std::vector<double>{1, nan, 3}).StdDev()));
}

TEST(AccurateSpread, SumsOfSquaresStayFiniteWhereTheyAre) {
    // Values near 1E160 with a spread of 1E145: the square of the scale alone overflows, the
    // sum of squares (about 1E290) does not.
    const std::vector<double> v = Scaled(Offset(1, 1E-15, 40), 1E160);
    const Spread s = AccurateSpread(v);
    const long double exact = ToLongDouble(ExactSumOfSquares(v));
    EXPECT_GE(CorrectDigits(s.SumOfSquares(), exact), 12.0);
    EXPECT_GE(CorrectDigits(s.Variance(), exact / 39), 12.0);
    const PairSpread p = AccuratePairSpread(v, v);
    EXPECT_GE(CorrectDigits(p.Sxx(), exact), 12.0);
    EXPECT_GE(CorrectDigits(p.Sxy(), exact), 12.0);
}

TEST(AccurateSpread, NoSpreadIsJudgedAgainstTheDataScale) {
    const std::vector<double> base = Offset(1, 0.5, 20);
    for (const double f : {1E-60, 1.0, 1E60, 1E300}) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(AccurateSpread(Scaled(base, f)).NoSpread());
        const Spread s = AccurateSpread(Scaled(base, f));
        EXPECT_NEAR(s.StdDev() / f, AccurateSpread(base).StdDev(), 1E-14);
    }
    // A spread at the values' last bit cannot be told from their rounding.
    std::vector<double> lastBit(10, 1E9);
    lastBit[3] = std::nextafter(1E9, 2E9);
    EXPECT_TRUE(AccurateSpread(lastBit).NoSpread());
}

// r of three columns scaled by 1E98 and by 1E-99 as r of the unscaled columns, where the plain
// Sxy / sqrt(Sxx Syy) overflows or underflows.
TEST(AccuratePairSpread, CorrelationIsFreeOfTheColumnsScale) {
    const std::vector<double> c1 = Offset(1, 1, 12, 7), c2 = Offset(3, 2, 12, 8), c3 = Offset(-2, 1, 12, 9);
    const std::vector<std::pair<const std::vector<double>*, const std::vector<double>*>> pairs = {
        {&c1, &c2}, {&c1, &c3}, {&c2, &c3}};
    for (const auto& [x, y] : pairs) {
        const long double exact = ExactCorrelation(*x, *y);
        const double r = AccuratePairSpread(*x, *y).Correlation();
        EXPECT_GE(CorrectDigits(r, exact), 13.0);
        for (const double f : {1E98, 1E-99, 1E300, 1E-300}) {
            SCOPED_TRACE(f);
            const double rs = AccuratePairSpread(Scaled(*x, f), Scaled(*y, f)).Correlation();
            EXPECT_GE(CorrectDigits(rs, exact), 13.0);
        }
    }
    // Exactly linear columns: |r| 1 at most, never beyond.
    std::vector<double> x, y;
    for (int i = 0; i < 9; ++i) {
        x.push_back(0.1 * i + 1E6);
        y.push_back(-3 * (0.1 * i) + 7);
    }
    const double r = AccuratePairSpread(x, y).Correlation();
    EXPECT_GE(r, -1);
    EXPECT_NEAR(r, -1, 1E-12);
    // A column without spread has no correlation.
    EXPECT_EQ(AccuratePairSpread(std::vector<double>(5, 2.0), c1).Correlation(), 0);
}

TEST(AccuratePairSpread, SumsAgainstExactArithmetic) {
    const std::vector<double> x = Offset(1E9, 1E-3, 500, 3), y = Offset(-1E6, 1E-2, 500, 4);
    const PairSpread p = AccuratePairSpread(x, y);
    EXPECT_GE(CorrectDigits(p.Sxx(), ToLongDouble(ExactSumOfSquares(x))), 13.0);
    EXPECT_GE(CorrectDigits(p.Syy(), ToLongDouble(ExactSumOfSquares(y))), 13.0);
    EXPECT_GE(CorrectDigits(p.Sxy(), ToLongDouble(ExactSumOfProducts(x, y))), 11.0);
}

TEST(RunningSpread, EveryPrefixKeepsTheDigitsOfTheData) {
    const std::vector<double> v = Offset(1E9, 1E-3, 300, 11);
    RunningSpread r;
    for (size_t n = 1; n <= v.size(); ++n) {
        r.Add(v[n - 1]);
        const std::span<const double> prefix(v.data(), n);
        EXPECT_GE(CorrectDigits(r.Mean(), ToLongDouble(ExactMean(prefix))), 15.6) << n;
        if (n >= 2) {
            const long double sd = std::sqrt(ToLongDouble(ExactSumOfSquares(prefix)) / (n - 1));
            EXPECT_GE(CorrectDigits(r.StdDev(), sd), 12.0) << n;
        } else {
            EXPECT_EQ(r.StdDev(), 0);
        }
    }
}
