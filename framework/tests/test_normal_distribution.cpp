#include "NormalDistribution.h"
#include "Statistics.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace qv;

namespace {

// Exact values: 0.5 * erfc(-x / sqrt 2) and exp(-x^2/2) / sqrt(2 pi) of Python's math module
// (double precision). The suite's polynomial stays within 1.5E-7 of the probability; the
// density's constant 0.39894228 is 1/sqrt(2 pi) to eight decimals (relative error 1E-9).
struct NormalRow {
    double x, cdf, density;
};
const NormalRow NormalRows[] = {
    {0.5, 0.6914624612740131, 0.3520653267642995},    {1.0, 0.8413447460685429, 0.24197072451914337},
    {1.96, 0.9750021048517795, 0.058440944333451476}, {2.5, 0.9937903346742238, 0.01752830049356854},
    {3.0, 0.9986501019683699, 0.0044318484119380075}, {4.0, 0.9999683287581669, 0.00013383022576488537},
    {6.0, 0.9999999990134123, 6.075882849823286e-09},
};

TEST(NormalCdf, HalfAtZeroAndSymmetric) {
    EXPECT_EQ(NormalCdf(0.0), 0.5);
    EXPECT_EQ(NormalCdf(-0.0), 0.5);
    for (double x : {1E-9, 0.3, 1.0, 1.6468, 2.7, 5.0, 12.0}) EXPECT_NEAR(NormalCdf(-x), 1 - NormalCdf(x), 1E-15) << x;
}

TEST(NormalCdf, AgreesWithExactValues) {
    for (const NormalRow& r : NormalRows) {
        EXPECT_NEAR(NormalCdf(r.x), r.cdf, 1.5E-7) << r.x;
        EXPECT_NEAR(NormalCdf(-r.x), 1 - r.cdf, 1.5E-7) << r.x;
    }
    // Increasing across the range the graphs draw (z from -3.2 to 3.2 in steps of 0.05).
    double previous = 0;
    for (int i = -64; i <= 64; ++i) {
        const double p = NormalCdf(i * 0.05);
        EXPECT_GT(p, previous) << i;
        previous = p;
    }
}

TEST(NormalCdf, InfiniteAndNotANumber) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NormalCdf(inf), 1.0);
    EXPECT_EQ(NormalCdf(-inf), 0.0);
    EXPECT_TRUE(std::isnan(NormalCdf(std::numeric_limits<double>::quiet_NaN())));
}

TEST(NormalDensity, ConstantAndExactValues) {
    EXPECT_EQ(NormalDensity(0.0), 0.39894228);
    for (const NormalRow& r : NormalRows) {
        EXPECT_NEAR(NormalDensity(r.x), r.density, r.density * 2E-9) << r.x;
        EXPECT_EQ(NormalDensity(-r.x), NormalDensity(r.x)) << r.x;
    }
}

// The quantile the tests on two means take their limits from is the suite's polynomial, not the
// exact 1.644854: the limits reproduce the system's figures only with it.
TEST(NormalQuantileWithCdf, SuitesFigures) {
    EXPECT_NEAR(NormalQuantile(0.95), 1.6468, 5E-5);
    EXPECT_NEAR(NormalQuantile(0.975), 1.9566, 5E-5);
    EXPECT_NEAR(NormalCdf(NormalQuantile(0.95)), 0.95, 2E-4);
}

} // namespace
