#include "Distributions.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Relative agreement to the digits a figure is given with.
void ExpectDigits(double actual, double expected, double relative) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << "expected " << expected;
}

TEST(StudentTSixLevels, AreRowsTwoToSevenOfTheTable) {
    for (int f : {1, 2, 9, 10, 30, 1000, 70000}) {
        SCOPED_TRACE(f);
        const SixLevelT six = StudentTSixLevels(f);
        const StudentTValues nine = StudentTTable(f);
        for (int k = 0; k < SixLevelCount; ++k) {
            EXPECT_EQ(six.ProbabilityLevels[k], nine.ProbabilityLevels[k + 1]);
            EXPECT_EQ(six.StudentT[k], nine.StudentT[k + 1]);
        }
        EXPECT_EQ(StudentT95(f), nine.T(4));
    }
    const double f10[] = {1.3722, 1.8128, 2.2289, 2.7636, 3.171, 4.1432};
    const SixLevelT t10 = StudentTSixLevels(10);
    for (int k = 0; k < SixLevelCount; ++k) ExpectDigits(t10.StudentT[k], f10[k], 5e-5);
    ExpectDigits(StudentTSixLevels(1).StudentT[5], 318.31, 5e-6);
    ExpectDigits(StudentTSixLevels(9).StudentT[2], 2.2628, 5e-5);
    // The p = 0.05 polynomial's own reference values.
    EXPECT_NEAR(StudentT95(1), 12.7057661, 1e-7);
    EXPECT_NEAR(StudentT95(2), 4.3073732, 1e-7);
    EXPECT_NEAR(StudentT95(10), 2.2289135, 1e-7);
    EXPECT_NEAR(StudentT95(30), 2.0424677, 1e-7);
}

TEST(OneSidedT95, IsThePointOneRowAndMatchesTheQuantile) {
    // The polynomial's values, and qt(0.95, f) of an independent statistics package within 0.001.
    const struct {
        int f;
        double polynomial, quantile;
    } cases[] = {{1, 6.3139622, 6.3137515},
                 {2, 2.9208174, 2.9199856},
                 {5, 2.0147284, 2.0150484},
                 {10, 1.8127940, 1.8124611},
                 {30, 1.6973215, 1.6972609}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(OneSidedT95(c.f), StudentTTable(c.f).T(3));
        EXPECT_NEAR(OneSidedT95(c.f), c.polynomial, 1e-7);
        EXPECT_NEAR(OneSidedT95(c.f), c.quantile, 1e-3);
    }
    EXPECT_EQ(OneSidedT95(0), OneSidedT95(1));
}

TEST(ChiSquareQuantiles, ThePolynomialValues) {
    const ChiSquareValues c10 = ChiSquareQuantiles(10);
    const double upper10[] = {16.02, 18.31, 20.48, 23.22, 25.21, 29.6};
    const double lower10[] = {4.862, 3.936, 3.246, 2.556, 2.106, 1.478};
    for (int k = 0; k < SixLevelCount; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(c10.ProbabilityLevels[k], SixProbabilityLevels[k]);
        ExpectDigits(c10.ChiSquareUpper[k], upper10[k], 5e-4);
        ExpectDigits(c10.ChiSquareLower[k], lower10[k], 5e-4);
    }
    const ChiSquareValues c1 = ChiSquareQuantiles(1);
    EXPECT_NEAR(c1.ChiSquareUpper[0], std::pow(10.0, 0.4359082), 1e-12);
    ExpectDigits(c1.ChiSquareUpper[0], 2.728, 5e-4);
    EXPECT_NEAR(c1.ChiSquareLower[5], std::pow(10.0, -5.828341), 1e-18);
    ExpectDigits(c1.ChiSquareLower[5], 1.485E-6, 5e-4);

    const ChiSquareValues c9 = ChiSquareQuantiles(9);
    ExpectDigits(c9.ChiSquareUpper[2], 19.021, 5e-5);
    ExpectDigits(c9.ChiSquareLower[2], 2.7064, 5e-5);
    ExpectDigits(std::sqrt(9 / c9.ChiSquareUpper[2]), 0.6879, 1e-4);
    ExpectDigits(std::sqrt(9 / c9.ChiSquareLower[2]), 1.8236, 5e-5);

    // Real-valued f and the last f of the polynomials: the polynomials evaluated term by term in
    // 30-digit arithmetic (mpmath).
    struct Case {
        double f;
        double upper[6], lower[6];
    };
    const Case cases[] = {
        {2.5,
         {5.403471241, 6.921836992, 8.390961217, 10.31917722, 11.7463302, 15.06266536},
         {0.3770990621, 0.2092306315, 0.1170464415, 0.05625433998, 0.03208250016, 0.008804967465}},
        {200,
         {225.5162549, 234.1522619, 241.4346845, 248.5957433, 256.6909393, 268.9672167},
         {175.933507, 169.6445083, 164.0358223, 156.063838, 152.6591144, 144.5878996}},
    };
    for (const Case& c : cases) {
        const ChiSquareValues v = ChiSquareQuantiles(c.f);
        for (int k = 0; k < SixLevelCount; ++k) {
            SCOPED_TRACE(testing::Message() << "f = " << c.f << ", level " << k + 1);
            ExpectDigits(v.ChiSquareUpper[k], c.upper[k], 1e-9);
            ExpectDigits(v.ChiSquareLower[k], c.lower[k], 1e-9);
        }
    }
}

