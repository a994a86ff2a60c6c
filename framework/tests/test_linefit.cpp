#include "LineFit.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace qv;

namespace {

std::vector<double> Repeated(double v, size_t n) { return std::vector<double>(n, v); }

// x = 1..20, y = 3 + 2x + e with e of standard deviation 1E-9 from a fixed seed: a line that
// fits so closely that Syy - b Sxy keeps no correct digit of the residual variance.
// The same with 1003 pairs far from 0 (x = 1E6 + 1 ... 1E6 + 1003): a count that leaves pairs
// over after the blocks of four, and a mean a million spreads away from the origin.
struct CloseLine {
    int n;
    double offset;
};

class CloseLineFit : public ::testing::TestWithParam<CloseLine> {};

TEST_P(CloseLineFit, ResidualVarianceOfACloseLine) {
    const int n = GetParam().n;
    const double offset = GetParam().offset;
    std::mt19937_64 rng(13);
    std::normal_distribution<double> noise(0, 1E-9);
    std::vector<double> x, y;
    for (int i = 1; i <= n; ++i) {
        x.push_back(offset + i);
        y.push_back(3 + 2.0 * i + noise(rng));
    }
    // The reference: the same doubles fitted and their residuals summed in long double.
    long double xm = 0, ym = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        xm += x[i];
        ym += y[i];
    }
    xm /= x.size();
    ym /= y.size();
    long double sxx = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - xm) * (x[i] - xm);
        sxy += (x[i] - xm) * (y[i] - ym);
    }
    const long double b = sxy / sxx, a = ym - b * xm;
    long double ss = 0;
    for (size_t i = 0; i < x.size(); ++i) ss += (y[i] - a - b * x[i]) * (y[i] - a - b * x[i]);
    const double sd = static_cast<double>(std::sqrt(ss / (x.size() - 2)));
    ASSERT_GT(sd, 5E-10);
    ASSERT_LT(sd, 2E-9);

    const LineFitOutcome fit = FitWeightedLine(x, y);
    ASSERT_FALSE(fit.Degenerate);
    EXPECT_EQ(fit.n, n);
    EXPECT_NEAR(std::sqrt(fit.s2), sd, 1E-6 * sd);
    EXPECT_NEAR(fit.b, static_cast<double>(b), 1E-14);
    EXPECT_NEAR(fit.a, static_cast<double>(a), 1E-13 * (1 + std::abs(static_cast<double>(a))));
    // Unit weights given explicitly are the same fit.
    const LineFitOutcome unit = FitWeightedLine(x, y, Repeated(1, x.size()));
    EXPECT_EQ(unit.s2, fit.s2);
    EXPECT_EQ(unit.b, fit.b);
}

INSTANTIATE_TEST_SUITE_P(FitWeightedLine, CloseLineFit, ::testing::Values(CloseLine{20, 0}, CloseLine{1003, 1E6}));

struct SpreadCase {
    const char* name;
    std::vector<double> x, y, w;
    bool degenerate;
    double slope; // of a fitted case
};

TEST(FitWeightedLine, SpreadIsJudgedAgainstTheDataScale) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Julian dates of half a day: spread 6E-8 of their size, fitted as any other line.
    std::vector<double> dates, dateY;
    for (int k = 0; k < 24; ++k) {
        dates.push_back(2460000.5 + k / 48.0);
        dateY.push_back(5 + 0.1 * (k / 48.0));
    }
    const SpreadCase cases[] = {
        {"concentrations near 1E-8", {1E-8, 2E-8, 3E-8}, {1, 2, 3.1}, {}, false, 1.05E8},
        {"dates with a large offset", dates, dateY, {}, false, 0.1},
        {"all x equal", Repeated(0.1, 5), {1, 2, 3, 4, 5}, {}, true, 0},
        {"all x 0", Repeated(0, 4), {1, 2, 3, 4}, {}, true, 0},
        // The largest table: the mean's rounding over 32767 sums must not pass for a spread.
        {"32767 equal x", Repeated(0.1, 32767), Repeated(2, 32767), {}, true, 0},
        {"all equal x weighted", Repeated(7.3, 3), {1, 2, 3}, {0.5, 2, 0.5}, true, 0},
        {"two pairs", {1, 2}, {1, 2}, {}, true, 0},
        {"lengths that differ", {1, 2, 3}, {1, 2}, {}, true, 0},
        {"weights that do not match", {1, 2, 3}, {1, 2, 3}, {1, 1}, true, 0},
        {"weights all 0", {1, 2, 3}, {1, 2, 3}, {0, 0, 0}, true, 0},
        {"a NaN y", {1, 2, 3}, {1, nan, 3}, {}, true, 0},
        {"an infinite x", {1, inf, 3}, {1, 2, 3}, {}, true, 0},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LineFitOutcome fit = FitWeightedLine(c.x, c.y, c.w);
        EXPECT_EQ(fit.Degenerate, c.degenerate);
        if (!c.degenerate) {
            EXPECT_NEAR(fit.b, c.slope, 1E-9 * c.slope);
        }
    }
}

