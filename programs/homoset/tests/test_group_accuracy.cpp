// The group statistics against exact arithmetic on the same doubles: groups far from 0 keep the
// digits their doubles carry, and a file scaled by a large or small power of ten gives the same
// decisions with its results scaled.
#include "ColumnTables.h"
#include "Distributions.h"
#include "ExactArithmetic.h"
#include "ScriptedPrompter.h"
#include "homoset/Groups.h"
#include "homoset/RangeTest.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::homoset;
using namespace qv::testing;

namespace {

// Nine groups of `size` values offset + g / 100 + x, x cycling 0.2 .. 0.6 and stretched by
// growth g about 0 (growth 0: equal spreads), so the means lie about 0.01 apart.
std::vector<std::vector<double>> ShiftedGroups(double offset, int size, double growth = 0) {
    std::vector<std::vector<double>> groups(9);
    for (int g = 1; g <= 9; ++g)
        for (int i = 0; i < size; ++i)
            groups[static_cast<size_t>(g - 1)].push_back(offset + g * 0.01 + (2 + i % 5) * 0.1 * (1 + growth * g));
    return groups;
}

struct ExactAnova {
    long double MSWithin = 0, MSBetween = 0, F = 0, ChiSquare = 0;
};

// The documented formulas on the exact rationals of the doubles; Bartlett's statistic as
// sum nu ln(Sp^2 / s^2), each variance ratio exact before its logarithm.
ExactAnova Exactly(const std::vector<std::vector<double>>& groups) {
    std::vector<double> all;
    for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
    const mpq_class grand = ExactMean(all);
    const long k = static_cast<long>(groups.size()), n = static_cast<long>(all.size());
    mpq_class ssw = 0, ssb = 0, invDf = 0;
    std::vector<mpq_class> variance;
    for (const auto& g : groups) {
        const long ni = static_cast<long>(g.size());
        const mpq_class ss = ExactSumOfSquares(g), d = ExactMean(g) - grand;
        ssw += ss;
        ssb += ni * d * d;
        variance.push_back(ss / (ni - 1));
        invDf += mpq_class(1, ni - 1);
    }
    const mpq_class msw = ssw / (n - k), msb = ssb / (k - 1);
    ExactAnova e;
    e.MSWithin = ToLongDouble(msw);
    e.MSBetween = ToLongDouble(msb);
    e.F = ToLongDouble(msb / msw);
    long double m = 0;
    for (size_t i = 0; i < groups.size(); ++i)
        m += static_cast<long double>(groups[i].size() - 1) * std::log(ToLongDouble(msw / variance[i]));
    const mpq_class c = (invDf - mpq_class(1, n - k)) / (3 * (k - 1)) + 1;
    e.ChiSquare = m / ToLongDouble(c);
    return e;
}

struct Accuracy : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    HomosetState st;

    GroupOutcome Run(const std::vector<std::vector<double>>& groups) {
        state.Table = MakeTable(groups);
        const int k = static_cast<int>(groups.size());
        const GroupOutcome load = LoadGroups(state.Table, {1, k, k}, st, state.Scale);
        if (!load.Success) return load;
        return ComputeGroupStatistics(state.Table, st);
    }
};

// Equal spreads, and spreads growing by 2 % a group (the variances inhomogeneous for the larger
// groups).
TEST_F(Accuracy, VarianceAnalysisAndBartlettFarFromZero) {
    for (double growth : {0.0, 0.02})
        for (double offset : {1E12, 1E6, 1.0})
            for (int size : {21, 201, 2001}) {
                const auto groups = ShiftedGroups(offset, size, growth);
                const ExactAnova exact = Exactly(groups);
                const std::string where = "offset " + std::to_string(offset) + ", " + std::to_string(size) +
                                          " a group, growth " + std::to_string(growth);
                ASSERT_TRUE(Run(groups).Success) << where;
                const GroupStatistics& s = st.Statistics;
                // Within 0.3 digit of the 15.95 a double holds.
                EXPECT_GE(CorrectDigits(s.MSWithin, exact.MSWithin), 15.65) << where;
                EXPECT_GE(CorrectDigits(s.MSBetween, exact.MSBetween), 15.65) << where;
                EXPECT_GE(CorrectDigits(s.FValue, exact.F), 15.65) << where;
                EXPECT_NEAR(s.ChiSquare, static_cast<double>(exact.ChiSquare), 1E-6) << where;
                EXPECT_EQ(VariancesHomogeneous(s), !(exact.ChiSquare > s.ChiSquareCritical)) << where;
                EXPECT_EQ(MeansDiffer(s), exact.F > s.FCritical) << where;
            }
}