TEST(ChiSquareQuantiles, BeyondThePolynomialsFollowTheDistribution) {
    // Exact quantiles (inverse of the regularised incomplete gamma function, mpmath at 30 digits).
    // At f = 400 the polynomials give 424.2 as the upper and 452.8 as the lower quantile of level 1.
    struct Case {
        double f;
        double upper[6], lower[6];
    };
    const Case cases[] = {
        {201,
         {227.0851408, 235.0765096, 242.1558635, 250.5613589, 256.3928178, 268.6947744},
         {175.7711808, 169.1963199, 163.6300282, 157.3157573, 153.1123695, 144.6886284}},
        {400,
         {436.6489851, 447.6324678, 457.305482, 468.7244984, 476.6064267, 493.1317587},
         {364.2074252, 354.6409741, 346.4817654, 337.1553134, 330.9027503, 318.2596023}},
        {1000,
         {1057.723901, 1074.679449, 1089.530913, 1106.968994, 1118.948066, 1143.917093},
         {943.1325623, 927.594363, 914.2571538, 898.9124469, 888.5635232, 867.4790826}},
    };
    for (const Case& c : cases) {
        const ChiSquareValues v = ChiSquareQuantiles(c.f);
        for (int k = 0; k < SixLevelCount; ++k) {
            SCOPED_TRACE(testing::Message() << "f = " << c.f << ", level " << k + 1);
            ExpectDigits(v.ChiSquareUpper[k], c.upper[k], 1e-3);
            ExpectDigits(v.ChiSquareLower[k], c.lower[k], 1e-3);
        }
    }
    // Over every count a data file can hold, the quantiles stay ordered: each lower below each
    // upper, and the levels open out towards small p.
    for (int f = 1; f <= MaxTableCount; ++f) {
        const ChiSquareValues v = ChiSquareQuantiles(f);
        for (int k = 0; k < SixLevelCount; ++k) {
            ASSERT_LT(v.ChiSquareLower[k], f) << "f = " << f;
            ASSERT_GT(v.ChiSquareUpper[k], f) << "f = " << f;
            if (k > 0) {
                ASSERT_GT(v.ChiSquareUpper[k], v.ChiSquareUpper[k - 1]) << "f = " << f;
                ASSERT_LT(v.ChiSquareLower[k], v.ChiSquareLower[k - 1]) << "f = " << f;
            }
        }
    }
}

TEST(ChiSquareQuantiles, WithoutDegreesOfFreedomAllAreZero) {
    for (double f : {0.0, -3.0, std::nan("")}) {
        const ChiSquareValues v = ChiSquareQuantiles(f);
        for (int k = 0; k < SixLevelCount; ++k) {
            EXPECT_EQ(v.ChiSquareUpper[k], 0);
            EXPECT_EQ(v.ChiSquareLower[k], 0);
        }
    }
}