TEST(FitWeightedLine, SmallAbscissaeGiveTheScaledLine) {
    const LineFitOutcome small = FitWeightedLine(std::vector<double>{1E-8, 2E-8, 3E-8}, std::vector<double>{1, 2, 3.1});
    const LineFitOutcome plain = FitWeightedLine(std::vector<double>{1, 2, 3}, std::vector<double>{1, 2, 3.1});
    ASSERT_FALSE(small.Degenerate);
    EXPECT_NEAR(small.b, plain.b * 1E8, 1E-13 * plain.b * 1E8);
    EXPECT_NEAR(small.a, plain.a, 1E-13);
    EXPECT_NEAR(small.a, -1 / 15.0, 1E-13);
    EXPECT_NEAR(small.s2, plain.s2, 1E-13 * plain.s2);
    EXPECT_NEAR(small.r2, plain.r2, 1E-14);
    EXPECT_NEAR(small.Sxx, 2E-16, 1E-29);
}

// Whole-number weights are repeated points: weights 1, 2, 1, 3 fit as the seven pairs with the
// second point twice and the fourth three times. The means hold for weights of any sum.
TEST(FitWeightedLine, WeightsCountAsRepeatedPoints) {
    const std::vector<double> x = {0.5, 1.5, 2, 4}, y = {1.2, 2.9, 4.4, 8.1}, w = {1, 2, 1, 3};
    const std::vector<double> xr = {0.5, 1.5, 1.5, 2, 4, 4, 4}, yr = {1.2, 2.9, 2.9, 4.4, 8.1, 8.1, 8.1};
    const LineFitOutcome weighted = FitWeightedLine(x, y, w);
    const LineFitOutcome repeated = FitWeightedLine(xr, yr);
    ASSERT_FALSE(weighted.Degenerate);
    EXPECT_EQ(weighted.n, 4);
    EXPECT_NEAR(weighted.xm, repeated.xm, 1E-14);
    EXPECT_NEAR(weighted.ym, repeated.ym, 1E-14);
    EXPECT_NEAR(weighted.b, repeated.b, 1E-14);
    EXPECT_NEAR(weighted.a, repeated.a, 1E-14);
    EXPECT_NEAR(weighted.Sxx, repeated.Sxx, 1E-13);
    EXPECT_NEAR(weighted.Syy, repeated.Syy, 1E-13);
    EXPECT_NEAR(weighted.Sxy, repeated.Sxy, 1E-13);
    EXPECT_NEAR(weighted.r2, repeated.r2, 1E-14);
    // The residual sum is the same; only the degrees of freedom differ.
    EXPECT_NEAR(weighted.s2 * 2, repeated.s2 * 5, 1E-14);
}

TEST(RangeIsNegligible, ComparesWithTheLargestMagnitude) {
    EXPECT_TRUE(RangeIsNegligible(0, 0));
    EXPECT_TRUE(RangeIsNegligible(0, 5));
    EXPECT_TRUE(RangeIsNegligible(1E-15, 1));
    EXPECT_TRUE(RangeIsNegligible(1E-14, 1));
    EXPECT_FALSE(RangeIsNegligible(2.2E-8, 3E-8));
    EXPECT_FALSE(RangeIsNegligible(2E-14, 1));
    EXPECT_TRUE(RangeIsNegligible(std::numeric_limits<double>::quiet_NaN(), 1));
}

} // namespace