// The same file in other units: the same decisions, the variances scaled by the square, F and
// chi-square unchanged, the range test's q values too.
TEST_F(Accuracy, ScaledFilesGiveTheSameDecisions) {
    const auto groups = ShiftedGroups(1, 201);
    ASSERT_TRUE(Run(groups).Success);
    const HomosetState plain = st;
    const GraphScale plainScale = state.Scale;
    ASSERT_TRUE(MeansDiffer(plain.Statistics));
    BuildRangeTest(st);
    const std::vector<int> order = st.SortedOrder, reach = st.ReachEnd;
    const double q = ReducedQ(st, 1, 9);
    for (double factor : {1E-60, 1E60}) {
        auto scaled = groups;
        for (auto& g : scaled)
            for (double& v : g) v *= factor;
        const GroupOutcome out = Run(scaled);
        ASSERT_TRUE(out.Success) << factor << " " << out.Message.toStdString();
        const GroupStatistics &s = st.Statistics, &p = plain.Statistics;
        EXPECT_NEAR(s.GrandMean / factor, p.GrandMean, 1E-14 * p.GrandMean) << factor;
        EXPECT_NEAR(s.MSWithin / factor / factor, p.MSWithin, 1E-12 * p.MSWithin) << factor;
        EXPECT_NEAR(s.MSBetween / factor / factor, p.MSBetween, 1E-12 * p.MSBetween) << factor;
        EXPECT_NEAR(s.FValue, p.FValue, 1E-12 * p.FValue) << factor;
        EXPECT_NEAR(s.ChiSquare, p.ChiSquare, 1E-9) << factor;
        EXPECT_NEAR(st.StdDev[4] / factor, plain.StdDev[4], 1E-13 * plain.StdDev[4]) << factor;
        // also for values above 1E30, which no longer stand below a starting minimum of 1E30
        EXPECT_NEAR(state.Scale.YStart / factor, plainScale.YStart, 1E-14) << factor;
        EXPECT_NEAR(state.Scale.YRange / factor, plainScale.YRange, 1E-14) << factor;
        EXPECT_NEAR(state.Scale.YTick / factor, plainScale.YTick, 1E-14) << factor;
        EXPECT_EQ(VariancesHomogeneous(s), VariancesHomogeneous(p)) << factor;
        EXPECT_EQ(MeansDiffer(s), MeansDiffer(p)) << factor;
        BuildRangeTest(st);
        EXPECT_EQ(st.SortedOrder, order) << factor;
        EXPECT_EQ(st.ReachEnd, reach) << factor;
        EXPECT_NEAR(ReducedQ(st, 1, 9), q, 1E-12 * q) << factor;
    }
}

// Group means that differ by less than their own rounding near 1E12 still sort and subtract by
// their exact distances.
TEST_F(Accuracy, RangeTestTakesTheMeansDistancesFarFromZero) {
    const auto groups = ShiftedGroups(1E12, 201);
    ASSERT_TRUE(Run(groups).Success);
    BuildRangeTest(st);
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(st.SortedOrder[static_cast<size_t>(p)], p);
    const mpq_class gap = ExactMean(groups[8]) - ExactMean(groups[0]);
    const long double msw = Exactly(groups).MSWithin;
    const long double want = ToLongDouble(gap) * std::sqrt(201.0L * 201 / (402 * msw)) / StudentT95(9 * 201 - 9);
    EXPECT_GE(CorrectDigits(ReducedQ(st, 1, 9), want), 14);
}

// Values without spread at any scale are refused by their documented messages; values whose
// squares leave the range of numbers are refused rather than shown as infinite figures.
TEST_F(Accuracy, RefusalsAreScaleFree) {
    struct Case {
        std::vector<std::vector<double>> groups;
        const char* message;
    };
    const double tiny = 1E-60, big = 1E300;
    const Case cases[] = {
        // a real spread near 1E-60 is a spread
        {{{1 * tiny, 2 * tiny, 3 * tiny}, {2 * tiny, 3 * tiny, 5 * tiny}, {1 * tiny, 4 * tiny, 6 * tiny}}, nullptr},
        // equal values near 1E12 whose last bits differ have no spread to tell from their rounding
        {{{1E12, 1E12, 1E12}, {1E12, std::nextafter(1E12, 2E12), 1E12}, {1E12, 1E12, std::nextafter(1E12, 0.0)}},
         "Ordinate range is 0, end of calculations, select other vectors !"},
        {{{1, 2, 3}, {5, 5 + 1E-15, 5}, {2, 3, 4}}, "Standard deviation of group 2 is equal to zero! Select other vectors"},
        {{{1E-70, 2E-70, 3E-70}, {5E-70, 5E-70, 5E-70}, {2E-70, 3E-70, 4E-70}},
         "Standard deviation of group 2 is equal to zero! Select other vectors"},
        {{{1 * big, 2 * big, 3 * big}, {2 * big, 3 * big, 5 * big}, {1 * big, 4 * big, 6 * big}}, TooLargeMessage},
        {{{-1.5E308, 0, 1}, {1.5E308, 2, 3}, {1, 2, 4}}, TooLargeMessage},
    };
    for (const Case& c : cases) {
        st = HomosetState{};
        const GroupOutcome out = Run(c.groups);
        if (!c.message) {
            EXPECT_TRUE(out.Success) << out.Message.toStdString();
            EXPECT_TRUE(std::isfinite(st.Statistics.FValue));
            EXPECT_GT(st.Statistics.MSWithin, 0);
            continue;
        }
        EXPECT_FALSE(out.Success) << c.message;
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(st.Statistics.TotalCount, 0) << "nothing stored for " << c.message;
    }
}

} // namespace