TEST(ChiSquare95And025, AreRowsOfTheQuantiles) {
    ExpectDigits(ChiSquare95(1), 3.843, 5e-4);
    ExpectDigits(ChiSquare95(10), 18.31, 5e-4);
    ExpectDigits(ChiSquare025(1), 0.00099, 5e-3);
    ExpectDigits(ChiSquare025(10), 3.246, 5e-4);
    for (double f : {1.0, 4.5, 19.0, 200.0, 201.0, 5000.0}) {
        const ChiSquareValues v = ChiSquareQuantiles(f);
        EXPECT_EQ(ChiSquare95(f), v.ChiSquareUpper[1]);
        EXPECT_EQ(ChiSquare025(f), v.ChiSquareLower[2]);
    }
}

TEST(FCritical95, CaseFormulas) {
    EXPECT_NEAR(FCritical95(1, 1), 161.356, 0.0005);
    EXPECT_NEAR(FCritical95(1, 4), 7.709, 0.0005);
    EXPECT_NEAR(FCritical95(1, 5), 6.61, 0.005);
    EXPECT_NEAR(FCritical95(5, 10), 3.323, 0.0005);
    // Every case near the exact 95 % point (inverse of the regularised incomplete beta function,
    // mpmath at 30 digits): catches a wrong coefficient in any branch.
    struct Case {
        double f1, f2, exact;
    };
    const Case cases[] = {{1, 1, 161.448},  {3, 2, 19.1643}, {2, 3, 9.55209},   {1, 4, 7.70865}, {1, 5, 6.60789},
                          {5, 10, 3.32583}, {9, 9, 3.17889}, {10, 30, 2.16458}, {1, 60, 4.00119}};
    for (const Case& c : cases) ExpectDigits(FCritical95(c.f1, c.f2), c.exact, 0.01);
    // Not symmetric: the arguments are used in the order given.
    EXPECT_GT(std::abs(FCritical95(3, 2) - FCritical95(2, 3)), 9);
    // f2 is rounded to choose the case; above 5 it enters with its own value.
    EXPECT_EQ(FCritical95(4, 2.4), FCritical95(4, 2));
    EXPECT_NE(FCritical95(4, 7), FCritical95(4, 5));
    EXPECT_EQ(FCritical95(4, 0), 0);
    EXPECT_EQ(FCritical95(4, 0.4), 0);
}

TEST(TTailProbability, SeriesForOddAndEvenDegrees) {
    for (int nu : {1, 2, 3, 4, 7, 100, 65534}) EXPECT_EQ(TTailProbability(0, nu), 0.5) << nu;
    for (double t : {0.3, 1.0, 6.3}) EXPECT_NEAR(TTailProbability(t, 1), 0.5 - std::atan(t) / 3.14159, 1e-15);
    // Exact tails (regularised incomplete beta function, mpmath at 30 digits); pi = 3.14159 costs
    // the odd series about 1E-6.
    struct Case {
        int nu;
        double t, exact;
    };
    const Case cases[] = {{2, 1.5, 0.1361965624},     {3, 1.5, 0.1152919326},     {4, 2.0, 0.05805826176},
                          {5, 2.5, 0.02724504967},    {10, 2.2361, 0.0246647581}, {11, 0.7, 0.2492322328},
                          {18, 2.2361, 0.01912357982}};
    for (const Case& c : cases) EXPECT_NEAR(TTailProbability(c.t, c.nu), c.exact, 2e-6) << c.nu;
    EXPECT_EQ(TTailProbability(1.5, 0), TTailProbability(1.5, 1));
}

TEST(TTailProbability, FloorTakesOnlyWhatTheSeriesLeavesAtOrBelowZero) {
    // pi = 3.14159 lets the odd series pass 1 for a large t: without a floor the result is below 0.
    EXPECT_LT(TTailProbability(1E9, 1), 0);
    EXPECT_LT(TTailProbability(1E9, 3), 0);
    EXPECT_EQ(TTailProbability(1E9, 1, 1E-10), 1E-10);
    EXPECT_EQ(TTailProbability(1E9, 3, 1E-10), 1E-10);
    // A probability the series gives above 0 is not touched.
    EXPECT_EQ(TTailProbability(2.0, 4, 1E-10), TTailProbability(2.0, 4));
    EXPECT_EQ(TTailProbability(0, 5, 1E-10), 0.5);
}

} // namespace
